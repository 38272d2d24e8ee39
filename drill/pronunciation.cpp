/*
 * Works out where a card's recorded pronunciation lies below the database's folder, decides
 * whether a missing recording is reported, and plays it through the platform's sound object. say
 * builds the folder with folderPath and the file name with fileName, then checks the folder, then
 * the file, and only then plays. Every report goes through platform::msgBox.
 */
#include "drill/pronunciation.h"

#include "app/textutil.h"
#include "platform/seams.h"

#include <QDir>
#include <QFileInfo>

namespace pronunciation {

namespace {

QString lastLine(Kind kind)
{
    const QString line = QStringLiteral(
        "If you do not want to see this message again, check the mute checkbox. This can also be "
        "set in the Saved Preferences window.");
    // The meaning's version of the closing line is the same sentence wrapped in parentheses.
    return kind == Kind::Word ? line : QLatin1Char('(') + line + QLatin1Char(')');
}

QString folderPath(const Recording &recording)
{
    return QDir(recording.dataPath)
        .filePath(audioFolderName(recording.language) + QLatin1Char('/')
                  + chapterFolderName(recording.chapter) + QStringLiteral("/words"));
}

} // namespace

QString audioFolderName(const QString &language)
{
    return language.compare(QLatin1String("Hebrew"), Qt::CaseInsensitive) == 0
               ? QStringLiteral("audio-hebrew")
               : QStringLiteral("audio");
}

QString chapterFolderName(const QString &chapter)
{
    // Padding then taking two characters makes a two-digit folder: "7" gives "chpt07", "12" gives
    // "chpt12", an empty chapter gives "chpt00", and "123" keeps only its last two characters,
    // giving "chpt23".
    return QStringLiteral("chpt") + (QStringLiteral("00") + chapter).right(2);
}

QString recordingFolder(const Recording &recording)
{
    return QDir::toNativeSeparators(folderPath(recording) + QLatin1Char('/'));
}

QString fileName(Kind kind, const QString &baseName)
{
    return baseName + (kind == Kind::Word ? QStringLiteral(".mp3") : QStringLiteral("-d.mp3"));
}

bool reportsMissing(Kind kind, const Recording &recording)
{
    const bool frequentOrAll = text::toInteger(recording.frequency) >= 50 || recording.sayIgnore == 0;
    // The chapter "99" exception applies only to a word's own recording; a meaning's missing file
    // is still reported under the frequency and sayIgnore rule.
    if (kind == Kind::Word)
        return frequentOrAll && recording.chapter != QLatin1String("99");
    return frequentOrAll;
}

QString missingFileMessage(Kind kind, const QString &path)
{
    return QStringLiteral("I am unable to find the audio file at this location: \r\r") + path
           + QStringLiteral("\r\r") + lastLine(kind);
}

QString missingFolderMessage(Kind kind, const QString &path)
{
    return QStringLiteral("I am unable to find the audio file at this location:\r\r") + path
           + QStringLiteral("\r\r") + lastLine(kind);
}

QString playErrorMessage(Kind kind)
{
    return kind == Kind::Word ? QStringLiteral("I encountered an error trying to play the sound file.")
                              : QStringLiteral("Err trying to play the sound file");
}

void say(Kind kind, const Recording &recording)
{
    const QString folder = folderPath(recording);
    const QString file = folder + QLatin1Char('/') + fileName(kind, recording.baseName);
    // The existence checks use the '/' path, while the user is shown the same place with native
    // separators.
    const QString shownPath = recordingFolder(recording) + fileName(kind, recording.baseName);
    // A missing folder is reported before reportsMissing is consulted, so it is shown whatever the
    // word's frequency, chapter or sayIgnore.
    if (!QFileInfo(folder).isDir()) {
        platform::msgBox(missingFolderMessage(kind, shownPath));
        return;
    }
    if (!QFileInfo::exists(file)) {
        if (reportsMissing(kind, recording))
            platform::msgBox(missingFileMessage(kind, shownPath));
        return;
    }
    platform::Sound &sound = platform::sound();
    // The handler is set before play so that a failure the player reports afterwards still shows a
    // message; it captures kind by value, so it still picks the right text after say has returned.
    sound.setLateErrorHandler([kind](const QString &) {
        platform::guard([kind] { platform::msgBox(playErrorMessage(kind)); });
    });
    QString error;
    // A failure reported at once shows the same fixed message, and the returned error text is not
    // shown.
    if (!sound.play(file, &error))
        platform::msgBox(playErrorMessage(kind));
}

} // namespace pronunciation

#pragma once
// Playing a word's recorded pronunciation: where its MP3 file lies below the
// database's folder, when a missing file is reported, and the messages.
// The file is played through the sound seam, so tests only record it.
#include <QString>

namespace pronunciation {

// The word's own recording (base name + ".mp3") or its meaning's
// (base name + "-d.mp3").
enum class Kind { Word, Meaning };

// What a recording's place and reporting depend on.
struct Recording {
    QString dataPath;  // the database's folder
    QString language;  // the database's language name
    QString chapter;   // the card's chapter text
    QString frequency; // the card's frequency text
    QString baseName;  // the card's recording name
    qint64 sayIgnore = 0;
};

// "audio-hebrew" for Hebrew (any letter case), "audio" for every other language.
QString audioFolderName(const QString &language);

// "chpt" and the last two characters of "00" followed by the chapter text.
QString chapterFolderName(const QString &chapter);

// The folder of the recordings, with native separators and a trailing one.
QString recordingFolder(const Recording &recording);

QString fileName(Kind kind, const QString &baseName);

// Whether a missing file is reported: for a word of frequency 50 or more, or
// for every word while sayIgnore is 0; never for a word's own recording when
// its chapter text is "99".
bool reportsMissing(Kind kind, const Recording &recording);

// The message for a missing file in an existing folder, and for a folder that
// is not there at all (which is reported whatever the word).
QString missingFileMessage(Kind kind, const QString &path);
QString missingFolderMessage(Kind kind, const QString &path);

// The message when a file cannot be played.
QString playErrorMessage(Kind kind);

// Plays the recording, or reports what keeps it from playing. A failure that
// the player reports later is shown when it is reported.
void say(Kind kind, const Recording &recording);

} // namespace pronunciation

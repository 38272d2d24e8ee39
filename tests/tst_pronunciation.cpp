// Where a word's recordings lie, when a missing one is reported, and what
// playing them shows.
#include "drill/pronunciation.h"
#include "platform/doubles/scripted.h"
#include "support/files.h"
#include "support/testmain.h"

#include <QDir>
#include <QFile>

using pronunciation::Kind;

// Registers Kind with Qt's meta-type system, which QTest::addColumn<Kind> and QFETCH need to store
// and read the enum in the data tables of paths and say.
Q_DECLARE_METATYPE(pronunciation::Kind)

namespace {

// The sentence that ends every missing-recording message in say_data; the word case appends it
// bare and the meaning case wraps it in parentheses, so both expected texts are built from this
// one copy.
const QString kWordLine = QStringLiteral(
    "If you do not want to see this message again, check the mute checkbox. This can also be set "
    "in the Saved Preferences window.");

} // namespace

// init runs before each test function and each data row, giving it a fresh Scripted double, so the
// recordings written under its root and its lists of played files and shown messages never carry
// over between rows.
class TestPronunciation : public QObject {
    Q_OBJECT
    std::unique_ptr<platform::Scripted> scripted;
    // Ends in a slash, so the relative paths in the tables, such as "audio/chpt07/words/w1.mp3",
    // append to it directly.
    QString dataPath;

private slots:
    void init()
    {
        scripted = std::make_unique<platform::Scripted>();
        dataPath = scripted->root.path() + QStringLiteral("/data/");
    }
    void cleanup() { scripted.reset(); }

    void paths_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("chapter");
        QTest::addColumn<QString>("baseName");
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("path");
        // Worked cases: chapter "7" becomes the two-digit "chpt07", "123" keeps only its last two
        // digits as "chpt23", and an empty chapter gives "chpt00"; Hebrew, in any letter case,
        // switches to "audio-hebrew" while other languages use "audio"; Meaning inserts "-d"
        // before ".mp3", even for an empty base name.
        QTest::newRow("word") << "Greek" << "7" << "w123" << Kind::Word << "audio/chpt07/words/w123.mp3";
        QTest::newRow("meaning") << "Greek" << "7" << "w123" << Kind::Meaning << "audio/chpt07/words/w123-d.mp3";
        QTest::newRow("hebrew") << "hebrew" << "12" << "a" << Kind::Word << "audio-hebrew/chpt12/words/a.mp3";
        QTest::newRow("HEBREW") << "HEBREW" << "12" << "a" << Kind::Meaning << "audio-hebrew/chpt12/words/a-d.mp3";
        QTest::newRow("arabic") << "Arabic" << "5" << "a" << Kind::Word << "audio/chpt05/words/a.mp3";
        QTest::newRow("chapter 123") << "Greek" << "123" << "a" << Kind::Word << "audio/chpt23/words/a.mp3";
        QTest::newRow("no chapter") << "Greek" << "" << "a" << Kind::Word << "audio/chpt00/words/a.mp3";
        QTest::newRow("no base name") << "Greek" << "1" << "" << Kind::Meaning << "audio/chpt01/words/-d.mp3";
    }

    void paths()
    {
        QFETCH(QString, language);
        QFETCH(QString, chapter);
        QFETCH(QString, baseName);
        QFETCH(Kind, kind);
        QFETCH(QString, path);
        // The fields are data folder, language, chapter, frequency, base name and the say-ignore
        // setting; frequency "10" and ignore 1 play no part in where a file lies.
        const pronunciation::Recording recording{dataPath, language, chapter, "10", baseName, 1};
        // The expected path goes through toNativeSeparators, so the folder is expected in the
        // platform's own separator form and the comparison holds on every platform.
        QCOMPARE(pronunciation::recordingFolder(recording) + pronunciation::fileName(kind, baseName),
                 QDir::toNativeSeparators(dataPath + path));
    }

    void reporting_data()
    {
        QTest::addColumn<QString>("chapter");
        QTest::addColumn<QString>("frequency");
        QTest::addColumn<qint64>("sayIgnore");
        QTest::addColumn<bool>("wordReported");
        QTest::addColumn<bool>("meaningReported");
        // A missing recording is reported when its frequency is 50 or more, with "49.9" counting
        // as below, or when the say-ignore setting is 0; an empty frequency with setting 2 counts
        // as rare. Chapter 99 holds back the word report alone, while chapter 199, whose folder
        // would also read "chpt99", does not, so the rule looks at the full chapter number.
        QTest::newRow("rare, ignored") << "3" << "49" << 1LL << false << false;
        QTest::newRow("fraction counts down") << "3" << "49.9" << 1LL << false << false;
        QTest::newRow("frequent") << "3" << "50" << 1LL << true << true;
        QTest::newRow("rare, not ignored") << "3" << "0" << 0LL << true << true;
        QTest::newRow("empty frequency") << "3" << "" << 2LL << false << false;
        QTest::newRow("chapter 99") << "99" << "500" << 0LL << false << true;
        QTest::newRow("chapter 199") << "199" << "500" << 1LL << true << true;
    }

    void reporting()
    {
        QFETCH(QString, chapter);
        QFETCH(QString, frequency);
        QFETCH(qint64, sayIgnore);
        QFETCH(bool, wordReported);
        QFETCH(bool, meaningReported);
        const pronunciation::Recording recording{dataPath, "Greek", chapter, frequency, "w", sayIgnore};
        QCOMPARE(pronunciation::reportsMissing(Kind::Word, recording), wordReported);
        QCOMPARE(pronunciation::reportsMissing(Kind::Meaning, recording), meaningReported);
    }

    // Playing through the sound seam, with the words folder of chapter 7
    // holding w1.mp3 and w1-d.mp3. A message's path is given below the data
    // folder.
    void say_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QString>("chapter");
        QTest::addColumn<QString>("baseName");
        QTest::addColumn<QString>("frequency");
        QTest::addColumn<bool>("playSucceeds");
        QTest::addColumn<bool>("played");
        QTest::addColumn<QString>("message");

        // The two texts differ only by a space before the line breaks, which separates a missing
        // file in an existing chapter folder from a missing chapter folder.
        const QString missingFile = "I am unable to find the audio file at this location: \r\r%1\r\r";
        const QString missingFolder = "I am unable to find the audio file at this location:\r\r%1\r\r";
        QTest::newRow("word plays") << Kind::Word << "7" << "w1" << "0" << true << true << "";
        QTest::newRow("meaning plays") << Kind::Meaning << "7" << "w1" << "0" << true << true << "";
        // played stays true when playing fails, since the file was handed to the player; the word
        // and meaning failures show different texts.
        QTest::newRow("word cannot play") << Kind::Word << "7" << "w1" << "0" << false << true
                                          << "I encountered an error trying to play the sound file.";
        QTest::newRow("meaning cannot play") << Kind::Meaning << "7" << "w1" << "0" << false << true
                                             << "Err trying to play the sound file";
        QTest::newRow("word missing") << Kind::Word << "7" << "w2" << "50" << true << false
                                      << missingFile.arg("audio/chpt07/words/w2.mp3") + kWordLine;
        QTest::newRow("meaning missing") << Kind::Meaning << "7" << "w2" << "50" << true << false
                                         << missingFile.arg("audio/chpt07/words/w2-d.mp3") + "("
                                                + kWordLine + ")";
        // With the say-ignore setting of 1 that say() passes, a frequency of 49 keeps the missing
        // file silent, while 50 in the rows above reports it.
        QTest::newRow("rare word missing") << Kind::Word << "7" << "w2" << "49" << true << false << "";
        // No folder is written for chapter 8, and the message appears although the frequency is 0,
        // so a missing chapter folder is reported whatever the frequency.
        QTest::newRow("chapter folder missing") << Kind::Word << "8" << "w1" << "0" << true << false
                                                << missingFolder.arg("audio/chpt08/words/w1.mp3") + kWordLine;
    }

    void say()
    {
        QFETCH(Kind, kind);
        QFETCH(QString, chapter);
        QFETCH(QString, baseName);
        QFETCH(QString, frequency);
        QFETCH(bool, playSucceeds);
        QFETCH(bool, played);
        QFETCH(QString, message);

        const QString words = dataPath + "audio/chpt07/words/";
        // Both recordings are written again for each row, since init gives every row a new root.
        for (const QString name : {"w1.mp3", "w1-d.mp3"})
            QVERIFY(files::write(words + name, {}));
        // Set before say, so the double answers the play request with this row's outcome.
        scripted->playSucceeds = playSucceeds;
        pronunciation::say(kind, {dataPath, "Greek", chapter, frequency, baseName, 1});

        // Built from the chapter 7 folder for every row; it is compared only when the row expects
        // a play, and in the table that happens only in chapter 7.
        const QString file = words + pronunciation::fileName(kind, baseName);
        QCOMPARE(scripted->played, played ? QStringList{file} : QStringList{});
        // The table gives paths below the data folder; this puts the native data folder in front
        // of "audio/" so the expected message carries the full path that is shown.
        const QString expected = QString(message).replace("audio/", QDir::toNativeSeparators(dataPath) + "audio/");
        // An empty message in the table means no message may be shown at all.
        QCOMPARE(scripted->shown, message.isEmpty() ? QStringList{} : QStringList{expected});
    }

    // A failure that the player reports after playing began is shown then.
    void lateError()
    {
        // Only the meaning recording of chapter 1 exists, so the single play request is for
        // a-d.mp3.
        QVERIFY(files::write(dataPath + "audio/chpt01/words/a-d.mp3", {}));
        pronunciation::say(Kind::Meaning, {dataPath, "Greek", "1", "0", "a", 1});
        QCOMPARE(scripted->played.size(), 1);
        // Playing started without complaint, so no message is shown yet.
        QVERIFY(scripted->shown.isEmpty());
        // Simulates the player failing after playback began; the meaning failure text then
        // appears, the same one shown when a meaning cannot start.
        scripted->reportLateError("no decoder");
        QCOMPARE(scripted->shown, QStringList{"Err trying to play the sound file"});
    }
};

LEXORUNDA_TEST_MAIN(TestPronunciation)
#include "tst_pronunciation.moc"

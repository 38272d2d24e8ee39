/*
 * Tests the settings file: how getAppPreferences reads it into globals and menu shortcuts, and how
 * saveAppPreferences and createAppPreferences write it. Further cases cover out-of-range values,
 * other line ends, symbolic links, leftover temporaries and failures. expectedFile builds the file
 * text from twelve values in key order, so most tests change one entry of kDefaults, write the
 * bytes, read them back and check the globals. init gives each test a fresh Scripted, whose
 * appData folder holds the settings file, and zeroes the settings globals, so a Top still at 0
 * afterward shows that nothing was read.
 */
#include "app/globals.h"
#include "app/menu.h"
#include "app/menunames.h"
#include "app/settingsfile.h"
#include "platform/errors.h"
#include "platform/doubles/scripted.h"
#include "support/files.h"
#include "support/filesizelimit.h"
#include "support/pipewatch.h"
#include "support/testmain.h"

using namespace globals;

namespace n = menunames;

namespace {

// The settings file as the program writes it, built here independently.
QByteArray expectedFile(const QStringList &values)
{
    // The key order fixes which index of values each key takes: 0 Top, 1 Left, 2 database, 3 data
    // path, then the eight menu keys from Get words (4) to Next word (11).
    const QStringList keys = {"Top", "Left", "Default database", "Default datapath",
                              "Get words", "Mix words", "Automatic mode", "Manual mode",
                              "I was right", "I was wrong", "Previous word", "Next word"};
    // Every line ends with a CR. lineEnds replaces these with other line endings.
    QByteArray out = "<?xml version=\"1.0\"encoding=\"UTF-8\"?>\r"
                     "<!DOCTYPE plist PUBLIC \"-//Orvane/LEXORUNDA PLIST 1.0//EN\" "
                     "\"https://www.orvane.example/dtds/lexorunda-plist-1.0.dtd\">\r"
                     "<plist version=\"1.0\">\r<dict>\r";
    // Each key gets a term line and its value a string line, both indented by two spaces, which is
    // the layout valueOfLine expects.
    for (int i = 0; i < 12; ++i)
        out += "  <term>" + keys[i].toUtf8() + "</term>\r  <string>" + values[i].toUtf8()
               + "</string>\r";
    out += "</dict>\r</plist>\r";
    return out;
}

// The values a first start writes: Top 50, Left 10, the database and data path, and the eight
// keys. 50 and 10 are below the minimums applied on reading.
const QStringList kDefaults = {"50", "10", "Lexorunda.sqlite", "XXX", "1", "2",
                               "3",  "4",  "K",                "J",   "P", "L"};

// PortableText gives a stable form such as "Ctrl+K" to compare against.
QString shortcutOf(QAction *item) { return item->shortcut().toString(QKeySequence::PortableText); }

// Zeroes every variable a read sets, so each test sees only what its own read or write produced.
void resetSettingsVariables()
{
    pTop = pLeft = 0;
    pDefaultDatabase = pDefaultDataPath = pDatabase = pDataPath = QString();
    for (QString *key : {&pKeyGetWords, &pKeyMixWords, &pKeyAutomaticMode, &pKeyManualMode,
                         &pKeyIWasRight, &pKeyIWasWrong, &pKeyPreviousWord, &pKeyNextWord})
        key->clear();
}

} // namespace

class TestSettings : public QObject {
    Q_OBJECT
    std::unique_ptr<platform::Scripted> scripted;

private slots:
    void init()
    {
        scripted = std::make_unique<platform::Scripted>();
        resetSettingsVariables();
    }
    void cleanup() { scripted.reset(); }

    void menuStartsWithBuiltShortcuts()
    {
        // Before the settings file is read, Previous word keeps its built key.
        QCOMPARE(shortcutOf(mPreviousword()), QStringLiteral("Ctrl+H"));
    }

    void valueOfLine_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("value");
        // valueOfLine drops the first 10 and the last 9 characters. Here 21 - 19 = 2 characters
        // remain: "75".
        QTest::newRow("normal") << "  <string>75</string>" << "75";
        QTest::newRow("empty value") << "  <string></string>" << "";
        // Without the two leading spaces, the cut still starts at 10, so "Le" is taken off the
        // value.
        QTest::newRow("no indentation") << "<string>Lexorunda.sqlite</string>" << "xorunda.sqlite";
        // With no closing tag, the last 9 characters come from the value itself: 26 - 19 = 7
        // leaves "Lexorun".
        QTest::newRow("no closing tag") << "  <string>Lexorunda.sqlite" << "Lexorun";
        // A line of 19 or fewer characters leaves nothing. At 20 characters one remains, the 11th.
        QTest::newRow("18 characters") << "123456789012345678" << "";
        QTest::newRow("19 characters") << "1234567890123456789" << "";
        QTest::newRow("20 characters") << "12345678901234567890" << "1";
        QTest::newRow("empty") << "" << "";
    }
    void valueOfLine()
    {
        QFETCH(QString, line);
        QFETCH(QString, value);
        QCOMPARE(settings::valueOfLine(line), value);
    }

    void topLeftLimits_data()
    {
        QTest::addColumn<QString>("top");
        QTest::addColumn<QString>("left");
        QTest::addColumn<qint64>("expectedTop");
        QTest::addColumn<qint64>("expectedLeft");
        // Top is raised to at least 60 and Left to at least 20, so -5 and 19 are both lifted.
        QTest::newRow("negative") << "-5" << "19" << qint64(60) << qint64(20);
        QTest::newRow("zero") << "0" << "0" << qint64(60) << qint64(20);
        // Text that is not a number also ends at the two minimums.
        QTest::newRow("letters") << "abc" << "xyz" << qint64(60) << qint64(20);
        QTest::newRow("inside") << "75" << "21" << qint64(75) << qint64(21);
        // Fractions are cut toward zero, not rounded, so 60.9 gives 60.
        QTest::newRow("fraction") << "60.9" << "20.5" << qint64(60) << qint64(20);
        // Values beyond qint64 saturate at its maximum, whether written in exponent form or as 31
        // digits.
        QTest::newRow("ten to the thirty") << "1e30" << "1000000000000000000000000000000"
                                           << std::numeric_limits<qint64>::max()
                                           << std::numeric_limits<qint64>::max();
    }
    void topLeftLimits()
    {
        QFETCH(QString, top);
        QFETCH(QString, left);
        QStringList values = kDefaults;
        values[0] = top;
        values[1] = left;
        QVERIFY(files::write(settings::filePath(), expectedFile(values)));
        getAppPreferences();
        QTEST(pTop, "expectedTop");
        QTEST(pLeft, "expectedLeft");
    }

    void firstStartWritesDefaultFile()
    {
        // No file exists at first, so the read writes the defaults instead.
        QVERIFY(!QFile::exists(settings::filePath()));
        getAppPreferences();
        QCOMPARE(files::read(settings::filePath()), expectedFile(kDefaults));
        // The file is written into the Scripted double's appData folder.
        QCOMPARE(QFileInfo(settings::filePath()).absolutePath(), QDir(scripted->appData).absolutePath());
        // The new file is not read back: Top and Left keep 50 and 10.
        QCOMPARE(pTop, qint64(50));
        QCOMPARE(pLeft, qint64(10));
        // The database and data path go into both their default and their current globals.
        QCOMPARE(pDefaultDatabase, QStringLiteral("Lexorunda.sqlite"));
        QCOMPARE(pDatabase, QStringLiteral("Lexorunda.sqlite"));
        QCOMPARE(pDefaultDataPath, QStringLiteral("XXX"));
        QCOMPARE(pDataPath, QStringLiteral("XXX"));
        QCOMPARE(pKeyPreviousWord, QStringLiteral("P"));
        const QStringList shortcuts = {shortcutOf(mGetwords()),    shortcutOf(mMixwords()),
                                       shortcutOf(mAutomaticmode()), shortcutOf(mManualmode()),
                                       shortcutOf(mIwasright()),   shortcutOf(mIwaswrong()),
                                       shortcutOf(mPreviousword()), shortcutOf(mNextword())};
        // Each stored key becomes a Ctrl shortcut on its menu item.
        QCOMPARE(shortcuts, (QStringList{"Ctrl+1", "Ctrl+2", "Ctrl+3", "Ctrl+4", "Ctrl+K",
                                         "Ctrl+J", "Ctrl+P", "Ctrl+L"}));
        // A first start shows no message.
        QVERIFY(scripted->shown.isEmpty());

        // Read back, the limits apply.
        getAppPreferences();
        QCOMPARE(pTop, qint64(60));
        QCOMPARE(pLeft, qint64(20));
        QCOMPARE(pDefaultDataPath, QStringLiteral("XXX"));
    }

    // A write's temporary file left by a killed copy goes at the next start;
    // files that are not such a leftover (a user's own backups among them),
    // or may belong to a write under way, stay.
    void leftoverOfAKilledWriteIsRemoved()
    {
        // A real settings file is in place first, so the start reads it instead of writing
        // defaults.
        QVERIFY(files::write(settings::filePath(), expectedFile(kDefaults)));
        const QDir folder(scripted->appData);
        const QString name = settings::filePath().section('/', -1);
        // Only names of this file's exact form count as leftovers: the mark, then 16 lower-case
        // hex digits. Each entry in others breaks that form in one way or is a different kind of
        // file.
        const QStringList leftovers = {settings::temporaryName(),
                                       name + ".unfinished-write-0123456789abcdef"};
        const QStringList others = {
            name + ".backup", "com.orvane.lexorunda.xmlbackup", name + ".old001",
            name + ".aBcDeF", name + ".Q1w2E3", name + ".bak", name + ".aBcDeFg",
            name + ".aBc", "other.xml.aBcDeF", name + ".aBcDe-",
            name + ".unfinished-write-0123456789ABCDEF", name + ".unfinished-write-0123456789abcde",
            name + ".unfinished-write-0123456789abcdef0", name + ".unfinished-write-0123456789abcdef.bak",
            "other.xml.unfinished-write-0123456789abcdef"};
        // young keeps its fresh modification time, so it counts as a write that may still be under
        // way and must survive, even though its name matches.
        const QString young = name + ".unfinished-write-aaaaaaaaaaaaaaaa";
        const QDateTime twoMinutesAgo = QDateTime::currentDateTime().addSecs(-120);
        for (const QString &file : leftovers + others + QStringList{young}) {
            QVERIFY(files::write(folder.filePath(file), "<?xml cut"));
            if (file != young) {
                QFile f(folder.filePath(file));
                QVERIFY(f.open(QIODevice::ReadWrite));
                // Dated two minutes back, these files are old enough for the ones with matching
                // names to be removed.
                QVERIFY(f.setFileTime(twoMinutesAgo, QFileDevice::FileModificationTime));
            }
        }

        getAppPreferences();
        for (const QString &file : leftovers)
            QVERIFY2(!QFile::exists(folder.filePath(file)), qPrintable(file));
        for (const QString &file : others + QStringList{young, name})
            QVERIFY2(QFile::exists(folder.filePath(file)), qPrintable(file));
        // The backup's contents are untouched, and the start still reads the real file (P for
        // Previous word).
        QCOMPARE(files::read(folder.filePath(name + ".backup")), QByteArray("<?xml cut"));
        QCOMPARE(pKeyPreviousWord, QStringLiteral("P"));
    }

    // The temporary names of a write: the settings file's name, a fixed mark
    // and 16 hexadecimal digits in lower case; a fresh one each time.
    void temporaryNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("temporary");
        const QString file = QStringLiteral("com.orvane.lexorunda.xml");
        // A valid name has the settings file's own name, the mark, and exactly 16 lower-case hex
        // digits, with nothing before or after. All zeros is still valid.
        QTest::newRow("ours") << file + ".unfinished-write-09afbe1234567890" << true;
        QTest::newRow("all zeros") << file + ".unfinished-write-0000000000000000" << true;
        QTest::newRow("upper-case digits") << file + ".unfinished-write-09AFBE1234567890" << false;
        QTest::newRow("15 digits") << file + ".unfinished-write-09afbe123456789" << false;
        QTest::newRow("17 digits") << file + ".unfinished-write-09afbe12345678901" << false;
        QTest::newRow("not a digit") << file + ".unfinished-write-09afbe123456789g" << false;
        QTest::newRow("more after it") << file + ".unfinished-write-09afbe1234567890~" << false;
        QTest::newRow("another file's") << "other.xml.unfinished-write-09afbe1234567890" << false;
        QTest::newRow("before the name") << "x" + file + ".unfinished-write-09afbe1234567890"
                                         << false;
        QTest::newRow("a backup") << file + ".backup" << false;
        QTest::newRow("without the dot") << "com.orvane.lexorunda.xmlbackup" << false;
        QTest::newRow("numbered") << file + ".old001" << false;
        QTest::newRow("six letters") << file + ".aBcDeF" << false;
        QTest::newRow("the file itself") << file << false;
    }
    void temporaryNames()
    {
        QFETCH(QString, name);
        QTEST(settings::isTemporaryName(name), "temporary");
    }
    void freshTemporaryName()
    {
        // Each call gives a new name that matches the pattern isTemporaryName accepts.
        const QString first = settings::temporaryName();
        QVERIFY(QRegularExpression("^com\\.orvane\\.lexorunda\\.xml\\.unfinished-write-[0-9a-f]{16}$")
                    .match(first)
                    .hasMatch());
        QVERIFY(settings::isTemporaryName(first));
        QVERIFY(settings::temporaryName() != first);
    }

    void changedFileRoundTrip()
    {
        // Reads first so a file exists, then changes the globals and saves with 130 and 240.
        getAppPreferences();
        pDefaultDatabase = QStringLiteral("Wörter.sqlite");
        pDefaultDataPath = QStringLiteral("/home/user/Vocab/");
        pKeyGetWords = QStringLiteral("g");
        saveAppPreferences(130, 240);
        QStringList values = kDefaults;
        values[0] = "130";
        values[1] = "240";
        values[2] = "Wörter.sqlite";
        values[3] = "/home/user/Vocab/";
        values[4] = "g"; // written raw, as the variable holds it
        QCOMPARE(files::read(settings::filePath()), expectedFile(values));
        // Saving also updates the menu, with the key upper-cased for the shortcut.
        QCOMPARE(shortcutOf(mGetwords()), QStringLiteral("Ctrl+G"));

        // After zeroing, a read brings every value back: the key is now upper-case G, and
        // pDatabase is filled from the default database.
        resetSettingsVariables();
        getAppPreferences();
        QCOMPARE(pTop, qint64(130));
        QCOMPARE(pLeft, qint64(240));
        QCOMPARE(pDefaultDatabase, QStringLiteral("Wörter.sqlite"));
        QCOMPARE(pDatabase, QStringLiteral("Wörter.sqlite"));
        QCOMPARE(pDataPath, QStringLiteral("/home/user/Vocab/"));
        QCOMPARE(pKeyGetWords, QStringLiteral("G"));
    }

    void lineEnds_data()
    {
        QTest::addColumn<QByteArray>("lineEnd");
        QTest::newRow("CR") << QByteArray("\r");
        QTest::newRow("LF") << QByteArray("\n");
        QTest::newRow("CR LF") << QByteArray("\r\n");
    }
    void lineEnds()
    {
        QFETCH(QByteArray, lineEnd);
        // Under all three line endings, Top 77 is read as written, Left's default 10 rises to 20,
        // and Next word's n becomes N.
        QStringList values = kDefaults;
        values[0] = "77";
        values[11] = "n";
        QByteArray bytes = expectedFile(values);
        bytes.replace("\r", lineEnd);
        QVERIFY(files::write(settings::filePath(), bytes));
        getAppPreferences();
        QCOMPARE(pTop, qint64(77));
        QCOMPARE(pLeft, qint64(20));
        QCOMPARE(pDefaultDatabase, QStringLiteral("Lexorunda.sqlite"));
        QCOMPARE(pKeyNextWord, QStringLiteral("N"));
    }

    void truncatedFile()
    {
        QByteArray bytes = expectedFile(kDefaults);
        // The file is cut just before the Top entry, so no value is found. Top and Left end at 60
        // and 20, the paths read as "XXX", and the keys stay empty with no shortcuts.
        bytes.truncate(bytes.indexOf("  <term>Top"));
        QVERIFY(files::write(settings::filePath(), bytes));
        getAppPreferences();
        QCOMPARE(pTop, qint64(60));
        QCOMPARE(pLeft, qint64(20));
        QCOMPARE(pDefaultDatabase, QStringLiteral("XXX"));
        QCOMPARE(pDataPath, QStringLiteral("XXX"));
        QCOMPARE(pKeyGetWords, QString());
        QVERIFY(mGetwords()->shortcut().isEmpty());
        QVERIFY(mNextword()->shortcut().isEmpty());
    }

    void keys_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("read");
        QTest::addColumn<QString>("shortcut");
        // Keys are upper-cased when read, but only a single character becomes a Ctrl shortcut, so
        // "ab" is kept as AB with no shortcut.
        QTest::newRow("empty") << "" << "" << "";
        QTest::newRow("two characters") << "ab" << "AB" << "";
        QTest::newRow("lower case") << "k" << "K" << "Ctrl+K";
        QTest::newRow("digit") << "7" << "7" << "Ctrl+7";
    }
    void keys()
    {
        QFETCH(QString, stored);
        QStringList values = kDefaults;
        values[4] = stored; // Get words
        QVERIFY(files::write(settings::filePath(), expectedFile(values)));
        getAppPreferences();
        QTEST(pKeyGetWords, "read");
        QTEST(shortcutOf(mGetwords()), "shortcut");
    }

    void firstInMenuOrderKeepsAKey()
    {
        QStringList values = kDefaults;
        values[11] = "1"; // Next word asks for Get words' key
        values[8] = "Q";  // I was right asks for Quit's key
        QVERIFY(files::write(settings::filePath(), expectedFile(values)));
        getAppPreferences();
        QCOMPARE(shortcutOf(mGetwords()), QStringLiteral("Ctrl+1"));
        QVERIFY(mNextword()->shortcut().isEmpty());
        QVERIFY(mIwasright()->shortcut().isEmpty());
        QCOMPARE(shortcutOf(Menu::instance().item(n::mQuit)), QStringLiteral("Ctrl+Q"));
    }

    void saveWithTopZero_data()
    {
        QTest::addColumn<qint64>("top");
        QTest::addColumn<qint64>("left");
        QTest::addColumn<QString>("writtenTop");
        QTest::addColumn<QString>("writtenLeft");
        QTest::addColumn<qint64>("readLeft");
        // A Top of 0 makes the save write the stored pTop and pLeft (88 and 99) instead of the
        // arguments. A Left of 0 alone is written as 0 and read back as 20.
        QTest::newRow("top 0 writes the stored position") << qint64(0) << qint64(500) << "88" << "99" << qint64(99);
        QTest::newRow("left 0 is written as given") << qint64(120) << qint64(0) << "120" << "0" << qint64(20);
    }
    void saveWithTopZero()
    {
        // Reads first so the file exists, then sets pTop and pLeft to values that differ from
        // every argument.
        getAppPreferences();
        pTop = 88;
        pLeft = 99;
        QFETCH(qint64, top);
        QFETCH(qint64, left);
        QFETCH(QString, writtenTop);
        QFETCH(QString, writtenLeft);
        saveAppPreferences(top, left);
        QStringList values = kDefaults;
        values[0] = writtenTop;
        values[1] = writtenLeft;
        QCOMPARE(files::read(settings::filePath()), expectedFile(values));
        QCOMPARE(pTop, qint64(88)); // saving changes no variable
        getAppPreferences();
        QTEST(pLeft, "readLeft");
    }

    void saveWithFileMissingKeepsCurrentValues()
    {
        getAppPreferences();
        // The file is deleted after the read, so the save can only write the current globals.
        QFile::remove(settings::filePath());
        pDefaultDatabase = QStringLiteral("Chosen.sqlite");
        pDefaultDataPath = QStringLiteral("/data/");
        pDataPath = QStringLiteral("/open/");
        pKeyIWasRight = QStringLiteral("R");
        pTop = 70;
        pLeft = 30;
        saveAppPreferences(200, 300);
        QStringList values = kDefaults;
        values[0] = "200";
        values[1] = "300";
        values[2] = "Chosen.sqlite";
        values[3] = "/data/";
        values[8] = "R";
        QCOMPARE(files::read(settings::filePath()), expectedFile(values));
        // The file gets pDefaultDataPath, while pDataPath keeps /open/.
        QCOMPARE(pDataPath, QStringLiteral("/open/"));
        QCOMPARE(pTop, qint64(70));
        QCOMPARE(pKeyIWasRight, QStringLiteral("R"));
        QCOMPARE(shortcutOf(mIwasright()), QStringLiteral("Ctrl+R"));
    }

    void failedWriteKeepsOldFile()
    {
        getAppPreferences();
        const QByteArray before = files::read(settings::filePath());
        pDefaultDatabase = QStringLiteral("Other.sqlite");
        {
            // The size limit is set only inside this block, so the file can be read back once it
            // ends.
            FileSizeLimit limit(64);
            saveAppPreferences(100, 100);
        }
        QCOMPARE(scripted->shown,
                 QStringList{QStringLiteral("Error writing the preferences file (IOException).")});
        // The old file is unchanged, and the folder holds only that file, so no temporary remains.
        QCOMPARE(files::read(settings::filePath()), before);
        QCOMPARE(QDir(scripted->appData).entryList(QDir::Files), QStringList{QFileInfo(settings::filePath()).fileName()});
    }

    void failedCreateRaises()
    {
        FileSizeLimit limit(64);
        // createAppPreferences raises IOError instead of showing a message, leaving no file and
        // pTop at 0.
        QVERIFY_THROWS_EXCEPTION(platform::IOError, createAppPreferences());
        QVERIFY(!QFile::exists(settings::filePath()));
        QCOMPARE(pTop, qint64(0));
    }

    void unopenableFolder_data()
    {
        QTest::addColumn<bool>("creating");
        QTest::newRow("create") << true;
        QTest::newRow("save") << false;
    }
    void unopenableFolder()
    {
        QFETCH(bool, creating);
        // A folder under a regular file can never be made, even for root.
        const QString blocker = scripted->root.filePath("blocker");
        QVERIFY(files::write(blocker, "x"));
        // Puts appData below a regular file, so the settings folder cannot be created.
        scripted->appData = blocker + "/config";
        if (creating)
            getAppPreferences();
        else
            saveAppPreferences(100, 100);
        // Creating and saving each show their own message.
        QCOMPARE(scripted->shown,
                 QStringList{creating ? QStringLiteral("Unable to write the prefrence file.")
                                      : QStringLiteral("Unable to write the preference file.")});
        // Nothing was read in either case.
        QCOMPARE(pTop, qint64(0));
    }

    // Only a regular file is read: a folder in the file's place exists but
    // cannot be read as a file, and a named pipe would keep the start waiting
    // for a writer for ever. Either is a file that cannot be read, and stays.
    void unreadableFileRaises_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("a folder") << "folder";
        QTest::newRow("a named pipe") << "pipe";
    }
    void unreadableFileRaises()
    {
        QFETCH(QString, kind);
        // Creates the folder first, so the folder or pipe can then stand at the file's path.
        QVERIFY(QDir().mkpath(settings::folderPath()));
        std::unique_ptr<PipeWatch> pipe;
        if (kind == "folder") {
            QVERIFY(QDir().mkpath(settings::filePath()));
        } else {
            pipe = std::make_unique<PipeWatch>(settings::filePath());
            QVERIFY(pipe->made());
        }
        // The read raises IOError without opening the pipe for reading, and leaves whatever stands
        // at the path.
        QVERIFY_THROWS_EXCEPTION(platform::IOError, getAppPreferences());
        if (pipe)
            QVERIFY2(!pipe->openedToRead(), "the named pipe was opened to be read");
        QCOMPARE(QFileInfo(settings::filePath()).isDir(), kind == "folder");
        QCOMPARE(QFileInfo(settings::filePath()).isFile(), false);
        QCOMPARE(pTop, qint64(0));
    }

    // The text of the settings file ends its lines at CR or LF: a database
    // path that holds either cannot be stored; anything else can.
    void storablePaths_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("storable");
        QTest::newRow("plain") << "/home/ann/Vocab/Lexorunda.sqlite" << true;
        QTest::newRow("spaces and accents") << "/home/ann/Mes mots/Wörter é.sqlite" << true;
        QTest::newRow("a comma") << "/w/a,b/Lexorunda.sqlite" << true;
        QTest::newRow("a tab") << "/w/a\tb/Lexorunda.sqlite" << true;
        QTest::newRow("a Windows path") << "C:\\Users\\ann\\Lexorunda.sqlite" << true;
        // An empty path is storable, and reading it back gives "XXX", as the check below expects.
        QTest::newRow("empty") << "" << true;
        QTest::newRow("CR in the folder") << "/w/a\rb/Lexorunda.sqlite" << false;
        QTest::newRow("LF in the folder") << "/w/a\nb/Lexorunda.sqlite" << false;
        QTest::newRow("CR LF in the folder") << "/w/a\r\nb/Lexorunda.sqlite" << false;
        QTest::newRow("LF ending the folder") << "/w/a\n/Lexorunda.sqlite" << false;
        QTest::newRow("CR in the file name") << "/w/Lexo\rrunda.sqlite" << false;
        QTest::newRow("LF ending the file name") << "/w/words.sqlite\n" << false;
        QTest::newRow("LF alone") << "\n" << false;
    }
    void storablePaths()
    {
        QFETCH(QString, path);
        QFETCH(bool, storable);
        QCOMPARE(settings::canStorePath(path), storable);
        if (!storable)
            return;
        // What the rule lets through comes back from the file as it went in.
        settings::Values values;
        values.dataPath = path;
        values.database = path;
        // Round trip through fileText and parse, with the keys left at their Values defaults.
        const settings::Values read = settings::parse(settings::fileText(values));
        QCOMPARE(read.dataPath, path.isEmpty() ? QStringLiteral("XXX") : path);
        QCOMPARE(read.database, path.isEmpty() ? QStringLiteral("XXX") : path);
        QCOMPARE(read.keys, values.keys);
    }

    void unstorablePathMessage()
    {
        // The message gives the path, line break included, in brackets.
        QCOMPARE(settings::unstorablePathMessage("/w/a\nb/Lexorunda.sqlite"),
                 QStringLiteral("There cannot be a line break anywhere in the path to the "
                                "default database (/w/a\nb/Lexorunda.sqlite)."));
    }

    // A settings file that could not be put in place (a folder stands there)
    // is reported; the temporary goes again.
    void failedPlacementLeavesNoTemporary()
    {
        // A folder at the file's path blocks the final placement of the new text.
        QVERIFY(QDir().mkpath(settings::filePath()));
        saveAppPreferences(100, 100);
        QCOMPARE(scripted->shown,
                 QStringList{QStringLiteral("Error writing the preferences file (IOException).")});
        QVERIFY(QFileInfo(settings::filePath()).isDir());
        // Hidden entries are listed too, so a hidden temporary would show up. Only the folder is
        // there.
        QCOMPARE(QDir(scripted->appData).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{QFileInfo(settings::filePath()).fileName()});
    }

    // The settings file keeps its permissions through a write.
    void writeKeepsPermissions()
    {
        getAppPreferences();
        QFile file(settings::filePath());
        // Owner read and write only. The save must keep exactly this set of permissions.
        const QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                   | QFileDevice::ReadUser | QFileDevice::WriteUser;
        QVERIFY(file.setPermissions(ownerOnly));
        saveAppPreferences(120, 130);
        // The first two settings values are Top and Left, which shows the new text was written.
        QCOMPARE(files::settingsValues(files::read(settings::filePath())).mid(0, 2),
                 (QStringList{"120", "130"}));
        QCOMPARE(QFileInfo(settings::filePath()).permissions(), ownerOnly);
    }

    // A symbolic link in the file's place is followed: the file it leads to
    // takes the new text, the link stays, and no temporary is left on either
    // side; a leftover beside the linked file goes at the next start.
    void writeFollowsASymbolicLink()
    {
        const QString elsewhere = scripted->root.filePath("dotfiles");
        const QString real = elsewhere + "/lexorunda.xml";
        QVERIFY(files::write(real, expectedFile(kDefaults)));
        QVERIFY(QDir().mkpath(settings::folderPath()));
        // Replaces the settings path with a link to a file in another folder.
        QVERIFY(QFile::link(real, settings::filePath()));
        const QString leftover = elsewhere + "/" + settings::temporaryName();
        QVERIFY(files::write(leftover, "<?xml cut"));
        {
            QFile f(leftover);
            QVERIFY(f.open(QIODevice::ReadWrite));
            // Dated two minutes back so the start treats it as a leftover. It sits beside the
            // link's target, not in appData.
            QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(-120),
                                  QFileDevice::FileModificationTime));
        }
        getAppPreferences();
        QVERIFY(!QFile::exists(leftover));
        // The save writes through the link: the target gets the new text, the link remains, and
        // neither folder holds a temporary.
        saveAppPreferences(140, 150);
        QVERIFY(QFileInfo(settings::filePath()).isSymLink());
        QStringList values = kDefaults;
        values[0] = "140";
        values[1] = "150";
        QCOMPARE(files::read(real), expectedFile(values));
        QCOMPARE(QDir(elsewhere).entryList(QDir::Files | QDir::Hidden), QStringList{"lexorunda.xml"});
        QCOMPARE(QDir(scripted->appData).entryList(QDir::Files | QDir::Hidden | QDir::System),
                 QStringList{QFileInfo(settings::filePath()).fileName()});
    }
};

LEXORUNDA_TEST_MAIN(TestSettings)
#include "tst_settings.moc"

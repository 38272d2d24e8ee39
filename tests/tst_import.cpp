// The import window and the import of whole text files into a database.
#include "app/globals.h"
#include "app/menunames.h"
#include "drill/wndLexorunda.h"
#include "platform/menudispatch.h"
#include "platform/doubles/scripted.h"
#include "support/files.h"
#include "support/fixture.h"
#include "support/filesizelimit.h"
#include "support/session.h"
#include "support/testmain.h"
#include "vocabulary/importer.h"
#include "vocabulary/unattendedimport.h"
#include "vocabulary/wndImport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSqlQuery>
#include <sys/stat.h>

namespace n = menunames;

namespace {

// The first message of every import that gets past creating the database, shown just before the
// text file is asked for.
const QString kNotice = QStringLiteral("Locate the text file to import in the next window.");
// The closing message whenever an import ends without its summary.
const QString kFailed = QStringLiteral(
    "There was an error importing the data. Sorry I can't be more specific than that.");

// The figures are the line count and the longest word, meaning and principal parts in characters.
// `\r` separates the lines of the message.
QString summary(int lines, int word, int meaning, int parts)
{
    return QStringLiteral("Entered %1 words! \rLongest word: %2\rLongest meaning: %3\r"
                          "Longest principal parts: %4")
        .arg(lines)
        .arg(word)
        .arg(meaning)
        .arg(parts);
}

} // namespace

class TestImport : public QObject {
    Q_OBJECT
    std::unique_ptr<platform::Scripted> scripted;
    // A guarded pointer, so `cleanup` can delete it even after a test has already deleted the
    // window or let it delete itself.
    QPointer<wndImport> window;
    // The subfolder that the import makes under the scripted Documents folder. Its default
    // database names are built inside it.
    QString orvane;

    QString writeText(const QByteArray &bytes, const QString &name = "words.txt")
    {
        const QString path = scripted->root.filePath(name);
        // Without the text file no later step of the test can mean anything, so the test aborts at
        // once.
        if (!files::write(path, bytes))
            qFatal("cannot write the text file");
        return path;
    }

    // One press of Import: the database file chosen, then the text file.
    void importInto(const QString &database, const QByteArray &text)
    {
        // The scripted dialogs answer in queue order: the save dialog gets the database path, then
        // the open dialog gets the text file.
        scripted->chosenFiles << database << writeText(text);
        window->btnImport_Action();
    }

    void tickOnly(const QList<QCheckBox *> &ticked)
    {
        // Every check box in the window is set, with the listed ones on and the rest off. This
        // decides which fields each line of the text file must hold.
        for (QCheckBox *box : window->findChildren<QCheckBox *>())
            box->setChecked(ticked.contains(box));
    }

private slots:
    void init()
    {
        scripted = std::make_unique<platform::Scripted>();
        orvane = scripted->documents + "/Orvane";
        // A new import window for each test. `cleanup` checks that no instance is left afterwards.
        window = wndImport::instance();
    }
    void cleanup()
    {
        delete window;
        QVERIFY(!wndImport::existing());
        // No test may leave a wait cursor pushed, including tests whose import fails part way.
        QCOMPARE(QGuiApplication::overrideCursor(), nullptr);
        scripted.reset();
    }

    void opensWithItsControls()
    {
        QCOMPARE(window->windowTitle(), QString("Import Text File into Lexorunda"));
        QCOMPARE(window->size(), QSize(499, 527));
        QVERIFY(!(window->windowFlags() & Qt::WindowCloseButtonHint));
        const QRect screen = QGuiApplication::screens().first()->geometry();
        // The window is centred using integer division: on a 1920 by 1080 screen it sits at 960 -
        // 249 = 711 and 540 - 263 = 277.
        QCOMPARE(window->geometry().topLeft(),
                 QPoint(screen.width() / 2 - 499 / 2, screen.height() / 2 - 527 / 2));
        QStringList checked, unchecked;
        for (QCheckBox *box : window->findChildren<QCheckBox *>())
            (box->isChecked() ? checked : unchecked) << box->objectName();
        // Six fields are ticked by default. With word and meaning always present, that is eight
        // columns per line, which is what the next test's text holds.
        QCOMPARE(checked, (QStringList{"cbChapter", "cbType", "cbFrequency", "cbGK",
                                       "cbPrincipalParts", "cbSayWordFile"}));
        QCOMPARE(unchecked, (QStringList{"cbCounter", "cbDifficulty", "cbSetDifficulty"}));
        QCOMPARE(window->popName->count(), 6);
        QCOMPARE(window->popName->currentText(), QString("Greek"));
        QCOMPARE(window->popName->itemText(5), QString("Other"));
        QVERIFY(window->btnImport->isDefault());
        QCOMPARE(window->StaticText7->palette().color(QPalette::WindowText), QColor(Qt::red));
        QCOMPARE(window->StaticText7->textFormat(), Qt::PlainText);
        QCOMPARE(window->findChild<QLabel *>("StaticText14")->text(),
                 QString("Field 11: Set difficulty"));
    }

    void columnMapOfTheBoxes()
    {
        tickOnly({window->cbType, window->cbDifficulty});
        const lineimport::ImportColumnMap map = window->columnMap();
        // Each of the 11 fields gets its 1-based column in the text, or 0 when absent. With type
        // and difficulty ticked, type is column 1, word 2, meaning 3 and difficulty 4.
        QCOMPARE(QList<qint64>(map.cbegin(), map.cend()),
                 (QList<qint64>{0, 1, 0, 2, 3, 0, 0, 0, 0, 4, 0}));
    }

    void wholeFileWithTheFirstSixFields()
    {
        const QString database = orvane + "/LexorundaGreek.sqlite";
        // The lines mix `\r\n` and `\n` endings. The last line is shorter, and its absent fields
        // are empty strings between tabs.
        importInto(database, "3\tn\t120\t\"λόγος\"\tword\t3056\tλόγου, ὁ\tlogos01\r\n"
                             "3\tV\t95\tλέγω\tto say\t\t\t\r\n"
                             "4\tA\t7\tκαλός\t\"beautiful, good\"\t2570\t-ή, -όν\n");
        // summary(3, 5, 15, 8): three lines, and the longest word, meaning and principal parts by
        // character count. "λόγος" has 5 characters, "beautiful, good" has 15, and "λόγου, ὁ" has
        // 8.
        QCOMPARE(scripted->shown, (QStringList{kNotice, summary(3, 5, 15, 8)}));
        QCOMPARE(scripted->dialogCalls.size(), 2);
        const auto save = scripted->dialogCalls[0];
        QCOMPARE(save.kind, QString("save"));
        QCOMPARE(save.title, QString("Create Database for Import"));
        QCOMPARE(save.folderOrPath, database);
        QCOMPARE(save.filter, QString());
        // The save dialog does not confirm overwriting, so an existing database can be chosen and
        // imported into, as `openDatabaseStaysAndCanBeImportedInto` does.
        QVERIFY(!save.confirmOverwrite);
        QCOMPARE(scripted->dialogCalls[1].kind, QString("open"));
        QCOMPARE(scripted->dialogCalls[1].filter, QString("text (*.txt)"));
        // The expected rows show the type upper-cased, quotes around a field removed, and chapter
        // and GK stored as integers. An empty GK stays as empty text, and an empty say-word file
        // becomes NULL. Counter 4, difficulty 5 and flag 1 fill the unticked fields.
        QCOMPARE(fixture::rowsAsText(database,
                            "SELECT dbSequence, dbChapter, typeof(dbChapter), dbType, dbFrequency, "
                            "dbWord, dbMeaning, dbGK, typeof(dbGK), dbPrincipalParts, "
                            "dbSayWordFile, dbCounter, dbDifficulty, dbSetDiffWordAuto "
                            "FROM flash ORDER BY dbSequence"),
                 (QStringList{"1|3|integer|N|120|λόγος|word|3056|integer|λόγου, ὁ|logos01|4|5|1",
                              "2|3|integer|V|95|λέγω|to say||text||NULL|4|5|1",
                              "3|4|integer|A|7|καλός|beautiful, good|2570|integer|-ή, -όν|NULL|4|5|1"}));
        // The three search flags follow whether chapter, frequency and type were imported.
        QCOMPARE(fixture::rowsAsText(database, "SELECT dbLanguageName, dbSearchChapter, dbSearchFrequency, "
                                      "dbSearchType FROM codes"),
                 QStringList{"Greek|1|1|1"});
        // The window stays open for another import.
        QVERIFY(wndImport::existing());
    }

    void absentFieldsGetTheirDefaults()
    {
        // Index 5 is "Other", and the suggested database name follows that language.
        window->popName->setCurrentIndex(5);
        tickOnly({});
        const QString database = orvane + "/LexorundaOther.sqlite";
        // The last line has no line end and is still imported.
        importInto(database, "kai\tand\nde\tbut");
        QCOMPARE(scripted->dialogCalls[0].folderOrPath, database);
        QCOMPARE(scripted->shown.last(), summary(2, 3, 3, 0));
        // Defaults for untyped fields: chapter 999 and frequency and GK 0 as integers, type and
        // principal parts as empty text, say-word file NULL.
        QCOMPARE(fixture::rowsAsText(database,
                            "SELECT dbChapter, typeof(dbChapter), dbType, typeof(dbType), "
                            "dbFrequency, dbGK, dbPrincipalParts, typeof(dbPrincipalParts), "
                            "typeof(dbSayWordFile), dbCounter, dbDifficulty, dbSetDiffWordAuto, "
                            "typeof(dbSetDiffWordAuto) FROM flash WHERE dbWord = 'kai'"),
                 QStringList{"999|integer||text|0|0||text|null|4|5|1|integer"});
        QCOMPARE(fixture::rowsAsText(database, "SELECT dbLanguageName, dbSearchChapter, dbSearchFrequency, "
                                      "dbSearchType FROM codes"),
                 QStringList{"Other|0|0|0"});
    }

    void lineEndsAndEncodings_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("CR LF") << QByteArray("kai\tand\t1\r\nde\tbut\t1\r\n");
        QTest::newRow("lone CR") << QByteArray("kai\tand\t1\rde\tbut\t1\r");
        QTest::newRow("UTF-8 byte-order mark") << QByteArray("\xef\xbb\xbfkai\tand\t1\nde\tbut\t1");
        // A little-endian byte-order mark, then each character written low byte first. This only
        // works because every character of the sample fits in 16 bits.
        QByteArray utf16("\xff\xfe", 2);
        for (QChar c : QString("kai\tand\t1\r\nde\tbut\t1"))
            utf16 += char(c.unicode() & 0xff), utf16 += char(c.unicode() >> 8);
        QTest::newRow("UTF-16 with byte-order mark") << utf16;
    }
    void lineEndsAndEncodings()
    {
        QFETCH(QByteArray, text);
        // Only the set-difficulty field is ticked, so a third column closes each line.
        tickOnly({window->cbSetDifficulty});
        importInto(scripted->root.filePath("ends.sqlite"), text);
        QCOMPARE(scripted->shown.last(), summary(2, 3, 3, 0));
        // The flag is the last field: a CR left in it would make it "0".
        QCOMPARE(fixture::rowsAsText(scripted->root.filePath("ends.sqlite"),
                            "SELECT dbWord, dbMeaning, dbSetDiffWordAuto FROM flash"),
                 (QStringList{"kai|and|1", "de|but|1"}));
    }

    void faultyLineStopsAndKeepsTheRowsBefore_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<int>("rowsKept");
        QTest::newRow("chapter with comma")
            << QByteArray("1\tN\t5\tw1\tm1\n2\tN\t5\tw2\tm2\n1,000\tN\t5\tw3\tm3\n4\tN\t5\tw4\tm4\n")
            << QStringList{"There is an error in line 3. The CHAPTER was not properly specified.",
                           "There should not be any commas in the imported numbers."}
            << 2;
        QTest::newRow("empty line in the middle")
            << QByteArray("1\tN\t5\tw1\tm1\n\n1\tN\t5\tw3\tm3\n")
            << QStringList{"There is an error in line 2. The CHAPTER was not properly specified."}
            << 1;
        QTest::newRow("empty file")
            << QByteArray()
            << QStringList{"There is an error in line 1. The CHAPTER was not properly specified."}
            << 0;
        QTest::newRow("invalid UTF-8")
            << QByteArray("1\tN\t5\tw1\tm1\n1\tN\t5\tcaf\xe9\tm2\n1\tN\t5\tw3\tm3\n")
            << QStringList{"There is an error in line 2. The line is not valid UTF-8 text."} << 1;
    }
    void faultyLineStopsAndKeepsTheRowsBefore()
    {
        QFETCH(QByteArray, text);
        QFETCH(QStringList, messages);
        QFETCH(int, rowsKept);
        tickOnly({window->cbChapter, window->cbType, window->cbFrequency});
        // Every closing message is shown with the standard pointer back.
        QList<bool> waitCursor;
        scripted->onMessage = [&waitCursor](const QString &) {
            // Records whether a wait cursor is pushed when each message appears. Every message of
            // a failed import must appear without one.
            waitCursor << (QGuiApplication::overrideCursor() != nullptr);
        };
        importInto(scripted->root.filePath("stop.sqlite"), text);
        // The messages for the faulty line come between the notice and the closing failure
        // message.
        QCOMPARE(scripted->shown, QStringList{kNotice} + messages + QStringList{kFailed});
        QVERIFY(!waitCursor.contains(true));
        QCOMPARE(fixture::select(scripted->root.filePath("stop.sqlite"), "SELECT * FROM flash").size(),
                 rowsKept);
    }

    void longestFiguresAndWarnings()
    {
        tickOnly({window->cbPrincipalParts});
        const QByteArray w130(130, 'w'), m128(128, 'm'), p129(129, 'p');
        QByteArray text;
        for (int line = 1; line <= 9; ++line) {
            const QByteArray word = line == 7 || line == 9 ? w130 : "w";
            const QByteArray meaning = line == 2 ? m128 : "m";
            const QByteArray parts = line == 4 ? p129 : "";
            text += word + "\t" + meaning + "\t" + parts + "\n";
        }
        importInto(scripted->root.filePath("long.sqlite"), text);
        // The summary figures are the longest lengths found. The warnings for limits above 128
        // follow the summary and do not stop the import.
        QCOMPARE(scripted->shown,
                 (QStringList{kNotice, summary(9, 130, 128, 129),
                              "Your longest word must be 128 or less characters. Your longest was "
                              "130 (line 7).",
                              "Your longest set of principal parts must be 128 or less characters. "
                              "Your longest was 129 (line 4)."}));
        // The over-long word is still stored in full.
        QCOMPARE(fixture::select(scripted->root.filePath("long.sqlite"),
                                 "SELECT length(dbWord) FROM flash WHERE dbSequence = 7")[0][0].toInt(),
                 130);
    }

    void refusedRowIsReportedAndSkipped()
    {
        // An existing file whose tables refuse the preferences row and one
        // word: the tables are passed over, each refusal reported (the word's
        // with the wait cursor) and the rest kept.
        const QString database = scripted->root.filePath("checked.sqlite");
        {
            QSqlDatabase db = fixture::open(database);
            // The stock table definitions get an extra CHECK before their closing parenthesis, so
            // that one word and the preferences row are refused.
            QString flash = schema::createFlash, codes = schema::createCodes;
            QVERIFY(QSqlQuery(db).exec(flash.replace(" );", ", CHECK (dbWord <> 'bad') );")));
            QVERIFY(QSqlQuery(db).exec(codes.replace(" );", ", CHECK (dbVersion <> 1) );")));
            fixture::close(db);
        }
        tickOnly({});
        bool waitCursorOnRefusal = false;
        // Records the cursor only when the refusal of the word is shown, not when the preferences
        // refusal is shown.
        scripted->onMessage = [&](const QString &text) {
            if (text.startsWith("Error saving"))
                waitCursorOnRefusal = QGuiApplication::overrideCursor() != nullptr;
        };
        importInto(database, "good\tm\nbad\tm\nfine\tm\n");
        // The preferences refusal comes before the notice, and the import continues. The refused
        // word still counts in the summary's 3 lines, while the longest word is 4, from "good" and
        // "fine".
        QCOMPARE(scripted->shown,
                 (QStringList{"There was an error creating the codes file. \r\rCHECK constraint "
                              "failed: dbVersion <> 1\r\r19\r\rYou will need to reimport the data.",
                              kNotice,
                              "Error saving a row of data: CHECK constraint failed: dbWord <> 'bad'",
                              summary(3, 4, 1, 0)}));
        QVERIFY(waitCursorOnRefusal);
        QCOMPARE(fixture::rowsAsText(database, "SELECT dbWord FROM flash"), (QStringList{"good", "fine"}));
    }

    // A text file written to while it is imported (here at the refusal of
    // its second row) is reported, and none of its words are kept.
    void fileChangedWhileReadKeepsNothing_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("grows") << "grows";
        QTest::newRow("shrinks") << "shrinks";
        QTest::newRow("rewritten at the same size") << "rewritten";
    }
    void fileChangedWhileReadKeepsNothing()
    {
        QFETCH(QString, change);
        const QString database = scripted->root.filePath("checked.sqlite");
        {
            QSqlDatabase db = fixture::open(database);
            QString flash = schema::createFlash;
            // Only the word table refuses 'bad', so the preferences row is written and the second
            // line's refusal gives a moment to change the file mid-import.
            QVERIFY(QSqlQuery(db).exec(flash.replace(" );", ", CHECK (dbWord <> 'bad') );")));
            fixture::close(db);
        }
        tickOnly({});
        const QByteArray text = "good\tm\nbad\tm\nfine\tm\n";
        const QString textFile = writeText(text);
        {
            // Written a minute ago, so a rewrite gives it another time.
            QFile file(textFile);
            QVERIFY(file.open(QIODevice::ReadWrite));
            // Without an older modification time, a rewrite at the same size might not change the
            // time, and the change would go unnoticed.
            QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-60),
                                     QFileDevice::FileModificationTime));
        }
        scripted->onMessage = [&](const QString &message) {
            // Other messages, such as the first notice, leave the file alone. Only the refusal of
            // the second row triggers the change.
            if (!message.startsWith("Error saving"))
                return;
            QFile file(textFile);
            QVERIFY(file.open(QIODevice::ReadWrite));
            if (change == "grows")
                QVERIFY(file.seek(file.size()) && file.write("more\tm\n") > 0);
            else if (change == "shrinks")
                QVERIFY(file.resize(5));
            else
                QVERIFY(file.write(text) == text.size());
        };
        scripted->chosenFiles << database << textFile;
        window->btnImport_Action();
        QCOMPARE(scripted->shown,
                 (QStringList{kNotice,
                              "Error saving a row of data: CHECK constraint failed: dbWord <> 'bad'",
                              "The file changed while it was read, so none of its words were "
                              "stored:\r" + textFile,
                              kFailed}));
        // The word that was refused is not the only one missing: "good", stored before the change,
        // is gone too. The preferences row stays.
        QVERIFY(fixture::select(database, "SELECT * FROM flash").isEmpty());
        QCOMPARE(fixture::select(database, "SELECT * FROM codes").size(), 1);
    }

    void fullDiskStopsWithOneMessage_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<QString>("firstFailure");
        // Few rows stay in memory until the commit; many spill to the file.
        QTest::newRow("commit fails") << 200 << "Unable to save the imported words (disk I/O error)";
        QTest::newRow("insert fails") << 3000 << "Error saving a row of data: disk I/O error";
    }
    void fullDiskStopsWithOneMessage()
    {
        QFETCH(int, lines);
        QFETCH(QString, firstFailure);
        tickOnly({});
        QByteArray text;
        for (int i = 0; i < lines; ++i)
            text += QByteArray::number(i) + QByteArray(1000, 'w') + "\tm\n";
        const QString database = scripted->root.filePath("full.sqlite");
        scripted->chosenFiles << database << writeText(text);
        {
            // The limit covers only the import and ends with the block, so the checks after it can
            // read the file.
            FileSizeLimit limit(64 * 1024);
            window->btnImport_Action();
        }
        // The first failure only: not the commit's that follows from it.
        QCOMPARE(scripted->shown, (QStringList{kNotice, firstFailure, kFailed}));
        // The file stays a sound database with its preferences row.
        QCOMPARE(fixture::select(database, "SELECT dbLanguageName FROM codes").size(), 1);
    }

    // A target the engine only reads stops at the refusal of its preferences
    // row: the text file is not asked for, and the file stays as it was.
    void readOnlyTargetStopsAtTheFirstRefusal()
    {
        const QString database = scripted->root.filePath("read-only.sqlite");
        // A fixture database with one word.
        QVERIFY(fixture::createDatabase(database, {{.word = "logos"}}));
        {
            // A write version above 2 in the header: the engine reads the
            // file but refuses to write it.
            QFile file(database);
            QVERIFY(file.open(QIODevice::ReadWrite) && file.seek(18) && file.putChar(3));
        }
        // The whole file is read before the import, so the comparison after it can show that not
        // one byte was written.
        const QByteArray before = files::read(database);
        scripted->chosenFiles << database << writeText("kai\tand\n");
        window->btnImport_Action();
        QCOMPARE(scripted->shown,
                 QStringList{"There was an error creating the codes file. \r\rattempt to write a "
                             "readonly database\r\r8\r\rYou will need to reimport the data."});
        // Only the save dialog was shown: the import stopped before asking for the text file.
        QCOMPARE(scripted->dialogCalls.size(), 1);
        QCOMPARE(files::read(database), before);
    }

    void cancelledDialogs()
    {
        // The save dialog: nothing is made but the Orvane folder.
        window->btnImport_Action();
        // No file was queued, so the save dialog is cancelled and the press ends with no message.
        QCOMPARE(scripted->dialogCalls.size(), 1);
        QVERIFY(scripted->shown.isEmpty());
        QVERIFY(QDir(orvane).exists());
        QVERIFY(QDir(orvane).entryList(QDir::Files).isEmpty());

        // The text file: the new database keeps its tables and preferences row.
        const QString database = orvane + "/LexorundaGreek.sqlite";
        scripted->chosenFiles << database;
        window->btnImport_Action();
        // The cancelled text dialog ends with the failure message. The database made just before
        // keeps its tables and its single preferences row.
        QCOMPARE(scripted->shown, (QStringList{kNotice, kFailed}));
        QCOMPARE(fixture::select(database, "SELECT * FROM codes").size(), 1);
        QVERIFY(fixture::select(database, "SELECT * FROM flash").isEmpty());

        // A text file that cannot be opened ends the same way.
        scripted->shown.clear();
        // A path that does not exist is given as the chosen text file.
        scripted->chosenFiles << database << scripted->root.filePath("missing.txt");
        window->btnImport_Action();
        QCOMPARE(scripted->shown, (QStringList{kNotice, kFailed}));
    }

    // A pipe with no writer would block the import for ever; a folder holds
    // no lines. Each is named in a message and nothing is read.
    void notARegularFileIsRefused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("pipe") << "pipe";
        QTest::newRow("folder") << "folder";
    }
    // The Import press run with no one at the window: the window is set up
    // from a language and field names, its dialogs answer with the two
    // files, its messages go to the handler, and the seams installed before
    // are back afterwards; the Orvane folder it makes is not in Documents.
    void unattended_data()
    {
        // Data for `unattended`. The test that `notARegularFileIsRefused_data` provides data for
        // is defined further down.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("problem");
        QTest::addColumn<bool>("imported");
        QTest::addColumn<QStringList>("rows"); // codes' language and flags, then the words
        QTest::newRow("word and meaning only")
            << "Hebrew" << QStringList{} << QByteArray("shalom\tpeace\n") << "" << true
            << QStringList{"Hebrew|0|0|0", "999||0|shalom|peace"};
        QTest::newRow("three fields")
            << "Romance" << QStringList{"frequency", "type", "chapter"}
            << QByteArray("2\tV\t40\tamar\tto love\n") << "" << true
            << QStringList{"Romance|1|1|1", "2|V|40|amar|to love"};
        QTest::newRow("every field")
            << "Greek" << UnattendedImport::fieldNames()
            << QByteArray("3\tN\t7\tlogos\tword\t3056\t\t\t4\t5\t1\n") << "" << true
            << QStringList{"Greek|1|1|1", "3|N|7|logos|word"};
        // Chapter "x" is not a number, so the run fails. The preferences row is already written,
        // with only the chapter search flag set.
        QTest::newRow("a line stops it")
            << "Greek" << QStringList{"chapter"} << QByteArray("x\tlogos\tword\n") << "" << false
            << QStringList{"Greek|1|0|0"};
        // A problem found by `setUp` means `run` is never called, no message is sent and no
        // database file is made.
        QTest::newRow("unknown language")
            << "Latin" << QStringList{} << QByteArray("verbum\tword\n")
            << "Unknown language: Latin" << false << QStringList{};
        QTest::newRow("unknown field")
            << "Greek" << QStringList{"chapter", "colour"} << QByteArray("logos\tword\n")
            << "Unknown field: colour" << false << QStringList{};
    }
    void unattended()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, fields);
        QFETCH(QByteArray, text);
        QFETCH(QString, problem);
        QFETCH(bool, imported);
        QFETCH(QStringList, rows);
        // With no window open, the check after the block shows the unattended import does not
        // leave one behind.
        delete window;
        const QString textFile = writeText(text);
        const QString database = scripted->root.filePath("made.sqlite");
        QStringList messages;
        {
            UnattendedImport import(textFile, database,
                                    [&messages](const QString &message) { messages << message; });
            // `setUp` returns an empty string on success, or the problem text.
            QCOMPARE(import.setUp(language, fields), problem);
            if (problem.isEmpty())
                QCOMPARE(import.run(), imported);
        }
        QVERIFY(!wndImport::existing());
        QCOMPARE(scripted->shown, QStringList());
        // The Documents folder seen by the platform is back to the scripted one. Any folder the
        // import switched to during the run was undone.
        QCOMPARE(platform::folders().path(platform::Folder::Documents), scripted->documents);
        QVERIFY(!QFileInfo::exists(orvane));
        if (!problem.isEmpty()) {
            QVERIFY(messages.isEmpty());
            QVERIFY(!QFileInfo::exists(database));
            return;
        }
        QCOMPARE(messages.first(), kNotice);
        // The last message is the summary only when the run succeeded. Otherwise it is the failure
        // text.
        QCOMPARE(messages.last().startsWith("Entered "), imported);
        // Codes columns here are in the order chapter, type, frequency, which differs from the
        // window tests, and the expected rows follow this order.
        QCOMPARE(fixture::rowsAsText(database, "SELECT dbLanguageName, dbSearchChapter, "
                                               "dbSearchType, dbSearchFrequency FROM codes")
                     + fixture::rowsAsText(database, "SELECT dbChapter, dbType, dbFrequency, "
                                                     "dbWord, dbMeaning FROM flash"),
                 rows);
    }

    void notARegularFileIsRefused()
    {
        QFETCH(QString, kind);
        const QString item = scripted->root.filePath("words.txt");
        if (kind == "pipe")
            QVERIFY(::mkfifo(QFile::encodeName(item).constData(), 0600) == 0);
        else
            QVERIFY(QDir().mkpath(item));
        const QString database = scripted->root.filePath("target.sqlite");
        scripted->chosenFiles << database << item;
        window->btnImport_Action();
        QCOMPARE(scripted->shown,
                 (QStringList{kNotice,
                              "Only a text file can be imported, and this is not a regular file:\r"
                                  + item,
                              kFailed}));
        // The database was made before the text file was checked, but no word reached it.
        QVERIFY(fixture::select(database, "SELECT * FROM flash").isEmpty());
    }

    void unwritablePlaces()
    {
        const QString regularFile = writeText("x", "plain.txt");
        // A regular file is used as if it were a folder, so no database can be created inside it.
        scripted->chosenFiles << regularFile + "/new.sqlite";
        window->btnImport_Action();
        QCOMPARE(scripted->shown,
                 QStringList{"Unable to create a new database (unable to open database file)"});

        scripted->shown.clear();
        // Documents now names a regular file, so the subfolder cannot be made and the press stops
        // before any dialog. The single dialog call counted is the one from the first press.
        scripted->documents = regularFile;
        window->btnImport_Action();
        QCOMPARE(scripted->shown, QStringList{"Unable to create the subfolder Orvane."});
        QCOMPARE(scripted->dialogCalls.size(), 1);
    }

    void openDatabaseStaysAndCanBeImportedInto()
    {
        const QString open = scripted->root.filePath("open.sqlite");
        QVERIFY(fixture::createDatabase(open, {{.word = "logos"}, {.word = "kai"}}));
        // The main connection is open on the same file that the second import targets.
        globals::db = QSqlDatabase::addDatabase("QSQLITE", "main-connection");
        globals::db.setDatabaseName(open);
        QVERIFY(globals::db.open());
        QCOMPARE(fixture::select(globals::db, "SELECT dbWord FROM flash").size(), 2);
        // The import's own connections must all be gone afterwards, so the list is taken now for
        // comparison.
        const QStringList connections = QSqlDatabase::connectionNames();
        tickOnly({});

        importInto(scripted->root.filePath("other.sqlite"), "de\tbut\n");
        // Importing into the open file adds words after the existing sequence numbers, so "de" and
        // "te" become 3 and 4.
        importInto(open, "de\tbut\nte\tand\n");
        QCOMPARE(scripted->shown.filter("Entered").size(), 2);
        QCOMPARE(QSqlDatabase::connectionNames(), connections);
        QVERIFY(globals::db.isOpen());
        QCOMPARE(globals::db.connectionName(), QString("main-connection"));
        // The import adds its words and a second preferences row.
        QCOMPARE(fixture::rowsAsText(open, "SELECT dbSequence, dbWord FROM flash"),
                 (QStringList{"1|logos", "2|kai", "3|de", "4|te"}));
        QCOMPARE(fixture::select(globals::db, "SELECT dbLanguageName FROM codes").size(), 2);
        QCOMPARE(fixture::select(globals::db, "SELECT dbWord FROM flash").size(), 4);

        globals::db.close();
        globals::db = QSqlDatabase();
        // Removed only after the handle is reset, so no copy of the connection is still in use.
        QSqlDatabase::removeDatabase("main-connection");
    }

    void fileMenuShowsTheWindowModally()
    {
        delete window;
        wndLexorunda *main = wndLexorunda::createWithoutOpening();
        // Pending changes and a random order that opening the import window must not touch or ask
        // about.
        globals::bolDirty = true;
        globals::arrRandom = {7, 3};
        QString shownLanguage;
        scripted->modalHandlers << [&shownLanguage](QDialog *dialog) {
            auto *import = qobject_cast<wndImport *>(dialog);
            shownLanguage = import->popName->currentText();
            import->PushButton1_Action();
            return int(QDialog::Rejected);
        };
        // Choosing the menu item shows the window modally, and the handler above answers it.
        QVERIFY(platform::MenuDispatch::instance().choose(n::mImporttextfile));
        QCOMPARE(scripted->modalShown, QStringList{"wndImport"});
        QCOMPARE(shownLanguage, QString("Greek"));
        QCOMPARE(scripted->questionsAsked, 0);
        QVERIFY(globals::bolDirty);
        QCOMPARE(globals::arrRandom, (QList<qint64>{7, 3}));
        session::flushDeletes();
        QVERIFY(!wndImport::existing());

        // The pending flag is cleared before the main window is deleted.
        globals::bolDirty = false;
        delete main;
        window = wndImport::instance(); // for cleanup
    }

    void keysAndClose()
    {
        window->show();
        window->raise();
        window->activateWindow();
        // Escape does not close this window.
        QTest::keyClick(window, Qt::Key_Escape);
        QVERIFY(window->isVisible());
        // Return presses the default Import button. No file is queued, so its save dialog is
        // cancelled.
        QTest::keyClick(window, Qt::Key_Return);
        QCOMPARE(scripted->dialogCalls.size(), 1); // Import ran and its save dialog was cancelled
        QVERIFY(window->isVisible());

        // This button closes the window, which is deleted on the next flush of deferred deletions.
        QTest::mouseClick(window->PushButton1, Qt::LeftButton);
        session::flushDeletes();
        QVERIFY(!wndImport::existing());
        // A new instance comes with its full language list of six entries.
        window = wndImport::instance(); // a fresh window for cleanup
        QCOMPARE(window->popName->count(), 6);
    }
};

LEXORUNDA_TEST_MAIN(TestImport)
#include "tst_import.moc"

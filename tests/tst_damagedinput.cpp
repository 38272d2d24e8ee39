// Damaged input meets the program: import files, settings files and
// databases that are cut short, binary, oddly encoded or unusable. Each gives
// a clear message (or, where the program has none, behaves as documented)
// and loses nothing: the database and the files stay as they were, and
// pending changes stay pending.
#include "app/globals.h"
#include "app/menunames.h"
#include "app/settingsfile.h"
#include "app/textutil.h"
#include "drill/opening.h"
#include "preferences/savedcriteria.h"
#include "drill/wndLexorunda.h"
#include "platform/menudispatch.h"
#include "platform/doubles/scripted.h"
#include "support/files.h"
#include "support/fixture.h"
#include "support/session.h"
#include "support/testmain.h"
#include "vocabulary/wndImport.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSqlQuery>

using namespace globals;

namespace n = menunames;

namespace {

const QString kNotice = QStringLiteral("Locate the text file to import in the next window.");
const QString kImportFailed = QStringLiteral(
    "There was an error importing the data. Sorry I can't be more specific than that.");
const QString kSaveQuestion =
    QStringLiteral("Do you want to save the changes that have been made to the database?");

// Every row of flash, every column as text, in sequence order.
QStringList flashRows(const QString &path)
{
    return fixture::rowsAsText(path, "SELECT * FROM flash ORDER BY dbSequence");
}

QString integrity(const QString &path)
{
    return fixture::select(path, "PRAGMA integrity_check").value(0).value(0).toString();
}

// A settings file as the program writes it, for these twelve values.
QByteArray settingsText(const QStringList &values, const QByteArray &lineEnd = "\r")
{
    settings::Values v;
    v.top = values[0].toLongLong();
    v.left = values[1].toLongLong();
    v.database = values[2];
    v.dataPath = values[3];
    v.keys = values.mid(4);
    QByteArray text = settings::fileText(v);
    // Top is written as a number: a value beyond the integers goes in by hand.
    text.replace("<string>" + QByteArray::number(v.top) + "</string>",
                 "<string>" + values[0].toUtf8() + "</string>");
    return text.replace("\r", lineEnd);
}

} // namespace

class TestDamagedInput : public QObject {
    Q_OBJECT
    std::unique_ptr<platform::Scripted> scripted;
    wndLexorunda *w = nullptr;

    QString dataFile(const QString &name) { return scripted->root.filePath("data/" + name); }
    // The folder of the test's databases, standing for "<folder>" in a table.
    QString dataFolder()
    {
        return QDir::toNativeSeparators(scripted->root.filePath("data")) + QDir::separator();
    }
    static QStringList goodSettings()
    {
        return {"75", "120", "words.sqlite", "<folder>", "1", "2", "3", "4", "K", "J", "P", "L"};
    }

    // The drill with words.sqlite open and one word graded right.
    void startWithOnePendingChange()
    {
        QVERIFY(files::write(settings::filePath(),
                         settingsText(goodSettings()).replace("<folder>", dataFolder().toUtf8())));
        w->openWindow();
        QVERIFY(bolFlashOpen);
        session::gradeFirstRight(w);
        QVERIFY(bolDirty);
        scripted->shown.clear();
        scripted->modalShown.clear();
    }

private slots:
    void init()
    {
        scripted = std::make_unique<platform::Scripted>();
        scripted->installedFonts = {"Times New Roman", "Verdana"};
        QVERIFY(fixture::createDatabase(dataFile("words.sqlite"),
                                        {{.word = "logos"}, {.word = "kai", .meaning = "and"}}));
        w = session::freshWindow();
        opening::busyTimeoutMs = 50;
    }

    void cleanup()
    {
        opening::close();
        bolFlashOpen = false;
        w->clearChanges();
        delete wndImport::existing();
        scripted.reset();
    }

    // --- Import files, imported into a database that holds two words: the
    // words already there stay as they were.

    void importFile_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("allFields");  // all nine optional fields, else word and meaning only
        QTest::addColumn<QStringList>("messages"); // after the notice
        QTest::addColumn<QStringList>("added");    // dbWord|length(dbMeaning) of the new rows

        const QByteArray mb(1 << 20, 'm');
        QTest::newRow("binary")
            << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\x01\0", 20) << false
            << QStringList{"There is an error in line 1. The line is not valid UTF-8 text.",
                           kImportFailed}
            << QStringList{};
        QTest::newRow("empty")
            << QByteArray() << false
            << QStringList{"There is an error in line 1. The WORD was not specified.", kImportFailed}
            << QStringList{};
        QTest::newRow("a line of 1 MB")
            << "de\tbut\nlong\t" + mb + "\nte\tand\n" << false
            << QStringList{"Entered 3 words! \rLongest word: 4\rLongest meaning: 1048576\r"
                           "Longest principal parts: 0",
                           "Your longest meaning must be 128 or less characters. Your longest "
                           "was 1048576 (line 2)."}
            << QStringList{"de|3", "long|1048576", "te|3"};
        QTest::newRow("invalid UTF-8")
            << QByteArray("de\tbut\ncaf\xc3\tcoffee\nte\tand\n") << false
            << QStringList{"There is an error in line 2. The line is not valid UTF-8 text.",
                           kImportFailed}
            << QStringList{"de|3"};
        QTest::newRow("a NUL byte")
            << QByteArray("de\tbut\nd\0e\tbut\nte\tand\n", 22) << false
            << QStringList{"There is an error in line 2. The line is not valid UTF-8 text.",
                           kImportFailed}
            << QStringList{"de|3"};
        QTest::newRow("only tabs")
            << QByteArray("\t\t\t\t\t\t\t\t\t\t\n") << true
            << QStringList{"There is an error in line 1. The CHAPTER was not properly specified.",
                           kImportFailed}
            << QStringList{};
        QTest::newRow("twelve and more fields")
            << QByteArray("1\tN\t5\tde\tbut\t7\t\t\t4\t5\t1\textra\n"
                          "2\tV\t6\tte\tand\t8\t\t\t4\t5\t1\tone\ttwo\tthree\n")
            << true
            << QStringList{"Entered 2 words! \rLongest word: 2\rLongest meaning: 3\r"
                           "Longest principal parts: 0"}
            << QStringList{"de|3", "te|3"};
    }
    void importFile()
    {
        QFETCH(QByteArray, text);
        QFETCH(bool, allFields);
        QFETCH(QStringList, messages);
        QFETCH(QStringList, added);
        const QString database = dataFile("words.sqlite");
        const QStringList before = flashRows(database);
        const QString textFile = dataFile("damaged.txt");
        QVERIFY(files::write(textFile, text));

        wndImport *window = wndImport::instance();
        for (QCheckBox *box : window->findChildren<QCheckBox *>())
            box->setChecked(allFields);
        scripted->chosenFiles << database << textFile;
        window->btnImport_Action();

        QCOMPARE(scripted->shown, QStringList{kNotice} + messages);
        const QStringList after = flashRows(database);
        QCOMPARE(after.mid(0, before.size()), before);
        QStringList newRows;
        for (const QVariantList &row :
             fixture::select(database, "SELECT dbWord, length(dbMeaning) FROM flash "
                                       "WHERE dbSequence > 2 ORDER BY dbSequence"))
            newRows << row[0].toString() + "|" + row[1].toString();
        QCOMPARE(newRows, added);
        QCOMPARE(integrity(database), QStringLiteral("ok"));
        QCOMPARE(files::read(textFile), text);
    }

    // --- Settings files at the start of a session. The reader has no
    // message of its own: a value it cannot use reads as its default. The
    // file stays as it is until the program ends, and is then written whole
    // with what was read.

    void settingsFile_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QPoint>("placed");
        QTest::addColumn<bool>("opened"); // the stored database opened
        QTest::addColumn<QStringList>("read"); // the first values as read (all twelve, or Top and Left)

        const QStringList good = goodSettings();
        const QByteArray whole = settingsText(good);
        QTest::newRow("truncated in the keys")
            << whole.left(whole.indexOf("<term>Mix words")) << QPoint(120, 75) << true
            << QStringList(good.mid(0, 5) + QStringList(7, QString()));
        QTest::newRow("truncated in the database line")
            << whole.left(whole.indexOf("words.sqlite") + 5) << QPoint(120, 75) << false
            << QStringList{"75", "120", "XXX", "XXX"} + QStringList(8, QString());
        QByteArray binary;
        for (int i = 0; i < 4096; ++i)
            binary += char((i * 7919 + 13) % 251);
        QTest::newRow("binary") << binary << QPoint(20, 60) << false << QStringList{"60", "20"};
        QTest::newRow("LF line ends only")
            << settingsText(good, "\n") << QPoint(120, 75) << true << good;
        QStringList huge = good;
        huge[0] = "1000000000000000000000000000000";
        QTest::newRow("a Top of 10^30") << settingsText(huge) << QPoint(10, 50) << true << good;
    }
    void settingsFile()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QPoint, placed);
        QFETCH(bool, opened);
        QFETCH(QStringList, read);
        bytes.replace("<folder>", dataFolder().toUtf8());
        read.replaceInStrings("<folder>", dataFolder());
        QVERIFY(files::write(settings::filePath(), bytes));
        w->move(400, 300);

        w->openWindow(); // a stored database that is not found is located: cancelled here

        QCOMPARE(scripted->shown, QStringList{});
        QCOMPARE(scripted->dialogCalls.size(), opened ? 0 : 1);
        QCOMPARE(bolFlashOpen, opened);
        QCOMPARE(w->pos(), placed);
        QCOMPARE(files::read(settings::filePath()), bytes);

        // Quit writes the file whole again, with every value as it was read
        // and the window's position.
        w->move(333, 222);
        QVERIFY(platform::MenuDispatch::instance().choose(n::mQuit));
        QCOMPARE(scripted->shown, QStringList{});
        const QByteArray written = files::read(settings::filePath());
        QCOMPARE(text::splitLines(written).size(), 30);
        QVERIFY(written.endsWith("</plist>\r"));
        read[0] = "222";
        read[1] = "333";
        QCOMPARE(files::settingsValues(written).mid(0, read.size()), read);
    }

    // --- Databases. Opening one that cannot be used reports why and
    // changes nothing in its file.

    void openDatabase_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QStringList>("messages");
        const QString noFlash =
            QStringLiteral("Unable to connect to the database.\r(no such table: flash)");
        QTest::newRow("empty file") << "empty" << QStringList{noFlash};
        QTest::newRow("text file")
            << "text"
            << QStringList{"Unable to connect to the database.\r(file is not a database)"};
        QTest::newRow("SQLite file without the tables") << "no tables" << QStringList{noFlash};
        QTest::newRow("codes without a row")
            << "no codes row"
            << QStringList{opening::kDefaultQuestion, savedcriteria::noPreferencesMessage()};
        QTest::newRow("locked")
            << "locked" << QStringList{"Unable to connect to the database.\r(database is locked)"};
        // Each column the program reads is checked.
        QTest::newRow("flash without dbChapter")
            << "ALTER TABLE flash DROP COLUMN dbChapter"
            << QStringList{"Unable to connect to the database.\r(The table flash of this "
                           "database lacks the column dbChapter.)"};
        QTest::newRow("flash with two columns renamed")
            << "ALTER TABLE flash RENAME COLUMN dbWord TO word;"
               "ALTER TABLE flash RENAME COLUMN dbMeaning TO meaning"
            << QStringList{"Unable to connect to the database.\r(The table flash of this "
                           "database lacks the columns dbWord, dbMeaning.)"};
        QTest::newRow("codes without its last column")
            << "ALTER TABLE codes DROP COLUMN dbSizeOfParts"
            << QStringList{"Unable to connect to the database.\r(The table codes of this "
                           "database lacks the column dbSizeOfParts.)"};
    }
    void openDatabase()
    {
        QFETCH(QString, damage);
        QFETCH(QStringList, messages);
        const QString path = dataFile("damaged.sqlite");
        QSqlDatabase other;
        if (damage == "empty") {
            QVERIFY(files::write(path, QByteArray()));
        } else if (damage == "text") {
            QVERIFY(files::write(path, "logos\tword\r\nkai\tand\r\n"));
        } else if (damage == "no tables") {
            other = fixture::open(path);
            QVERIFY(QSqlQuery(other).exec("CREATE TABLE notes (line TEXT)"));
            fixture::close(other);
        } else {
            QVERIFY(fixture::createDatabase(path, {{.word = "logos"}}, {}, damage != "no codes row"));
            if (damage.startsWith("ALTER")) {
                other = fixture::open(path);
                for (const QString &statement : damage.split(';'))
                    QVERIFY(QSqlQuery(other).exec(statement));
                fixture::close(other);
            }
        }
        if (damage == "locked") {
            other = fixture::open(path);
            QVERIFY(QSqlQuery(other).exec("BEGIN EXCLUSIVE"));
        }
        const QByteArray before = files::read(path);
        scripted->chosenFiles << path;

        w->fileOpenDatabase();

        QCOMPARE(scripted->shown, messages);
        QVERIFY(!w->bbGet->isEnabled());
        QVERIFY(scripted->modalShown.isEmpty()); // no words were counted
        if (other.isValid()) {
            QVERIFY(QSqlQuery(other).exec("ROLLBACK"));
            fixture::close(other);
        }
        opening::close();
        QCOMPARE(files::read(path), before);
    }

    // Saving pending changes into a database that cannot be written reports
    // why, writes nothing and keeps the changes pending; once the lock is
    // gone they are saved.
    void saveChanges_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("reason");
        // The engine's own words, without the driver's text run on.
        QTest::newRow("locked") << "locked" << "database is locked";
        QTest::newRow("read-only") << "read-only" << "attempt to write a readonly database";
        QTest::newRow("deleted while open") << "deleted" << "attempt to write a readonly database";
    }
    void saveChanges()
    {
        QFETCH(QString, damage);
        QFETCH(QString, reason);
        const QString path = dataFile("words.sqlite");
        if (damage == "read-only") {
            // A write version above 2 in the file's header: the engine reads
            // the file but refuses to write it.
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite) && file.seek(18) && file.putChar(3));
        }
        const QStringList before = flashRows(path);
        startWithOnePendingChange();
        QSqlDatabase other;
        if (damage == "locked") {
            other = fixture::open(path);
            QVERIFY(QSqlQuery(other).exec("BEGIN EXCLUSIVE"));
        } else if (damage == "deleted") {
            QVERIFY(QFile::remove(path));
        }
        const QByteArray bytes = files::read(path);
        scripted->answers << platform::Answer::Action;

        QVERIFY(platform::MenuDispatch::instance().choose(n::mSavechanges));

        QCOMPARE(scripted->shown,
                 (QStringList{kSaveQuestion,
                              "Unable to save your changes to the database.\r\r(" + reason
                                  + ")\r\rNothing was written, and your changes are still "
                                    "waiting to be saved."}));
        QVERIFY(bolDirty);
        QCOMPARE(intSavePointer, 1);
        QCOMPARE(files::read(path), bytes);
        if (damage == "deleted")
            return;
        if (other.isValid()) {
            QVERIFY(QSqlQuery(other).exec("ROLLBACK"));
            fixture::close(other);
        }
        QCOMPARE(flashRows(path), before);
        if (damage != "locked")
            return;
        scripted->answers << platform::Answer::Action;
        QVERIFY(platform::MenuDispatch::instance().choose(n::mSavechanges));
        QVERIFY(!bolDirty);
        QCOMPARE(fixture::select(path, "SELECT dbCounter FROM flash ORDER BY dbSequence"),
                 (QList<QVariantList>{{5}, {4}}));
        QCOMPARE(integrity(path), QStringLiteral("ok"));
    }
};

LEXORUNDA_TEST_MAIN(TestDamagedInput)
#include "tst_damagedinput.moc"

// Opening a vocabulary database: the stored database, the start folders, the
// chosen file's name and folder, and connecting only to a real vocabulary
// database.
#include "app/globals.h"
#include "drill/grading.h"
#include "drill/opening.h"
#include "platform/errors.h"
#include "platform/doubles/scripted.h"
#include "support/fixture.h"
#include "support/testmain.h"

#include <QDir>
#include <QFile>
#include <QSqlQuery>

using namespace globals;

class TestOpen : public QObject {
    Q_OBJECT
    std::unique_ptr<platform::Scripted> scripted;

    // Builds a path inside the scripted platform's root folder, where each test puts its files.
    QString inRoot(const QString &name) { return scripted->root.filePath(name); }

private slots:
    // A fresh Scripted for each test, so its folders and recorded state do not carry over.
    void init() { scripted = std::make_unique<platform::Scripted>(); }

    void cleanup()
    {
        // Closes the app's database connection before the scripted platform is dropped, so each
        // test starts unconnected.
        opening::close();
        scripted.reset();
    }

    void storedFile_data()
    {
        QTest::addColumn<QString>("folder"); // "<root>" stands for the test's folder
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("found");
        QTest::newRow("folder with separator") << "<root>/data/" << "words.sqlite" << true;
        QTest::newRow("folder without separator") << "<root>/data" << "words.sqlite" << true;
        // XXX is the folder of the not-set case; like a relative folder, it finds nothing even
        // though the file exists.
        QTest::newRow("not set") << "XXX" << "words.sqlite" << false;
        QTest::newRow("relative folder") << "data/" << "words.sqlite" << false;
        QTest::newRow("missing file") << "<root>/data/" << "other.sqlite" << false;
        QTest::newRow("missing folder") << "<root>/gone/" << "words.sqlite" << false;
        // A name that exists but is a folder does not count, nor does an empty name.
        QTest::newRow("a folder, not a file") << "<root>/" << "data" << false;
        QTest::newRow("empty name") << "<root>/data/" << "" << false;
    }
    void storedFile()
    {
        QFETCH(QString, folder);
        QFETCH(QString, name);
        QFETCH(bool, found);
        QVERIFY(fixture::createDatabase(inRoot("data/words.sqlite")));
        folder.replace("<root>", scripted->root.path());
        // Only the real words.sqlite under data is ever expected back; every other row expects an
        // empty string.
        QCOMPARE(opening::storedFile(folder, name),
                 found ? inRoot("data/words.sqlite") : QString());
    }

    void startFolder()
    {
        // startFolder makes the named folder under the documents folder and returns its path; a
        // second call finds it there and returns the same path.
        const QString made = QDir(scripted->documents).filePath("Orvane");
        QCOMPARE(opening::startFolder("Orvane"), made);
        QVERIFY(QFileInfo(made).isDir());
        QCOMPARE(opening::startFolder("Orvane"), made); // exists already

        // A regular file in its place: the desktop serves.
        QFile blocker(QDir(scripted->documents).filePath("Lexorunda"));
        // An empty regular file named Lexorunda takes the place where that folder would be made.
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QCOMPARE(opening::startFolder("Lexorunda"), scripted->desktop);

        // With no documents folder, startFolder throws MissingObjectError instead of returning a
        // path.
        scripted->documents.clear();
        QVERIFY_THROWS_EXCEPTION(platform::MissingObjectError, opening::startFolder("Orvane"));
    }

    void split_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("folder");
        QTest::newRow("plain") << "/home/ann/Documents/Greek.sqlite" << "Greek.sqlite"
                               << QDir::toNativeSeparators("/home/ann/Documents/");
        // The name also appears inside the folder; the split must still fall after the last
        // separator.
        QTest::newRow("name also in the folder")
            << "/a/Greek.sqlite/b/Greek.sqlite" << "Greek.sqlite"
            << QDir::toNativeSeparators("/a/Greek.sqlite/b/");
        QTest::newRow("blanks and quotes") << "/x y/it's.sqlite" << "it's.sqlite"
                                           << QDir::toNativeSeparators("/x y/");
    }
    void split()
    {
        QFETCH(QString, path);
        QFETCH(QString, name);
        QFETCH(QString, folder);
        const opening::Chosen chosen = opening::split(path);
        QCOMPARE(chosen.name, name);
        QCOMPARE(chosen.folder, folder);
        // Folder and name joined give back the native form of the whole path, so the folder keeps
        // its trailing separator.
        QCOMPARE(chosen.folder + chosen.name, QDir::toNativeSeparators(path));
    }

    void connectsToAVocabularyDatabase()
    {
        // A name that a URI would otherwise misread.
        const QString path = inRoot("a #1 ?x %20.sqlite");
        QVERIFY(fixture::createDatabase(path));
        QString message;
        QVERIFY(opening::connect(path, &message));
        QVERIFY(db.isOpen());
        QCOMPARE(db.connectionName(), opening::kConnectionName);
        // The connected file is the one created, compared by canonical path, and its flash table
        // holds the word logos.
        QCOMPARE(grading::databaseFile(db), QFileInfo(path).canonicalFilePath());
        QSqlQuery words(db);
        QVERIFY(words.exec("SELECT dbWord FROM flash"));
        QVERIFY(words.next());
        QCOMPARE(words.value(0).toString(), QStringLiteral("logos"));
    }

    // What is not a vocabulary database is refused with the engine's words,
    // and a missing file is not created.
    void refusesOtherFiles_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        // Each row names a kind of file to prepare and the exact message the database engine gives
        // when connect refuses it.
        QTest::newRow("missing") << "missing" << "unable to open database file";
        QTest::newRow("empty") << "empty" << "no such table: flash";
        QTest::newRow("text") << "text" << "file is not a database";
        QTest::newRow("another program's database") << "foreign" << "no such table: flash";
        QTest::newRow("without preferences table") << "no codes" << "no such table: codes";
        QTest::newRow("locked by another program") << "locked" << "database is locked";
    }
    void refusesOtherFiles()
    {
        QFETCH(QString, kind);
        QFETCH(QString, message);
        const QString path = inRoot("file.sqlite");
        QSqlDatabase other;
        // Opens path through the fixture and runs sql, keeping the connection in other so that an
        // exclusive transaction stays held until it is closed below.
        const auto runOn = [&](const QString &sql) {
            other = fixture::open(path);
            QSqlQuery query(other);
            QVERIFY2(query.exec(sql), qPrintable(sql));
        };
        // Opening for writing creates an empty file; the text kind also gets two tab-separated
        // lines.
        if (kind == "empty" || kind == "text") {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            if (kind == "text")
                file.write("chapter\tword\tmeaning\n1\tlogos\tword\n");
        } else if (kind == "foreign") {
            runOn("CREATE TABLE recipes (name text)");
        } else if (kind == "no codes") {
            // A flash table alone, without codes, is refused for the missing codes table.
            runOn("CREATE TABLE flash (dbSequence integer)");
        } else if (kind == "locked") {
            QVERIFY(fixture::createDatabase(path));
            runOn("BEGIN EXCLUSIVE");
        }
        const int oldTimeout = opening::busyTimeoutMs;
        // A 20 ms busy timeout makes the locked case fail quickly; the old value is restored
        // before any check, since a failing check returns from the test.
        opening::busyTimeoutMs = 20;
        QString engine;
        const bool connected = opening::connect(path, &engine);
        opening::busyTimeoutMs = oldTimeout;
        // Closing the fixture's connection ends its exclusive transaction.
        if (other.isValid())
            fixture::close(other);
        QVERIFY(!connected);
        QCOMPARE(engine, message);
        // After a refusal the app's connection object still exists but is not open.
        QVERIFY(db.isValid() && !db.isOpen());
        QCOMPARE(QFileInfo::exists(path), kind != "missing");
        // The text file's 34 bytes, 21 in the header line and 13 in the word line, show that
        // connect left it unchanged.
        if (kind == "text")
            QCOMPARE(QFileInfo(path).size(), qint64(34)); // untouched
    }

    // A new connection drops the one before, including one opened elsewhere.
    void replacesTheConnection()
    {
        QVERIFY(fixture::createDatabase(inRoot("one.sqlite")));
        QVERIFY(fixture::createDatabase(inRoot("two.sqlite"), {{.word = "kai"}}));
        // The app's connection is replaced by one the fixture opened, under the fixture's own
        // connection name.
        db = fixture::open(inRoot("one.sqlite"));
        const QString fixtureConnection = db.connectionName();
        QString message;
        QVERIFY(opening::connect(inRoot("two.sqlite"), &message));
        // Connecting removes that fixture connection entirely, not only closes it.
        QVERIFY(!QSqlDatabase::contains(fixtureConnection));
        QVERIFY(opening::connect(inRoot("one.sqlite"), &message));
        // Connecting again while already connected still leaves a single connection of that name,
        // now on one.sqlite.
        QCOMPARE(QSqlDatabase::connectionNames().count(opening::kConnectionName), 1);
        QCOMPARE(grading::databaseFile(db), QFileInfo(inRoot("one.sqlite")).canonicalFilePath());
        // failureText puts the engine's message in parentheses after a carriage return that
        // follows the kOpenFailure text.
        QCOMPARE(opening::failureText(opening::kOpenFailure, "no such table: flash"),
                 QStringLiteral("Unable to connect to the database.\r(no such table: flash)"));
    }
};

LEXORUNDA_TEST_MAIN(TestOpen)
#include "tst_open.moc"

// Two copies of the program on one database: the copy that has it open holds
// the lock file beside it, and a second copy neither opens it nor imports
// into it until the first lets go, so no save overwrites another's grading.
// A lock left by a killed copy, or one that names no owner, is taken over;
// where no lock file can be made the database opens as it always did. The
// first copy is a worker process of this test.
#include "app/globals.h"
#include "drill/opening.h"
#include "drill/wndLexorunda.h"
#include "platform/doubles/scripted.h"
#include "support/files.h"
#include "support/fixture.h"
#include "support/worker.h"
#include "vocabulary/databaselock.h"
#include "vocabulary/wndImport.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>

#include <sys/stat.h>

using namespace globals;

namespace {

const QString kOpenFailed =
    QStringLiteral("Unable to connect to the database.\r(") + DatabaseLock::kHeldElsewhere + ")";

// hold DB: opens the database as the main window does, says "open" (or
// "refused") and keeps it open until its standard input ends; then it exits
// with the database still open, as the program quits.
int work(const QStringList &args)
{
    if (args.value(0) != "hold")
        return 2;
    platform::Scripted scripted;
    QString message;
    if (!opening::connect(args.value(1), &message)) {
        worker::say("refused");
        return 1;
    }
    worker::say("open");
    QFile input;
    if (input.open(stdin, QIODevice::ReadOnly))
        input.readAll();
    return 0;
}

} // namespace

class TestDatabaseLock : public QObject {
    Q_OBJECT
    std::unique_ptr<platform::Scripted> scripted;
    wndLexorunda *w = nullptr;
    QString path;

    std::unique_ptr<QProcess> holdInWorker(const QString &database)
    {
        auto process = worker::start({"hold", database});
        if (process && !worker::waitForLine(*process, "open"))
            process.reset();
        return process;
    }

    // File > Open database on the test's database: the messages shown.
    QStringList openThroughTheMenu(const QString &database)
    {
        scripted->shown.clear();
        scripted->chosenFiles << database;
        scripted->answers << platform::Answer::Cancel; // not the default database
        w->fileOpenDatabase();
        return scripted->shown;
    }

private slots:
    void init()
    {
        scripted = std::make_unique<platform::Scripted>();
        scripted->installedFonts = {"Times New Roman"};
        path = scripted->root.filePath("words.sqlite");
        QVERIFY(fixture::createDatabase(path, {{.word = "logos"}, {.word = "kai"}}));
        w = wndLexorunda::createWithoutOpening();
        bolFlashOpen = false;
    }
    void cleanup()
    {
        opening::close();
        bolFlashOpen = false;
        delete wndImport::existing();
        scripted.reset();
    }

    // A second copy is refused by File > Open database and by the import,
    // and changes nothing; once the first copy ends, it opens the database.
    void secondCopyIsRefused()
    {
        auto first = holdInWorker(path);
        QVERIFY(first);
        QVERIFY(QFile::exists(DatabaseLock::lockFilePath(path)));
        const QByteArray before = files::read(path);

        QCOMPARE(openThroughTheMenu(path), QStringList{kOpenFailed});
        QVERIFY(!bolFlashOpen);
        QVERIFY(!db.isOpen());
        // Another name for the same file is the same database.
        QCOMPARE(openThroughTheMenu(scripted->root.filePath("./words.sqlite")),
                 QStringList{kOpenFailed});

        scripted->shown.clear();
        wndImport *import = wndImport::instance();
        scripted->chosenFiles << path;
        import->btnImport_Action();
        QCOMPARE(scripted->shown, QStringList{DatabaseLock::kHeldElsewhere});
        QCOMPARE(files::read(path), before);

        QVERIFY(worker::finishes(*first));
        QVERIFY(!QFile::exists(DatabaseLock::lockFilePath(path)));
        QVERIFY(openThroughTheMenu(path).filter("Unable").isEmpty());
        QVERIFY(bolFlashOpen);
        QVERIFY(QFile::exists(DatabaseLock::lockFilePath(path)));
    }

    // While this copy has the database open, a second copy cannot open it.
    void openDatabaseIsLockedAgainstOthers()
    {
        QString message;
        QVERIFY(opening::connect(path, &message));
        auto second = worker::start({"hold", path});
        QVERIFY(second);
        QVERIFY(worker::waitForLine(*second, "refused"));
        QVERIFY(!worker::finishes(*second));
        opening::close();
        QVERIFY(!QFile::exists(DatabaseLock::lockFilePath(path)));
    }

    // Within one copy the import may add to the database the main window
    // has open; the lock file stays until both have let go.
    void importIntoTheOpenDatabaseSharesTheLock()
    {
        QString message;
        QVERIFY(opening::connect(path, &message));
        {
            DatabaseLock importLock;
            QVERIFY(importLock.take(path, &message));
            QVERIFY(importLock.isHeld());
            opening::close();
            QVERIFY(QFile::exists(DatabaseLock::lockFilePath(path)));
        }
        QVERIFY(!QFile::exists(DatabaseLock::lockFilePath(path)));
    }

    // A lock nobody holds any more never blocks an open.
    void leftoverLockIsTakenOver_data()
    {
        QTest::addColumn<QString>("leftBy");
        QTest::newRow("a killed copy") << "killed";
        QTest::newRow("a copy that died before writing its number") << "ownerless";
    }
    void leftoverLockIsTakenOver()
    {
        QFETCH(QString, leftBy);
        const QString lockFile = DatabaseLock::lockFilePath(path);
        if (leftBy == "killed") {
            auto first = holdInWorker(path);
            QVERIFY(first);
            worker::kill(*first);
        } else {
            QVERIFY(files::write(lockFile, QByteArray()));
            QFile file(lockFile);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-60),
                                     QFileDevice::FileModificationTime));
        }
        QVERIFY(QFile::exists(lockFile));
        QVERIFY(openThroughTheMenu(path).filter("Unable").isEmpty());
        QVERIFY(bolFlashOpen);
        // It is this copy's lock now: a further copy is refused.
        auto another = worker::start({"hold", path});
        QVERIFY(another);
        QVERIFY(worker::waitForLine(*another, "refused"));
        worker::finishes(*another);
    }

    // A lock file that is no file is not another window's: the open and the
    // import say which file stops them and why, and leave it as it is.
    void lockFileThatIsNoFileIsNamed_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("an empty folder") << "folder"
                                         << "it is a folder";
        QTest::newRow("a folder with a file") << "full folder"
                                              << "it is a folder";
        QTest::newRow("a pipe") << "pipe"
                                << "it is not a regular file";
    }
    void lockFileThatIsNoFileIsNamed()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        const QString lockFile = DatabaseLock::lockFilePath(path);
        if (kind == "pipe")
            QCOMPARE(::mkfifo(QFile::encodeName(lockFile).constData(), 0600), 0);
        else
            QVERIFY(QDir().mkpath(lockFile));
        if (kind == "full folder")
            QVERIFY(files::write(lockFile + "/inside", "x"));
        const QString expected = "The lock file " + QDir::toNativeSeparators(lockFile)
                                 + " could not be taken: " + reason + ".";
        QCOMPARE(openThroughTheMenu(path),
                 QStringList{"Unable to connect to the database.\r(" + expected + ")"});
        QVERIFY(!bolFlashOpen);

        scripted->shown.clear();
        wndImport *import = wndImport::instance();
        scripted->chosenFiles << path;
        import->btnImport_Action();
        QCOMPARE(scripted->shown, QStringList{expected});

        QString message;
        DatabaseLock lock;
        QVERIFY(!lock.take(path, &message));
        QCOMPARE(message, expected);
        QVERIFY(QFileInfo(lockFile).exists() && !QFileInfo(lockFile).isFile());
    }

    // A database whose lock file cannot be made (here its name would grow
    // too long for the file system) opens as it always did.
    void withoutALockFileTheDatabaseStillOpens()
    {
        const QString longName = scripted->root.filePath(QString(248, 'w') + ".sqlite");
        QVERIFY(QFile::copy(path, longName));
        QVERIFY(openThroughTheMenu(longName).filter("Unable").isEmpty());
        QVERIFY(bolFlashOpen);
        QVERIFY(!QFile::exists(DatabaseLock::lockFilePath(longName)));
    }
};

LEXORUNDA_TEST_MAIN_WITH_WORKER(TestDatabaseLock, work)
#include "tst_databaselock.moc"

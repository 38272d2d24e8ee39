// The benchmark program (lexorunda-bench) run as a user runs it: it refuses
// what the program itself refuses, and loses nothing doing so.
#include "support/files.h"
#include "support/fixture.h"
#include "support/testmain.h"
#include "vocabulary/databaselock.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/stat.h>

namespace {

struct Run {
    bool finished = false;
    int status = -1;
    QString errors;
};

// Runs lexorunda-bench with the arguments. A run that never ends is killed
// (a safety net, so that a hang fails the test instead of stopping it).
Run runBench(const QStringList &args)
{
    QProcess process;
    process.start(QStringLiteral(LEXORUNDA_BENCH), args);
    Run run;
    run.finished = process.waitForFinished(120000);
    if (!run.finished) {
        process.kill();
        process.waitForFinished();
    }
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.errors = QString::fromUtf8(process.readAllStandardError());
    return run;
}

} // namespace

class TestBenchProgram : public QObject {
    Q_OBJECT

private slots:
    // The import's OUT database is deleted only once its lock is taken: one
    // that another copy has open stays as it was.
    void importLeavesADatabaseInUse()
    {
        QTemporaryDir dir;
        const QString out = dir.filePath("out.sqlite");
        const QString text = dir.filePath("words.txt");
        QVERIFY(fixture::createDatabase(out, {{.word = "logos"}}));
        QVERIFY(files::write(text, "1\tN\t5\tkai\tand\tp\ts\t4\t3\t1\n"));
        const QByteArray before = files::read(out);
        DatabaseLock held; // this test is the copy that has it open
        QString message;
        QVERIFY(held.take(out, &message) && held.isHeld());

        const Run run = runBench({"import", text, out});
        QVERIFY(run.finished);
        QCOMPARE(run.status, 1);
        QVERIFY2(run.errors.contains(DatabaseLock::kHeldElsewhere), qPrintable(run.errors));
        QCOMPARE(files::read(out), before);

        // Once it is given up, the import replaces the database.
        held.release();
        const Run again = runBench({"import", text, out});
        QVERIFY2(again.status == 0, qPrintable(again.errors));
        QVERIFY(files::read(out) != before);
    }

    // A path that is not a regular file is no database: refused at once,
    // never read (a pipe would be waited on for ever).
    void pipeIsNoDatabase_data()
    {
        QTest::addColumn<QStringList>("args"); // "@" is the pipe
        QTest::newRow("open") << QStringList{"open", "@"};
        QTest::newRow("select") << QStringList{"select", "@"};
    }
    void pipeIsNoDatabase()
    {
        QFETCH(QStringList, args);
        QTemporaryDir dir;
        const QString pipe = dir.filePath("pipe.sqlite");
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        args.replaceInStrings("@", pipe);
        const Run run = runBench(args);
        QVERIFY(run.finished);
        QCOMPARE(run.status, 1);
        QVERIFY2(run.errors.contains("no such database: " + pipe), qPrintable(run.errors));
        QVERIFY(QFileInfo(pipe).exists() && !QFileInfo(pipe).isFile());
    }
};

LEXORUNDA_TEST_MAIN(TestBenchProgram)
#include "tst_benchprogram.moc"

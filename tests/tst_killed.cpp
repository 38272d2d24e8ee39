// The program killed (SIGKILL) in the middle of an import, of a save of
// 10,000 changes and of a rewrite of the settings file. The work runs in a
// worker process of this test (its own executable, through the program's
// own code); the test kills it at several moments and then finds the
// database sound, with all of a save or none of it and never part of an
// import's rows, and the settings file the old one or the new one.
#include "app/globals.h"
#include "app/settingsfile.h"
#include "drill/grading.h"
#include "drill/wndLexorunda.h"
#include "platform/doubles/scripted.h"
#include "platform/printing.h"
#include "support/files.h"
#include "support/fixture.h"
#include "support/session.h"
#include "support/worker.h"
#include "vocabulary/schema.h"
#include "vocabulary/wndImport.h"

#include <QCheckBox>
#include <QDeadlineTimer>
#include <QSqlQuery>
#include <QThread>

using namespace globals;

namespace {

constexpr int kImportLines = 60000; // enough to spill the engine's cache into the file
constexpr int kSavedWords = 10000;

QByteArray importLine(int i)
{
    return "w" + QByteArray::number(i) + "\tmeaning of word " + QByteArray::number(i) + "\n";
}

// The two settings files the settings worker writes in turn.
settings::Values settingsValues(int which)
{
    settings::Values values;
    values.top = which == 0 ? 100 : 2345;
    values.left = which == 0 ? 200 : 678;
    values.database = which == 0 ? "first.sqlite" : "the second database, with a longer name.sqlite";
    values.dataPath = which == 0 ? "/data/" : "/home/someone/Documents/Orvane/";
    return values;
}

// --- The worker's three jobs.

// import DB TEXT [PAUSE]: imports a text file of words and meanings into the
// database through the import window, saying each message's first line; at
// the first message that begins with PAUSE it waits there to be killed.
int importWords(const QStringList &args)
{
    platform::Scripted scripted;
    const QString pause = args.value(2);
    scripted.onMessage = [&pause](const QString &text) {
        worker::say(text.section('\r', 0, 0));
        if (!pause.isEmpty() && text.startsWith(pause)) {
            worker::say("waiting");
            QThread::sleep(60);
        }
    };
    scripted.chosenFiles << args.value(0) << args.value(1);
    wndImport *window = wndImport::instance();
    for (QCheckBox *box : window->findChildren<QCheckBox *>())
        box->setChecked(false);
    window->btnImport_Action();
    delete window;
    worker::say("done");
    return 0;
}

// save DB: saves a pending change for every word of the database (its
// counter from 4 to 5, as a right answer makes it), saying "saving" just
// before.
int saveChanges(const QStringList &args)
{
    platform::Scripted scripted;
    wndLexorunda *window = session::start(args.value(0));
    for (qint64 sequence : std::as_const(arrRandom))
        grading::storeRow({sequence, 5, 1, 5});
    scripted.answers << platform::Answer::Action;
    worker::say("saving");
    const bool saved = window->fileSaveChanges();
    worker::say(saved ? "saved" : "not saved");
    session::end();
    return saved ? 0 : 1;
}

// settings FOLDER: rewrites the settings file in FOLDER with the two sets of
// values in turn, saying "writing" after the first; it stops after a while
// should nobody kill it.
int rewriteSettings(const QStringList &args)
{
    platform::Scripted scripted;
    scripted.appData = args.value(0);
    const QDeadlineTimer deadline(30000);
    for (int i = 0; !deadline.hasExpired(); ++i) {
        const settings::Values values = settingsValues(i % 2);
        pDefaultDatabase = values.database;
        pDefaultDataPath = values.dataPath;
        pKeyGetWords = "1", pKeyMixWords = "2", pKeyAutomaticMode = "3", pKeyManualMode = "4";
        pKeyIWasRight = "K", pKeyIWasWrong = "J", pKeyPreviousWord = "P", pKeyNextWord = "L";
        saveAppPreferences(values.top, values.left);
        if (i == 0)
            worker::say("writing");
    }
    return 0;
}

// print PDF: draws twenty pages of a list on a PDF canvas of PDF, saying
// "drawn" before the job ends; it then waits there to be killed.
int printPages(const QStringList &args)
{
    std::unique_ptr<platform::PageCanvas> canvas = platform::pdfCanvas(args.value(0));
    canvas->setTextFont(QStringLiteral("DejaVu Sans"));
    for (int page = 1; page <= 20; ++page) {
        for (int line = 0; line < 40; ++line)
            canvas->drawText(QString("page %1 line %2").arg(page).arg(line), 50, 54 + line * 16, 0);
        canvas->nextPage();
    }
    worker::say("drawn");
    QThread::sleep(60);
    return canvas->finish(nullptr) ? 0 : 1;
}

// staged FOLDER: writes the settings file's new text under its temporary
// name, says "staged" and waits there to be killed, before it is put in place.
int stageSettings(const QStringList &args)
{
    platform::Scripted scripted;
    scripted.appData = args.value(0);
    AppPreferencesWrite write;
    if (!write.stage(settingsValues(1)))
        return 1;
    worker::say("staged");
    QThread::sleep(60);
    return 0;
}

int work(const QStringList &args)
{
    const QString job = args.value(0);
    if (job == "import")
        return importWords(args.mid(1));
    if (job == "save")
        return saveChanges(args.mid(1));
    if (job == "settings")
        return rewriteSettings(args.mid(1));
    if (job == "print")
        return printPages(args.mid(1));
    if (job == "staged")
        return stageSettings(args.mid(1));
    return 2;
}

QString integrity(const QString &path)
{
    return fixture::select(path, "PRAGMA integrity_check").value(0).value(0).toString();
}

qint64 count(const QString &path, const QString &sql)
{
    return fixture::select(path, sql).value(0).value(0).toLongLong();
}

} // namespace

class TestKilled : public QObject {
    Q_OBJECT
    QTemporaryDir folder;
    QString savedWords; // a database of kSavedWords words, copied for each case

private slots:
    void initTestCase()
    {
        savedWords = folder.filePath("saved-words.sqlite");
        QVERIFY(fixture::createDatabase(savedWords, QList<fixture::Word>(kSavedWords)));
    }

    // The import is killed at a known point: at the notice before the text
    // file is read, or while it waits at the refusal of one row (a check on
    // the word of line 2,000 or of the last line) with the rows before it
    // written but not committed; or after a while, when it may have
    // committed. The database holds all of the lines or none.
    void import_data()
    {
        QTest::addColumn<QString>("pauseAt");   // the message the worker waits at
        QTest::addColumn<int>("refusedLine");   // the line whose row is refused; 0: none
        QTest::addColumn<int>("killAfterMs");   // after the notice, when it does not wait
        QTest::newRow("before the first line") << "Locate the text file" << 0 << 0;
        QTest::newRow("after 2,000 lines") << "Error saving a row" << 2000 << 0;
        QTest::newRow("after all lines, before their end")
            << "Error saving a row" << kImportLines << 0;
        for (int ms : {0, 10, 40, 100, 200})
            QTest::addRow("%d ms after the notice", ms) << QString() << 0 << ms;
    }
    void import()
    {
        QFETCH(QString, pauseAt);
        QFETCH(int, refusedLine);
        QFETCH(int, killAfterMs);
        const QString database = folder.filePath(QString("import-%1.sqlite").arg(QTest::currentDataTag()));
        const QString text = folder.filePath(QString("import-%1.txt").arg(QTest::currentDataTag()));
        QByteArray lines;
        for (int i = 1; i <= kImportLines; ++i)
            lines += importLine(i);
        QVERIFY(files::write(text, lines));
        if (refusedLine > 0) {
            QSqlDatabase db = fixture::open(database);
            QString flash = schema::createFlash;
            flash.replace(" );", QString(", CHECK (dbWord <> 'w%1') );").arg(refusedLine));
            QVERIFY(QSqlQuery(db).exec(flash));
            fixture::close(db);
        }
        auto process = worker::start({"import", database, text, pauseAt});
        QVERIFY(process);
        QVERIFY(worker::waitForLine(
            *process, pauseAt.isEmpty() ? "Locate the text file to import in the next window."
                                        : "waiting"));
        QThread::msleep(killAfterMs);
        worker::kill(*process);

        QCOMPARE(integrity(database), QStringLiteral("ok"));
        QCOMPARE(count(database, "SELECT count(*) FROM codes"), 1);
        const qint64 rows = count(database, "SELECT count(*) FROM flash");
        if (!pauseAt.isEmpty() || rows == 0) {
            QCOMPARE(rows, 0);
            return;
        }
        // Every line, in order, each whole.
        QCOMPARE(rows, kImportLines);
        QCOMPARE(count(database, "SELECT count(*) FROM flash WHERE dbWord = 'w' || dbSequence "
                                 "AND dbMeaning = 'meaning of word ' || dbSequence"),
                 kImportLines);
    }

    // The save of 10,000 changes is one transaction: killed while it waits
    // to commit (a reader holds the file), or at several moments after it
    // began, the database holds all of the changes or none.
    void save_data()
    {
        QTest::addColumn<bool>("readerHolds"); // kill once the save has begun writing
        QTest::addColumn<int>("killAfterMs");  // after "saving"; -1: not killed
        QTest::newRow("waiting to commit") << true << 0;
        QTest::newRow("at once") << false << 0;
        QTest::newRow("after 5 ms") << false << 5;
        QTest::newRow("after 20 ms") << false << 20;
        QTest::newRow("after 60 ms") << false << 60;
        QTest::newRow("not killed") << false << -1;
    }
    void save()
    {
        QFETCH(bool, readerHolds);
        QFETCH(int, killAfterMs);
        const QString database = folder.filePath(QString("save-%1.sqlite").arg(QTest::currentDataTag()));
        QVERIFY(QFile::copy(savedWords, database));
        QSqlDatabase reader;
        if (readerHolds) {
            reader = fixture::open(database);
            QVERIFY(QSqlQuery(reader).exec("BEGIN"));
            QCOMPARE(fixture::select(reader, "SELECT count(*) FROM flash").value(0).value(0).toInt(),
                     kSavedWords);
        }
        auto process = worker::start({"save", database});
        QVERIFY(process);
        QVERIFY(worker::waitForLine(*process, "saving"));
        if (readerHolds) {
            // The first change written puts the old pages into the journal.
            const QDeadlineTimer deadline(30000);
            while (!QFile::exists(database + "-journal") && !deadline.hasExpired())
                QThread::msleep(1);
            QVERIFY(QFile::exists(database + "-journal"));
        }
        if (killAfterMs < 0) {
            QVERIFY(worker::finishes(*process));
        } else {
            QThread::msleep(killAfterMs);
            worker::kill(*process);
        }
        if (reader.isValid()) {
            QVERIFY(QSqlQuery(reader).exec("COMMIT"));
            fixture::close(reader);
        }

        QCOMPARE(integrity(database), QStringLiteral("ok"));
        const qint64 saved = count(database, "SELECT count(*) FROM flash WHERE dbCounter = 5");
        if (killAfterMs < 0)
            QCOMPARE(saved, kSavedWords);
        else if (readerHolds)
            QCOMPARE(saved, 0);
        else
            QVERIFY2(saved == 0 || saved == kSavedWords, qPrintable(QString::number(saved)));
        QCOMPARE(count(database, "SELECT count(*) FROM flash WHERE dbCounter = 4"),
                 kSavedWords - saved);
    }

    // A process that rewrites the settings file over and over, killed at
    // any moment, leaves one of its two files whole.
    void settingsFile_data()
    {
        QTest::addColumn<int>("killAfterMs");
        for (int ms : {0, 1, 3, 10, 30})
            QTest::addRow("after %d ms", ms) << ms;
    }
    void settingsFile()
    {
        QFETCH(int, killAfterMs);
        const QString appData = folder.filePath(QString("settings-%1").arg(killAfterMs));
        auto process = worker::start({"settings", appData});
        QVERIFY(process);
        QVERIFY(worker::waitForLine(*process, "writing"));
        QThread::msleep(killAfterMs);
        worker::kill(*process);

        QFile file(QDir(appData).filePath(QLatin1String(settings::kIdentifier) + ".xml"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        QVERIFY2(bytes == settings::fileText(settingsValues(0))
                     || bytes == settings::fileText(settingsValues(1)),
                 bytes.constData());
    }

    // A print to a PDF file killed before its job ends leaves the old file
    // as it was; only the program's own temporary file stays beside it.
    void printToFile()
    {
        const QString pdf = folder.filePath("printed/list.pdf");
        QVERIFY(files::write(pdf, "the old list"));
        auto process = worker::start({"print", pdf});
        QVERIFY(process);
        QVERIFY(worker::waitForLine(*process, "drawn"));
        worker::kill(*process);
        QCOMPARE(files::read(pdf), QByteArray("the old list"));
        const QStringList left = QDir(folder.filePath("printed")).entryList(QDir::Files);
        QCOMPARE(left.size(), 2);
        QVERIFY2(left.filter(QRegularExpression("^list\\.pdf\\.lexorunda-print-\\w+$")).size() == 1,
                 qPrintable(left.join(' ')));
    }

    // Killed after the new text was written under its temporary name, the
    // program leaves that file behind; once it is two minutes old the next
    // start removes it, and nothing else: the settings file and a user's own
    // files named like it stay as they were.
    void leftoverOfAKilledWrite()
    {
        const QDir appData(folder.filePath("leftover"));
        const QString name = QLatin1String(settings::kIdentifier) + ".xml";
        const QByteArray old = settings::fileText(settingsValues(0));
        QVERIFY(files::write(appData.filePath(name), old));
        const QStringList users = {name + ".backup", "com.orvane.lexorunda.xmlbackup",
                                   name + ".old001"};
        for (const QString &file : users)
            QVERIFY(files::write(appData.filePath(file), "a user's own file"));
        auto process = worker::start({"staged", appData.path()});
        QVERIFY(process);
        QVERIFY(worker::waitForLine(*process, "staged"));
        worker::kill(*process);

        QStringList kept = users + QStringList{name};
        kept.sort();
        QStringList after = appData.entryList(QDir::Files | QDir::Hidden);
        QCOMPARE(after.size(), kept.size() + 1); // the temporary is there
        for (const QString &file : std::as_const(after)) {
            QFile f(appData.filePath(file));
            QVERIFY(f.open(QIODevice::ReadWrite));
            QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(-120),
                                  QFileDevice::FileModificationTime));
        }

        platform::Scripted scripted;
        scripted.appData = appData.path();
        getAppPreferences();
        after = appData.entryList(QDir::Files | QDir::Hidden);
        after.sort();
        QCOMPARE(after, kept);
        QCOMPARE(files::read(appData.filePath(name)), old);
        for (const QString &file : users)
            QCOMPARE(files::read(appData.filePath(file)), QByteArray("a user's own file"));
        QCOMPARE(pDefaultDatabase, settingsValues(0).database);
    }
};

LEXORUNDA_TEST_MAIN_WITH_WORKER(TestKilled, work)
#include "tst_killed.moc"

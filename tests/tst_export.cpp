// File > Export database: the line of one word, and the whole command from
// the query through the save dialog to the file and its message.
#include "app/menunames.h"
#include "app/globals.h"
#include "drill/wndLexorunda.h"
#include "platform/doubles/scripted.h"
#include "platform/menudispatch.h"
#include "support/filesizelimit.h"
#include "support/files.h"
#include "support/fixture.h"
#include "support/session.h"
#include "support/testmain.h"
#include "vocabulary/databaselock.h"
#include "vocabulary/lineexport.h"

#include <QFile>
#include <QSqlQuery>

#include <cerrno>
#include <sys/stat.h>

using namespace globals;

namespace {

const QString kSaveQuestion =
    QStringLiteral("Do you want to save the changes that have been made to the database?");

// Words whose chapters and sequence numbers disagree, with NULL and empty
// fields, a meaning with its own line-break marks, and every field of the
// last word different, so that a field out of place shows.
QList<fixture::Word> mixedWords()
{
    return {
        {.chapter = "10", .type = "V", .frequency = "7", .word = "lego", .meaning = "I say",
         .gk = "3004", .principalParts = "lego, ero", .sayWordFile = "lego1", .counter = "4",
         .difficulty = "3", .setDiffWordAuto = "1"},
        {.chapter = "9", .type = QString(), .frequency = QString(), .word = "kai",
         .meaning = "and<br />also", .gk = QString(), .principalParts = QString(),
         .sayWordFile = QString(), .counter = QString(), .difficulty = QString(),
         .setDiffWordAuto = QString()},
        {.chapter = "9", .type = "", .frequency = "12", .word = "λόγος", .meaning = "word",
         .gk = "3056", .principalParts = "", .sayWordFile = "", .counter = "6",
         .difficulty = "2", .setDiffWordAuto = "0"},
    };
}

// Their file: chapter 9 (numerically before 10) in sequence order, then 10.
const QByteArray kMixedFile = "\t\t\tkai\tand<br />also\t\t\t\t\t\n"
                              "3056\t\t12\tλόγος\tword\t\t\t6\t2\t0\n"
                              "3004\tV\t7\tlego\tI say\tlego, ero\tlego1\t4\t3\t1\n";

} // namespace

class TestExport : public QObject {
    Q_OBJECT
    std::unique_ptr<platform::Scripted> scripted;
    QString path; // the database
    QString out;  // the export file
    wndLexorunda *w = nullptr;

    void start(const QList<fixture::Word> &words)
    {
        w = session::startWith(path, words);
        QVERIFY(w);
    }

    bool exportTo(const QString &file)
    {
        scripted->chosenFiles.enqueue(file);
        return w->_mExportdatabase_Action();
    }

private slots:
    void init()
    {
        scripted = std::make_unique<platform::Scripted>();
        path = scripted->root.filePath("words.sqlite");
        out = scripted->root.filePath("exported database.txt");
    }

    void cleanup()
    {
        if (w)
            w->resetAll();
        session::end();
        scripted.reset();
    }

    // One word, one line of ten fields, whatever its values hold.
    void line_data()
    {
        QTest::addColumn<QList<QByteArray>>("fields");
        QTest::addColumn<QByteArray>("line");
        const auto ten = [](QByteArray word, QByteArray meaning) {
            return QList<QByteArray>{"1", "N", "5", word, meaning, "p", "s", "4", "3", "1"};
        };
        QTest::newRow("plain")
            << ten("logos", "word")
            << QByteArray("1\tN\t5\tlogos\tword\tp\ts\t4\t3\t1\n");
        QTest::newRow("all empty") << QList<QByteArray>(10) << QByteArray("\t\t\t\t\t\t\t\t\t\n");
        QTest::newRow("marks and quotes as stored")
            << ten("\"a\"", "one<br />two & <three>")
            << QByteArray("1\tN\t5\t\"a\"\tone<br />two & <three>\tp\ts\t4\t3\t1\n");
        QTest::newRow("CR LF")
            << ten("a", "one\r\ntwo")
            << QByteArray("1\tN\t5\ta\tone<br />two\tp\ts\t4\t3\t1\n");
        QTest::newRow("lone CR")
            << ten("a", "one\rtwo")
            << QByteArray("1\tN\t5\ta\tone<br />two\tp\ts\t4\t3\t1\n");
        QTest::newRow("lone LF")
            << ten("a", "one\ntwo")
            << QByteArray("1\tN\t5\ta\tone<br />two\tp\ts\t4\t3\t1\n");
        QTest::newRow("LF CR is two breaks")
            << ten("a", "\n\r") << QByteArray("1\tN\t5\ta\t<br /><br />\tp\ts\t4\t3\t1\n");
        QTest::newRow("CR at the end")
            << ten("a\r", "b")
            << QByteArray("1\tN\t5\ta<br />\tb\tp\ts\t4\t3\t1\n");
        QTest::newRow("tabs")
            << ten("\ta\tb\t", "c")
            << QByteArray("1\tN\t5\t a b \tc\tp\ts\t4\t3\t1\n");
        QTest::newRow("UTF-8 untouched")
            << ten("λόγος", "слово")
            << QByteArray("1\tN\t5\tλόγος\tслово\tp\ts\t4\t3\t1\n");
    }
    void line()
    {
        QFETCH(QList<QByteArray>, fields);
        QFETCH(QByteArray, line);
        std::array<QByteArrayView, 10> views;
        for (int i = 0; i < 10; ++i)
            views[i] = fields[i];
        QByteArray written = "before\n";
        lineexport::appendLine(written, views);
        QCOMPARE(written, "before\n" + line);
    }

    // The whole table in chapter and sequence order, the ten fields in theirs,
    // whatever the session selected, mixed or graded; no question is asked.
    void exportsTheTableAsStored()
    {
        start(mixedWords());
        arrRandom = {3}; // a session of one word
        session::gradeFirstRight(w);
        QVERIFY(bolDirty);
        scripted->shown.clear();
        QVERIFY(files::write(out, "an older export that is longer than the new one\n"));

        QVERIFY(exportTo(out));
        QCOMPARE(files::read(out), kMixedFile);
        QCOMPARE(scripted->shown, QStringList{"Created the export file with 3 words."});
        QCOMPARE(scripted->questionsAsked, 0);
        QCOMPARE(scripted->dialogCalls.size(), 1);
        const auto call = scripted->dialogCalls.first();
        QCOMPARE(call.kind, "save");
        QCOMPARE(call.folderOrPath, "exported database.txt");
        QCOMPARE(call.filter, "text (*.txt)");
        // The graded word is still pending, and stored as before.
        QVERIFY(bolDirty);
        QCOMPARE(fixture::rowsAsText(path, "SELECT dbCounter FROM flash WHERE dbSequence = 3"),
                 QStringList{"6"});
        QVERIFY(!scripted->shown.contains(kSaveQuestion));
    }

    // A word that the word editor stored with line breaks and a tab stays one
    // line of ten fields.
    void storedBreaksStayOnOneLine()
    {
        start({{.chapter = "2", .word = "a\tb", .meaning = "first\r\nsecond\rthird\nfourth",
                .gk = "1", .principalParts = "x\r\ny"}});
        QVERIFY(exportTo(out));
        QCOMPARE(files::read(out),
                 "1\tN\t10\ta b\tfirst<br />second<br />third<br />fourth\tx<br />y\t\t4\t5\t1\n");
    }

    void emptyTable()
    {
        start({});
        QVERIFY(exportTo(out));
        QVERIFY(QFile::exists(out));
        QCOMPARE(QFileInfo(out).size(), 0);
        QCOMPARE(scripted->shown, QStringList{"Created the export file with 0 words."});
    }

    void cancelledDialog()
    {
        start(mixedWords());
        QVERIFY(!exportTo(QString()));
        QCOMPARE(scripted->dialogCalls.size(), 1);
        QVERIFY(scripted->shown.isEmpty());
        QVERIFY(QDir(scripted->root.path()).entryList({"*.txt"}).isEmpty());
    }

    // Choosing the open database as the export file writes nothing over it.
    void notOverTheOpenDatabase()
    {
        start(mixedWords());
        const QByteArray before = files::read(path);
        QVERIFY(!exportTo(path));
        QCOMPARE(scripted->shown.size(), 1);
        QVERIFY(scripted->shown.first().startsWith("The export file cannot replace the database"));
        QCOMPARE(files::read(path), before);
        QCOMPARE(fixture::select(path, "SELECT count(*) FROM flash").value(0).value(0).toInt(),
                 3);
    }

    // The engine's words alone, before any dialog.
    void failedQuery()
    {
        start(mixedWords());
        QSqlQuery(db).exec("DROP TABLE flash");
        QVERIFY(!exportTo(out));
        QCOMPARE(scripted->shown, QStringList{"no such table: flash"});
        QVERIFY(scripted->dialogCalls.isEmpty());
        QVERIFY(!QFile::exists(out));
    }

    // Through the menu, as a user chooses it.
    void fromTheMenu()
    {
        start(mixedWords());
        w->wordsGet();
        scripted->shown.clear();
        scripted->chosenFiles.enqueue(out);
        QVERIFY(platform::MenuDispatch::instance().choose(menunames::mExportdatabase));
        QCOMPARE(files::read(out), kMixedFile);
    }

    // A file that cannot be made or written: a message naming it, the old
    // file as it was, no success message.
    void failedWrite_data()
    {
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("reason"); // the system's words
        QTest::newRow("under a regular file") << "under a file" << qt_error_string(ENOTDIR);
        QTest::newRow("folder gone") << "folder gone" << qt_error_string(ENOENT);
        QTest::newRow("full disk") << "full disk" << qt_error_string(EFBIG);
    }
    void failedWrite()
    {
        QFETCH(QString, where);
        QFETCH(QString, reason);
        QList<fixture::Word> words;
        for (int i = 0; i < 200; ++i)
            words.append({.word = QString("word%1").arg(i), .meaning = QString(40, 'm')});
        start(words);
        QString target = out;
        const QByteArray old = "the old export\n";
        QVERIFY(files::write(out, old));
        if (where == "under a file")
            target = out + "/new.txt";
        else if (where == "folder gone")
            target = scripted->root.filePath("gone/new.txt");

        bool exported = true;
        {
            std::optional<FileSizeLimit> limit;
            if (where == "full disk")
                limit.emplace(old.size() + 100);
            exported = exportTo(target);
        }
        QVERIFY(!exported);
        QCOMPARE(scripted->shown.size(), 1);
        QVERIFY2(scripted->shown.first().startsWith("Unable to write the export file "
                                                    + QDir::toNativeSeparators(target) + "."),
                 qPrintable(scripted->shown.first()));
        QVERIFY2(scripted->shown.first().endsWith("\r(" + reason + ")"),
                 qPrintable(scripted->shown.first()));
        QCOMPARE(files::read(out), old);
        QCOMPARE(QDir(scripted->root.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
    }

    // A name that is a device or a pipe is never replaced by a file: the
    // export says so and writes nothing.
    void deviceOrPipeIsNotReplaced_data()
    {
        QTest::addColumn<QString>("target"); // "pipe": a pipe in the test's folder
        QTest::newRow("device") << "/dev/full";
        QTest::newRow("pipe") << "pipe";
    }
    void deviceOrPipeIsNotReplaced()
    {
        QFETCH(QString, target);
        start(mixedWords());
        if (target == "pipe") {
            target = scripted->root.filePath("pipe.txt");
            QCOMPARE(::mkfifo(QFile::encodeName(target).constData(), 0600), 0);
        }
        const QString folder = QFileInfo(target).absolutePath();
        const QStringList before = QDir(folder).entryList(QDir::AllEntries | QDir::System);
        QVERIFY(!exportTo(target));
        QCOMPARE(scripted->shown,
                 QStringList{"Unable to write the export file " + QDir::toNativeSeparators(target)
                             + ". No file was changed.\r(Not a regular file)"});
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::System), before);
        QVERIFY(QFileInfo(target).exists() && !QFileInfo(target).isFile());
    }

    // The lock file beside the open database is the program's own: the
    // export does not write over it (its text would go with the lock).
    void lockFileOfTheOpenDatabaseIsRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("its name") << "words.sqlite.lock";
        QTest::newRow("another name for it") << "./words.sqlite.lock";
    }
    void lockFileOfTheOpenDatabaseIsRefused()
    {
        QFETCH(QString, name);
        start(mixedWords());
        // Held as the main window holds it once it opens the database.
        DatabaseLock held;
        QString message;
        QVERIFY(held.take(path, &message) && held.isHeld());
        const QString lockFile = DatabaseLock::lockFilePath(path);
        QVERIFY(QFile::exists(lockFile));
        const QByteArray lock = files::read(lockFile);
        const QString target = scripted->root.path() + "/" + name;
        QVERIFY(!exportTo(target));
        QCOMPARE(scripted->shown,
                 QStringList{"The export file cannot replace the lock file of the database that "
                             "is open: "
                             + QDir::toNativeSeparators(target)
                             + ". Nothing was written; choose another name."});
        QCOMPARE(files::read(lockFile), lock);
        held.release();
        QVERIFY(!QFile::exists(lockFile));
    }
};

LEXORUNDA_TEST_MAIN(TestExport)
#include "tst_export.moc"

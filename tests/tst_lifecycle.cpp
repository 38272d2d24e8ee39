// The start and the end of a session in the main window: the Open handler's
// steps and its "Global error" boxes, the window's position, and the
// shut-down of File > Quit and of closing the window.
#include "app/globals.h"
#include "app/menunames.h"
#include "app/settingsfile.h"
#include "drill/lifecycle.h"
#include "drill/opening.h"
#include "drill/wndLexorunda.h"
#include "platform/menudispatch.h"
#include "platform/doubles/scripted.h"
#include "support/files.h"
#include "support/fixture.h"
#include "support/pipewatch.h"
#include "support/session.h"
#include "support/testmain.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSqlQuery>

using namespace globals;

namespace n = menunames;

class TestLifecycle : public QObject {
    Q_OBJECT
    std::unique_ptr<platform::Scripted> scripted;
    wndLexorunda *w = nullptr;
    QString path;

    void writeSettings(qint64 top, qint64 left)
    {
        settings::Values values;
        values.top = top;
        values.left = left;
        values.database = QFileInfo(path).fileName();
        values.dataPath = QDir::toNativeSeparators(QFileInfo(path).absolutePath()) + QDir::separator();
        QVERIFY(files::writeSettings(values));
    }

private slots:
    void init()
    {
        scripted = std::make_unique<platform::Scripted>();
        scripted->installedFonts = {"Times New Roman"};
        path = scripted->root.filePath("data/words.sqlite");
        QVERIFY(fixture::createDatabase(path, {{.word = "logos"}, {.word = "kai"}}));
        w = session::freshWindow();
    }

    void cleanup()
    {
        opening::close();
        bolFlashOpen = false;
        w->clearChanges();
        w->hide();
        scripted.reset();
    }

    // --- the rules

    void globalErrorText_data()
    {
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing object") << lifecycle::kNilObjectHeading << "No menu";
        QTest::newRow("input/output, empty message") << lifecycle::kIOHeading << "";
    }
    void globalErrorText()
    {
        QFETCH(QString, heading);
        QFETCH(QString, message);
        const QString text = lifecycle::globalErrorText(heading, message);
        QVERIFY(text.startsWith(heading + "\r\n\r\nPlease contact "));
        QVERIFY(text.endsWith(".\r\r(" + message + ")"));
    }

    void windowPosition_data()
    {
        QTest::addColumn<qint64>("top");
        QTest::addColumn<qint64>("left");
        QTest::addColumn<QPoint>("placed");
        // Two screens side by side, the second lower down.
        QTest::newRow("on the first screen") << qint64(60) << qint64(20) << QPoint(20, 60);
        QTest::newRow("on the second screen") << qint64(500) << qint64(2000) << QPoint(2000, 500);
        QTest::newRow("title bar partly on a screen")
            << qint64(-20) << qint64(-1000) << QPoint(-1000, -20);
        QTest::newRow("above every screen") << qint64(-40) << qint64(100) << QPoint(10, 50);
        QTest::newRow("right of every screen") << qint64(300) << qint64(3500) << QPoint(10, 50);
        QTest::newRow("below the first, beside the second")
            << qint64(1100) << qint64(100) << QPoint(10, 50);
        QTest::newRow("beyond the integers")
            << qint64(1) << std::numeric_limits<qint64>::max() << QPoint(10, 50);
    }
    void windowPosition()
    {
        QFETCH(qint64, top);
        QFETCH(qint64, left);
        QFETCH(QPoint, placed);
        const QList<QRect> screens = {QRect(0, 0, 1920, 1080), QRect(1920, 200, 1280, 1024)};
        QCOMPARE(lifecycle::windowPosition(top, left, 1080, 30, screens), placed);
    }

    // --- the Open handler

    // The session starts afresh, and the window goes where it was left, or
    // to the defaults when that is on no screen.
    void opening_data()
    {
        QTest::addColumn<bool>("settingsFile");
        QTest::addColumn<qint64>("top");
        QTest::addColumn<qint64>("left");
        QTest::addColumn<QPoint>("placed");
        QTest::newRow("first start") << false << qint64(0) << qint64(0) << QPoint(10, 50);
        QTest::newRow("stored position") << true << qint64(75) << qint64(120) << QPoint(120, 75);
        QTest::newRow("stored below the limits") << true << qint64(5) << qint64(-3) << QPoint(20, 60);
        QTest::newRow("off every screen") << true << qint64(40000) << qint64(120) << QPoint(10, 50);
    }
    void opening()
    {
        QFETCH(bool, settingsFile);
        QFETCH(qint64, top);
        QFETCH(qint64, left);
        QFETCH(QPoint, placed);
        if (settingsFile)
            writeSettings(top, left);
        intSessionTotal = intSessionErrors = 7;
        w->pFlashMode = "AUTO";
        w->move(400, 300);

        w->openWindow();

        QCOMPARE(intSessionTotal, 0);
        QCOMPARE(intSessionErrors, 0);
        QCOMPARE(w->timSessionStart, scripted->fixedNow);
        QCOMPARE(w->pFlashMode, QStringLiteral("MANUAL"));
        QCOMPARE(w->pos(), placed);
        QCOMPARE(bolFlashOpen, settingsFile);
        QVERIFY(QFileInfo::exists(settings::filePath()));
        QVERIFY(scripted->shown.isEmpty());
    }

    // A settings file that cannot be read and a missing object are reported
    // in their boxes; the steps after the failure do not run.
    void globalErrors_data()
    {
        QTest::addColumn<QString>("failure");
        QTest::addColumn<QString>("heading");
        QTest::newRow("settings file unreadable") << "settings" << lifecycle::kIOHeading;
        QTest::newRow("settings file a named pipe") << "pipe" << lifecycle::kIOHeading;
        QTest::newRow("no Documents folder") << "documents" << lifecycle::kNilObjectHeading;
    }
    void globalErrors()
    {
        QFETCH(QString, failure);
        QFETCH(QString, heading);
        std::unique_ptr<PipeWatch> pipe;
        if (failure == "settings") {
            // A folder where the file should be cannot be read as one.
            QVERIFY(QDir().mkpath(settings::filePath()));
        } else if (failure == "pipe") {
            // Nor can a named pipe, which would keep the start waiting for a
            // writer for ever.
            QVERIFY(QDir().mkpath(settings::folderPath()));
            pipe = std::make_unique<PipeWatch>(settings::filePath());
            QVERIFY(pipe->made());
        } else {
            scripted->documents.clear(); // and no stored database: it must be located
        }
        w->move(400, 300);
        w->openWindow();
        if (pipe)
            QVERIFY2(!pipe->openedToRead(), "the named pipe was opened to be read");
        QCOMPARE(scripted->shown.size(), 1);
        QVERIFY2(scripted->shown.first().startsWith(heading + "\r\n\r\n"),
                 qPrintable(scripted->shown.first()));
        QVERIFY(scripted->shown.first().endsWith(")"));
        QVERIFY(scripted->dialogCalls.isEmpty());
        QVERIFY(!bolFlashOpen);
        QCOMPARE(w->bolSettingsUnreadable, failure != "documents");
        if (failure != "documents")
            QCOMPARE(w->pos(), QPoint(400, 300)); // not placed
        if (pipe) {
            // The shut-down leaves the pipe alone too.
            QVERIFY(platform::MenuDispatch::instance().choose(n::mQuit));
            QCOMPARE(scripted->quitCodes, QList<int>{0});
            QVERIFY(!QFileInfo(settings::filePath()).isFile());
            QVERIFY(!pipe->openedToRead());
        }
    }

    // --- the shut-down

    // File > Quit and the close box ask about pending changes once, write the
    // settings file with the window's position and end the program; a close
    // that follows Quit does nothing more.
    void shutDown_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("pending");
        QTest::newRow("Quit, nothing pending") << "quit" << false;
        QTest::newRow("Quit with pending changes") << "quit" << true;
        QTest::newRow("close box with pending changes") << "close" << true;
    }
    void shutDown()
    {
        QFETCH(QString, how);
        QFETCH(bool, pending);
        writeSettings(75, 120);
        w->openWindow();
        QVERIFY(bolFlashOpen);
        w->show();
        w->move(333, 222);
        if (pending) {
            session::gradeFirstRight(w);
        }
        scripted->answers << platform::Answer::Action;
        scripted->shown.clear();

        if (how == "quit")
            QVERIFY(platform::MenuDispatch::instance().choose(n::mQuit));
        else
            w->close();

        QCOMPARE(scripted->quitCodes, QList<int>{0});
        QCOMPARE(scripted->questionsAsked, pending ? 1 : 0);
        QVERIFY(!bolDirty);
        if (pending)
            QCOMPARE(fixture::select(path, "SELECT dbCounter FROM flash WHERE dbSequence = 1"),
                     (QList<QVariantList>{{5}}));
        const QStringList values = files::settingsValues(files::read(settings::filePath()));
        QCOMPARE(values.mid(0, 2), (QStringList{"222", "333"}));
        QCOMPARE(values.value(2), QStringLiteral("words.sqlite"));

        // The close that quitting brings runs nothing again.
        QFile::remove(settings::filePath());
        w->show();
        w->close();
        QCOMPARE(scripted->quitCodes, QList<int>{0});
        QCOMPARE(scripted->questionsAsked, pending ? 1 : 0);
        QVERIFY(!QFileInfo::exists(settings::filePath()));
        QCOMPARE(scripted->shown,
                 pending ? QStringList{"Do you want to save the changes that have been made to "
                                       "the database?"}
                         : QStringList{});
    }

    // A save the user asked for that fails keeps the program open with its
    // changes pending; Ignore changes then lets it end.
    void failedSaveKeepsTheProgramOpen_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Quit") << "quit";
        QTest::newRow("close box") << "close";
    }
    void failedSaveKeepsTheProgramOpen()
    {
        QFETCH(QString, how);
        writeSettings(75, 120);
        w->openWindow();
        w->show();
        session::gradeFirstRight(w);
        QVERIFY(bolDirty);
        QVERIFY(QSqlQuery(db).exec("ALTER TABLE flash RENAME TO words"));
        const QByteArray settingsBefore = files::read(settings::filePath());
        scripted->answers << platform::Answer::Action;
        scripted->shown.clear();

        if (how == "quit")
            QVERIFY(platform::MenuDispatch::instance().choose(n::mQuit));
        else
            w->close();

        QVERIFY(scripted->quitCodes.isEmpty());
        QVERIFY(w->isVisible());
        QVERIFY(bolDirty);
        QCOMPARE(scripted->shown.size(), 2); // the question, then the failure
        QCOMPARE(files::read(settings::filePath()), settingsBefore);

        QVERIFY(QSqlQuery(db).exec("ALTER TABLE words RENAME TO flash"));
        scripted->answers << platform::Answer::Action; // yes, ignore them
        w->fileIgnoreChanges();
        QVERIFY(!bolDirty);
        QVERIFY(platform::MenuDispatch::instance().choose(n::mQuit));
        QCOMPARE(scripted->quitCodes, QList<int>{0});
    }

    // After the settings file could not be read, the shut-down does not
    // write the empty values over it.
    void unreadableSettingsAreNotOverwritten()
    {
        QVERIFY(QDir().mkpath(settings::filePath()));
        w->openWindow();
        QVERIFY(w->bolSettingsUnreadable);
        QDir(settings::filePath()).removeRecursively();
        writeSettings(75, 120);
        const QByteArray before = files::read(settings::filePath());
        w->move(444, 111);
        scripted->shown.clear();
        QVERIFY(platform::MenuDispatch::instance().choose(n::mQuit));
        QCOMPARE(scripted->quitCodes, QList<int>{0});
        QVERIFY(scripted->shown.isEmpty());
        QCOMPARE(files::read(settings::filePath()), before);
    }
};

LEXORUNDA_TEST_MAIN(TestLifecycle)
#include "tst_lifecycle.moc"

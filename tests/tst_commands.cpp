// The main window's commands as a whole: its table of menu handlers, which
// items each state of the drill offers (in a shown menu, by shortcut and by
// choice), Session preferences between a save question and a new selection,
// the commands that first offer to save pending changes, Help and About.
#include "app/dlgAbout.h"
#include "app/dlgMessage.h"
#include "app/globals.h"
#include "app/menu.h"
#include "app/menunames.h"
#include "criteria/wndSearch.h"
#include "drill/wndLexorunda.h"
#include "platform/menudispatch.h"
#include "platform/doubles/scripted.h"
#include "support/fixture.h"
#include "support/session.h"
#include "support/testmain.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

using namespace globals;
using platform::MenuDispatch;

namespace n = menunames;

namespace {

// The window's items, in the order their handlers are registered.
const QStringList kItems = {
    n::mAbout,          n::mHelp,         n::mOpendatabase,       n::mModifycurrentdatabase,
    n::mImporttextfile, n::mSavedPreferences, n::mSessionpreferences, n::mSavechanges,
    n::mIgnorechanges,  n::mPrint,        n::mSessioninformation, n::mQuit,
    n::mGetwords,       n::mMixwords,     n::mAutomaticmode,      n::mManualmode,
    n::mNextword,       n::mPreviousword, n::mIwasright,          n::mIwaswrong,
    n::mExportdatabase};

// Offered in every state.
const QStringList kAlways = {n::mAbout, n::mHelp, n::mOpendatabase, n::mImporttextfile, n::mQuit};
// Offered once a selection has found words.
const QStringList kSelected = {
    n::mModifycurrentdatabase, n::mExportdatabase, n::mSavedPreferences, n::mSessionpreferences,
    n::mSessioninformation,    n::mPrint,          n::mGetwords};
const QStringList kPending = {n::mSavechanges, n::mIgnorechanges};

const QString kSaveQuestion =
    QStringLiteral("Do you want to save the changes that have been made to the database?");

QList<fixture::Word> fourWords()
{
    return {{.word = "alpha", .meaning = "a", .difficulty = "1"},
            {.word = "beta", .meaning = "b", .difficulty = "2"},
            {.word = "gamma", .meaning = "c", .difficulty = "3"},
            {.word = "delta", .meaning = "d", .difficulty = "1"}};
}

} // namespace

class TestCommands : public QObject {
    Q_OBJECT
    std::unique_ptr<platform::Scripted> scripted;
    QString path;
    wndLexorunda *w = nullptr;
    QStringList large;                      // the large message window's texts, in order
    std::function<void(wndSearch *)> onSearch; // answers the criteria window

    void startWith(const QList<fixture::Word> &words)
    {
        QVERIFY((w = session::startWith(path, words)));
        session::stop(w);
    }

    // Brings the drill into a state by clicks, as a user would.
    void run(const QStringList &steps)
    {
        for (const QString &step : steps) {
            if (step == "get")
                w->wordsGet();
            else if (step == "auto")
                w->bbAutomatic->click();
            else if (step == "manual")
                w->bbManual->click();
            else if (step == "next")
                w->bbNext->click();
            else if (step == "right")
                w->bbRight->click();
            else if (step == "stop")
                session::stop(w);
            else
                QFAIL(qPrintable("unknown step " + step));
        }
        w->Timer1->stop(); // the test's own pace, not the timer's
    }

    // Every item in the state opposite to the one expected, so that only a
    // refresh can put it right.
    static void makeStale(const QStringList &enabled)
    {
        for (const QString &name : kItems)
            Menu::instance().item(name)->setEnabled(!enabled.contains(name, Qt::CaseInsensitive));
    }

private slots:
    void init()
    {
        scripted = std::make_unique<platform::Scripted>();
        scripted->widthOf = [](const QFont &, const QString &) { return 1.0; };
        path = scripted->root.filePath("words.sqlite");
        large.clear();
        onSearch = nullptr;
        scripted->modalDefault = [this](QDialog *dialog) {
            if (auto *message = qobject_cast<dlgMessage *>(dialog))
                large << message->messageText();
            else if (auto *search = qobject_cast<wndSearch *>(dialog); search && onSearch)
                onSearch(search);
            return 0;
        };
    }

    void cleanup()
    {
        if (w) {
            w->hide();
            w->resetAll();
        }
        delete wndSearch::existing();
        session::flushDeletes();
        session::end();
        scripted.reset();
    }

    void handlerTable()
    {
        startWith(fourWords());
        QCOMPARE(MenuDispatch::instance().windowHandlerNames(w), kItems);
    }

    // Which items each state offers, whatever they showed before: in a menu
    // as it opens, by a shortcut pressed with no menu open, and when chosen.
    void enabling_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("enabled");
        QTest::newRow("no database") << QStringList{} << kAlways;
        QTest::newRow("words selected")
            << QStringList{"get"}
            << kAlways + kSelected + QStringList{n::mMixwords, n::mAutomaticmode, n::mManualmode};
        QTest::newRow("manual mode, a change pending")
            << QStringList{"get", "manual", "next", "right"}
            << kAlways + kSelected + kPending
                   + QStringList{n::mMixwords, n::mIwasright, n::mIwaswrong, n::mPreviousword,
                                 n::mNextword};
        QTest::newRow("changes pending, nothing selected")
            << QStringList{"get", "manual", "next", "right", "stop"} << kAlways + kPending;
        QTest::newRow("automatic mode")
            << QStringList{"get", "auto"}
            << kAlways + kSelected + QStringList{n::mMixwords, n::mAutomaticmode};
    }
    void enabling()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, enabled);
        startWith(fourWords());
        run(steps);
        const QString toolbarBefore = w->bbAutomatic->text();

        // A menu brings its items up to date as it shows; every item is in one
        // of the three menus.
        int shownItems = 0;
        for (const char *menuName : {"mnuFile", "mnuCommands", "mnuHelp"}) {
            QMenu *menu = MenuDispatch::instance().menu(menuName);
            makeStale(enabled);
            menu->popup(QPoint(0, 0));
            for (QAction *item : menu->actions())
                if (kItems.contains(item->objectName(), Qt::CaseInsensitive)) {
                    ++shownItems;
                    QVERIFY2(item->isEnabled()
                                 == enabled.contains(item->objectName(), Qt::CaseInsensitive),
                             qPrintable(item->objectName()));
                }
            menu->hide();
        }
        QCOMPARE(shownItems, kItems.size());

        // The commands are answered by a stand-in from here on, so that only
        // the enabling is under test.
        QStringList ran;
        QObject standIn;
        for (const QString &name : kItems)
            MenuDispatch::instance().setWindowHandler(&standIn, name, [&ran, name] {
                ran << name;
                return false;
            });

        w->show();
        w->raise();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        int withShortcut = 0;
        for (const QString &name : kItems) {
            const QKeySequence key = Menu::instance().item(name)->shortcut();
            if (key.isEmpty())
                continue;
            ++withShortcut;
            ran.clear();
            makeStale(enabled);
            QTest::keySequence(w, key);
            QCOMPARE(ran, enabled.contains(name) ? QStringList{name} : QStringList{});
        }
        QCOMPARE(withShortcut, 9); // Quit and the eight drill commands

        for (const QString &name : kItems) {
            ran.clear();
            makeStale(enabled);
            QCOMPARE(MenuDispatch::instance().choose(name), enabled.contains(name));
            QCOMPARE(ran, enabled.contains(name) ? QStringList{name} : QStringList{});
        }
        QCOMPARE(w->bbAutomatic->text(), toolbarBefore);
    }

    // Session preferences: the save question, a reset drill while the window
    // shows, then a new selection however the window closed.
    void sessionPreferences_data()
    {
        QTest::addColumn<QString>("via");
        QTest::addColumn<QString>("closing");
        QTest::addColumn<bool>("save");
        QTest::addColumn<QList<qint64>>("selected");
        QTest::newRow("button, OK, save")
            << "button" << "ok" << true << QList<qint64>{1, 4};
        QTest::newRow("menu, OK, discard")
            << "menu" << "ok" << false << QList<qint64>{1, 4};
        QTest::newRow("button, Cancel, save")
            << "button" << "cancel" << true << QList<qint64>{1, 2, 3, 4};
        QTest::newRow("menu, close box, discard")
            << "menu" << "close box" << false << QList<qint64>{1, 2, 3, 4};
    }
    void sessionPreferences()
    {
        QFETCH(QString, via);
        QFETCH(QString, closing);
        QFETCH(bool, save);
        QFETCH(QList<qint64>, selected);
        startWith(fourWords());
        run({"get"});
        w->bbMix->click(); // reversed by the scripted shuffle
        run({"manual", "next", "right", "next"});
        QCOMPARE(arrRandom, (QList<qint64>{4, 3, 2, 1}));
        intHighDiffPref = 4;
        const int largeBefore = large.size();
        scripted->shown.clear();
        scripted->modalShown.clear();
        scripted->answers << (save ? platform::Answer::Action : platform::Answer::Cancel);

        int questionsBefore = -1;
        QString showingThen, modeThen;
        bool drillButtonsOff = false, timerOff = false;
        onSearch = [&](wndSearch *search) {
            questionsBefore = scripted->questionsAsked;
            showingThen = pWhatIsShowing;
            modeThen = w->pFlashMode;
            drillButtonsOff = true;
            for (QPushButton *b : {w->bbMix, w->bbAutomatic, w->bbManual, w->bbPrevious,
                                   w->bbWrong, w->bbRight, w->bbNext})
                drillButtonsOff = drillButtonsOff && !b->isEnabled();
            timerOff = !w->Timer1->isActive();
            search->radDiff1->setChecked(true); // the easiest words only
            if (closing == "ok")
                search->btnSOK->click();
            else if (closing == "cancel")
                search->btnSCancel->click();
            else
                search->close();
        };
        if (via == "button")
            w->bbSession->click();
        else
            QVERIFY(MenuDispatch::instance().choose(n::mSessionpreferences));
        session::flushDeletes();

        QCOMPARE(questionsBefore, 1);
        QCOMPARE(scripted->shown, QStringList{kSaveQuestion});
        QCOMPARE(showingThen, "NOTHING");
        QCOMPARE(modeThen, "MANUAL");
        QVERIFY(drillButtonsOff);
        QVERIFY(timerOff);
        QCOMPARE(scripted->modalShown, (QStringList{"wndSearch", "dlgMessage"}));
        QVERIFY(!wndSearch::existing());

        // The session copy only, and one new selection in query order.
        QCOMPARE(intHighDiff, qint64(closing == "ok" ? 1 : 5));
        QCOMPARE(intHighDiffPref, qint64(4));
        QCOMPARE(large.size(), largeBefore + 1);
        QVERIFY(large.last().startsWith(QString("Found %1 words!").arg(selected.size())));
        QCOMPARE(arrRandom, selected);
        QCOMPARE(intSessionTotal, 0);
        QVERIFY(!bolDirty);
        QCOMPARE(fixture::select(path, "SELECT dbCounter FROM flash WHERE dbSequence = 4")
                     .value(0)
                     .value(0)
                     .toInt(),
                 save ? 5 : 4);
        QVERIFY(w->bbSession->isEnabled() && w->bbGet->isEnabled() && w->bbManual->isEnabled());
    }

    // A save that fails before a command's window: one question, its
    // failure, no window, and the drill as it was with the changes still
    // pending.
    void windowAfterAFailedSave_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("Session button") << "";
        QTest::newRow("Session preferences") << n::mSessionpreferences;
        QTest::newRow("Saved preferences") << n::mSavedPreferences;
        QTest::newRow("Modify current database") << n::mModifycurrentdatabase;
    }
    void windowAfterAFailedSave()
    {
        QFETCH(QString, command);
        startWith(fourWords());
        run({"get", "manual", "next", "right"});
        const QList<qint64> order = arrRandom;
        const QString card = w->lblWord->text();
        db.close();
        db.setConnectOptions("QSQLITE_OPEN_READONLY");
        QVERIFY(db.open());
        scripted->shown.clear();
        scripted->modalShown.clear();
        scripted->questionsAsked = 0;
        scripted->answers << platform::Answer::Action << platform::Answer::Action;

        if (command.isEmpty())
            w->bbSession->click();
        else
            QVERIFY(MenuDispatch::instance().choose(command));
        session::flushDeletes();
        QCOMPARE(scripted->questionsAsked, 1);
        QCOMPARE(scripted->shown.size(), 2);
        QCOMPARE(scripted->shown.first(), kSaveQuestion);
        QVERIFY(scripted->modalShown.isEmpty());
        QVERIFY(bolDirty);
        QCOMPARE(arrRandom, order);
        QCOMPARE(w->lblWord->text(), card);
        QCOMPARE(fixture::select(path, "SELECT dbCounter FROM flash WHERE dbSequence = 1")
                     .value(0).value(0).toInt(), 4);
    }

    // The help page in the browser; with no browser, its address in a message.
    void help_data()
    {
        QTest::addColumn<bool>("browser");
        QTest::newRow("browser") << true;
        QTest::newRow("no browser") << false;
    }
    void help()
    {
        QFETCH(bool, browser);
        startWith(fourWords());
        scripted->openUrlSucceeds = browser;
        const QString address = "https://www.orvane.example/lexorunda/help";
        QVERIFY(MenuDispatch::instance().choose(n::mHelp));
        QCOMPARE(scripted->openedUrls, QList<QUrl>{QUrl(address)});
        if (browser) {
            QVERIFY(scripted->shown.isEmpty());
        } else {
            QCOMPARE(scripted->shown.size(), 1);
            QVERIFY(scripted->shown.first().endsWith("\r\r" + address));
        }
    }

    void about()
    {
        startWith(fourWords());
        QVERIFY(MenuDispatch::instance().choose(n::mAbout));
        dlgAbout *about = dlgAbout::existing();
        QVERIFY(about && about->isVisible());
        about->clickToClose();
        session::flushDeletes();
    }
};

LEXORUNDA_TEST_MAIN(TestCommands)
#include "tst_commands.moc"

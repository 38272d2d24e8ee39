/*
 * Checks the menu bar that Menu builds against a table of item names, captions, shortcuts and
 * auto-enable flags, then exercises MenuDispatch on that shared bar. Menu::instance() and
 * MenuDispatch::instance() return the same objects in every test, so each test sets the enabled
 * state and handlers it relies on instead of trusting what an earlier test left. MenuDispatch
 * decides which items are enabled through refresh(), and runs an item's window handler before its
 * application handler. Exceptions thrown by a handler are reported as messages, and SharedInstance
 * hands back the window already being opened when it is asked for again during openWindow().
 */
#include "app/app.h"
#include "app/menu.h"
#include "platform/errors.h"
#include "platform/instance.h"
#include "platform/menudispatch.h"
#include "platform/doubles/scripted.h"
#include "support/session.h"
#include "support/testmain.h"

#include <QMainWindow>
#include <QMenuBar>

using platform::MenuDispatch;

namespace {

// A window whose opening code asks for its own shared instance again, as a
// timer or dialog might while it opens.
class ProbeWindow : public QWidget, public platform::SharedInstance<ProbeWindow> {
public:
    // Closing deletes the window, so existing() turns null once the deferred delete has run.
    ProbeWindow() { setAttribute(Qt::WA_DeleteOnClose); }
    // sharedInstanceDuringOpening expects instance() to run this once for each new window, and
    // expects a call to instance() from in here to return that same window rather than make a
    // second one.
    void openWindow()
    {
        ++opened;
        askedAgain = ProbeWindow::instance();
    }
    // The counters are static and never reset, so the expected count of 1 in
    // sharedInstanceDuringOpening holds only while no other test makes a ProbeWindow.
    static inline int opened = 0;
    static inline ProbeWindow *askedAgain = nullptr;
};

} // namespace

class TestMenu : public QObject {
    Q_OBJECT

private slots:
    // Has one row per menu item, in the order the bar holds them. A "1" in the last column means
    // refresh() turns the item on by itself.
    void table_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shortcut");
        QTest::addColumn<bool>("autoEnabled");
        const char *rows[][5] = {
            {"mnuFile", "mOpendatabase", "Open database", "", "1"},
            {"mnuFile", "mModifycurrentdatabase", "Modify current database", "", "0"},
            {"mnuFile", "UntitledSeparator0", "-", "", "1"},
            {"mnuFile", "mImporttextfile", "Import text file", "", "1"},
            {"mnuFile", "mExportdatabase", "Export database", "", "0"},
            {"mnuFile", "UntitledSeparator2", "-", "", "1"},
            {"mnuFile", "mSavedPreferences", "Saved preferences", "", "0"},
            {"mnuFile", "mSessionpreferences", "Session preferences", "", "0"},
            {"mnuFile", "mSessioninformation", "Session information", "", "0"},
            {"mnuFile", "UntitledMenu7", "-", "", "1"},
            {"mnuFile", "mSavechanges", "Save changes", "", "0"},
            {"mnuFile", "mIgnorechanges", "Ignore changes", "", "0"},
            {"mnuFile", "UntitledMenu6", "-", "", "1"},
            {"mnuFile", "mPrint", "Print", "", "0"},
            {"mnuFile", "UntitledSeparator", "-", "", "1"},
            {"mnuFile", "mQuit", "Quit", "Ctrl+Q", "1"},
            {"mnuEdit", "mUndo", "Undo", "Ctrl+Z", "0"},
            {"mnuEdit", "Divider", "-", "", "0"},
            {"mnuEdit", "mCut", "Cut", "Ctrl+X", "0"},
            {"mnuEdit", "mCopy", "Copy", "Ctrl+C", "0"},
            {"mnuEdit", "mPaste", "Paste", "Ctrl+V", "0"},
            {"mnuEdit", "mClear", "Clear", "", "0"},
            {"mnuCommands", "mGetwords", "&Get words", "Ctrl+1", "0"},
            {"mnuCommands", "mMixwords", "&Mix words", "Ctrl+2", "0"},
            {"mnuCommands", "Divider", "-", "", "1"},
            {"mnuCommands", "mAutomaticmode", "&Automatic mode", "Ctrl+3", "0"},
            {"mnuCommands", "mManualmode", "M&anual mode", "Ctrl+4", "0"},
            {"mnuCommands", "Divider", "-", "", "1"},
            {"mnuCommands", "mIwaswrong", "I was &wrong", "Ctrl+J", "0"},
            {"mnuCommands", "mIwasright", "I was &right", "Ctrl+K", "0"},
            {"mnuCommands", "Divider", "-", "", "1"},
            {"mnuCommands", "mPreviousword", "&Previous word", "Ctrl+H", "0"},
            {"mnuCommands", "mNextword", "&Next word", "Ctrl+L", "0"},
            {"mnuHelp", "mHelp", "Help", "", "1"},
            {"mnuHelp", "Divider", "-", "", "1"},
            {"mnuHelp", "mAbout", "About Lexorunda ...", "", "1"},
        };
        // Divider and separator names repeat, so the running index keeps each row name unique.
        int index = 0;
        for (auto &row : rows)
            QTest::addRow("%d %s", index++, row[1])
                << row[0] << row[1] << row[2] << row[3] << (row[4][0] == '1');
    }
    void table()
    {
        QFETCH(QString, menu);
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, shortcut);
        QFETCH(bool, autoEnabled);
        // Rows are in menu order: find this row's item by its position.
        static QList<QAction *> all;
        static int next = 0;
        if (all.isEmpty())
            for (QMenu *m : Menu::instance().menus())
                for (QAction *a : m->actions())
                    all << a;
        // File 16 + Edit 6 + Commands 11 + Help 3 = 36, the number of rows above.
        QCOMPARE(all.size(), 36);
        QAction *item = all.at(next++);
        QCOMPARE(item->objectName(), name);
        QMenu *owner = MenuDispatch::instance().menu(menu);
        QVERIFY(owner);
        // Looking the menu up by name confirms the item belongs to the menu the row names, not
        // just that it sits at that position.
        QVERIFY(owner->actions().contains(item));
        if (caption == "-")
            QVERIFY(item->isSeparator());
        else
            QCOMPARE(item->text(), caption);
        // PortableText gives the same "Ctrl+Q" form on every platform, and an empty string for an
        // item with no shortcut.
        QCOMPARE(item->shortcut().toString(QKeySequence::PortableText), shortcut);
        QCOMPARE(MenuDispatch::instance().isAutoEnabled(item), autoEnabled);
        // Items stay visible even under the hidden Edit menu; only that menu's title action is
        // hidden.
        QVERIFY(item->isVisible());
    }

    void menusInOrder()
    {
        QStringList names, captions;
        for (QMenu *m : Menu::instance().menus()) {
            names << m->objectName();
            captions << m->title();
        }
        QCOMPARE(names, (QStringList{"mnuFile", "mnuEdit", "mnuCommands", "mnuHelp"}));
        QCOMPARE(captions, (QStringList{"File", "Edit", "Commands", "Help"}));
        QVERIFY(!MenuDispatch::instance().menu("mnuEdit")->menuAction()->isVisible());
        QVERIFY(MenuDispatch::instance().menu("mnuFile")->menuAction()->isVisible());
    }

    void accessorsFindItemsByName()
    {
        QCOMPARE(mHelp()->objectName(), QStringLiteral("mHelp"));
        // The Help menu's own title action would return a submenu here; the item named mHelp
        // returns none.
        QVERIFY(!mHelp()->menu()); // the item, not the menu captioned "Help"
        // Lookup ignores case, so "MSAVEDPREFERENCES" finds mSavedPreferences.
        QCOMPARE(Menu::instance().item("MSAVEDPREFERENCES")->objectName(),
                 QStringLiteral("mSavedPreferences"));
        QCOMPARE(&Menu::instance(), &Menu::instance());
        QCOMPARE(mNextword(), Menu::instance().item("mNextword"));
    }

    void refreshEnablesAutoItemsAndHelp()
    {
        // Turn everything on, then let a refresh decide.
        for (QAction *a : MenuDispatch::instance().items())
            a->setEnabled(true);
        // After every item was forced on, the refresh leaves the auto-enabled ones on and turns
        // off items such as mGetwords and mCopy that nothing enables.
        MenuDispatch::instance().refresh();
        QVERIFY(mHelp()->isEnabled());
        QVERIFY(mAbout()->isEnabled());
        QVERIFY(Menu::instance().item("mOpendatabase")->isEnabled());
        QVERIFY(Menu::instance().item("mQuit")->isEnabled());
        QVERIFY(!mGetwords()->isEnabled());
        QVERIFY(!Menu::instance().item("mCopy")->isEnabled());
        // The menu titles themselves stay enabled (Qt keeps the hidden Edit
        // menu's title disabled, as it does every hidden action).
        for (QMenu *m : Menu::instance().menus())
            if (m->objectName() != "mnuEdit")
                QVERIFY2(m->menuAction()->isEnabled(), qPrintable(m->objectName()));
    }

    void shortcutRunsOnlyWhenEnabled()
    {
        platform::Scripted scripted;
        QMainWindow window;
        Menu::instance().installOn(window.menuBar());
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));

        // The handler returns false, yet choose() below still returns true, so choose() reports
        // whether the item was enabled and run, not what the handler returned.
        int ran = 0;
        MenuDispatch::instance().setWindowHandler(&window, "mGetwords", [&] {
            ++ran;
            return false;
        });
        bool enable = false;
        QObject owner;
        // The enabler runs on each refresh; the enable flag decides whether it switches mGetwords
        // on.
        MenuDispatch::instance().addEnabler(&owner, [&] {
            if (enable)
                mGetwords()->setEnabled(true);
        });

        // Disabled: the shortcut runs nothing, and no menu was opened.
        mGetwords()->setEnabled(true); // stale state; the refresh must correct it
        // The refresh before the key is matched disables mGetwords again, so the stale true set
        // above lets nothing run.
        QTest::keyClick(&window, Qt::Key_1, Qt::ControlModifier);
        QCOMPARE(ran, 0);

        // The enabler turns it on just before Qt matches the shortcut.
        enable = true;
        // Starts disabled so that only the enabler can make the shortcut work.
        mGetwords()->setEnabled(false);
        QTest::keyClick(&window, Qt::Key_1, Qt::ControlModifier);
        QCOMPARE(ran, 1);

        // choose() follows the same rule.
        QVERIFY(MenuDispatch::instance().choose("MGETWORDS"));
        // choose() ignores case in the item name, as item() does.
        QCOMPARE(ran, 2);
        enable = false;
        // With the enabler off, choose() refuses the disabled item and returns false.
        QVERIFY(!MenuDispatch::instance().choose("mGetwords"));
        QCOMPARE(ran, 2);
    }

    void windowHandlerBeforeAppHandler()
    {
        platform::Scripted scripted;
        int app = 0, win = 0;
        MenuDispatch::instance().setAppHandler("mHelp", [&] {
            ++app;
            return false;
        });
        {
            // The window lives only in this block; once it is destroyed, its handler no longer
            // answers mHelp.
            QObject window;
            MenuDispatch::instance().setWindowHandler(&window, "mHelp", [&] {
                ++win;
                return false;
            });
            QVERIFY(MenuDispatch::instance().choose("mHelp"));
            QCOMPARE(win, 1);
            QCOMPARE(app, 0);
        }
        // The window is gone: the application's handler answers.
        QVERIFY(MenuDispatch::instance().choose("mHelp"));
        QCOMPARE(app, 1);
    }

    void handlerFailureIsReported()
    {
        platform::Scripted scripted;
        QObject window;
        // choose() still counts the item as run, and the dispatcher shows the exception's text in
        // a message instead of letting it escape.
        MenuDispatch::instance().setWindowHandler(&window, "mAbout", []() -> bool {
            throw platform::IOError("disk gone");
        });
        QVERIFY(MenuDispatch::instance().choose("mAbout"));
        QCOMPARE(scripted.shown.size(), 1);
        QVERIFY(scripted.shown.first().contains("disk gone"));
    }

    void sharedInstanceDuringOpening()
    {
        // The first call both creates the window and opens it; openWindow() asks again from
        // inside.
        ProbeWindow *first = ProbeWindow::instance();
        QCOMPARE(ProbeWindow::askedAgain, first);
        QCOMPARE(ProbeWindow::opened, 1);
        // A later call returns the same window without opening it again.
        QCOMPARE(ProbeWindow::instance(), first);
        first->close(); // deletes itself: the next use makes a new one
        // Runs the deferred delete that WA_DeleteOnClose queued, so existing() sees the window
        // gone.
        session::flushDeletes();
        QVERIFY(!ProbeWindow::existing());
        // A fresh window is made and opened, which brings opened to 2.
        ProbeWindow *second = ProbeWindow::instance();
        QCOMPARE(ProbeWindow::opened, 2);
        QVERIFY(second);
        // Deleted by hand, as this one was never closed.
        delete second;
    }

    void versionData()
    {
        QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral("5.1"));
        QCOMPARE(App::majorVersion, 5);
        QCOMPARE(App::buildNumber, 89);
        QCOMPARE(QLatin1String(App::longVersion),
                 QLatin1String("Lexorunda 5.1.1 - (c) Orvane Learning Tools"));
        // App::instance() must exist alongside the version constants checked above.
        QVERIFY(App::instance());
    }
};

LEXORUNDA_TEST_MAIN(TestMenu)
#include "tst_menu.moc"

/*
 * Tests the shell's three windows: the start splash, the About dialog and the large message
 * dialog. The checks cover their fixed sizes, centred positions and notice labels, and each way a
 * window hands over or closes. Every test first builds a platform::Scripted double, which records
 * in `shown` the windows raised through the platform layer and, through queued `modalHandlers`,
 * answers modal dialogs and names them in `modalShown`. Qt Test runs the slots in declaration
 * order, and the hand-over tests rely on this: the splash is one lasting instance, and the main
 * window made by the first hand-over is reused, hidden again by freshSplash. The pictures test
 * points the picture loader at an empty temporary folder, then copies files in and removes them.
 */
#include "app/dlgAbout.h"
#include "app/dlgMessage.h"
#include "app/menu.h"
#include "app/menunames.h"
#include "app/pictures.h"
#include "app/wndStart.h"
#include "drill/wndLexorunda.h"
#include "platform/menudispatch.h"
#include "platform/doubles/scripted.h"
#include "support/testmain.h"

#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <cmath>

namespace n = menunames;

namespace {

// The centring checks assume the windows open on the first screen Qt lists.
QRect firstScreen() { return QGuiApplication::screens().first()->geometry(); }

// Both notice labels must show these six lines joined by newlines. Each line is kept separate so
// that its width can be measured alone.
const QStringList kNoticeLines = {"Lexorunda\u2122 flash cards", "\u00A9 Orvane Learning Tools",
                                  "Version 5.6", "All rights reserved.", "", "Click to close"};

// Adds one only when the cast to T succeeds and the widget is shown. Hidden windows of the same
// class, such as a closed dialog still waiting for deletion, are not counted.
template <class T> int visibleWindowsOf()
{
    int count = 0;
    for (QWidget *top : QApplication::topLevelWidgets())
        count += qobject_cast<T *>(top) && top->isVisible();
    return count;
}

// The notice label stands where it is given, grown downward only as far as
// its lines need, and every line fits across without wrapping.
void checkNoticeLabel(QLabel *label, const QRect &given, int points)
{
    // The label holds the lines as plain text, so nothing in them is read as markup.
    QCOMPARE(label->text(), kNoticeLines.join('\n'));
    QCOMPARE(label->textFormat(), Qt::PlainText);
    QCOMPARE(label->font().pixelSize(), points);
    QCOMPARE(label->pos(), given.topLeft());
    QCOMPARE(label->width(), given.width());
    // The label never shrinks below its given box but grows to what its text needs at that width.
    // For example, with a given height of 107 and a need of 120, it must be 120.
    QCOMPARE(label->height(), qMax(given.height(), label->heightForWidth(given.width())));
    // Even after growing downward, the label must still lie wholly inside its window.
    QVERIFY(label->parentWidget()->rect().contains(label->geometry()));
    // Each line's advance in the label's own font must not exceed the given width; a longer line
    // would wrap and break the layout.
    for (const QString &line : kNoticeLines)
        QVERIFY2(label->fontMetrics().horizontalAdvance(line) <= given.width(), qPrintable(line));
}

} // namespace

// Several slots depend on state left by earlier ones, chiefly the splash instance and the main
// window created by the first hand-over, so their order matters.
class TestShellWindows : public QObject {
    Q_OBJECT

    wndStart *splash() { return wndStart::instance(); }

    // Shows the splash again in front, with the main window (if any) hidden.
    void freshSplash()
    {
        // existing() is null until the first hand-over creates the main window, so there may be
        // nothing to hide.
        if (wndLexorunda *main = wndLexorunda::existing())
            main->hide();
        splash()->show();
        splash()->activateWindow();
        // Waits for activation so that later key clicks reach the splash and not another window.
        QVERIFY(QTest::qWaitForWindowActive(splash()));
    }

private slots:
    void splashLayout()
    {
        // Declared first so that its recordings cover the whole test; an empty `shown` means no
        // platform window appeared.
        platform::Scripted scripted;
        wndStart *s = splash();
        QVERIFY(s->isVisible());
        QCOMPARE(s->windowTitle(), QStringLiteral("Lexorunda\u2122"));
        QVERIFY(s->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(s->minimumSize(), QSize(640, 360));
        QCOMPARE(s->maximumSize(), QSize(640, 360));
        const QRect screen = firstScreen();
        // The window is centred with whole-number halves. On a 1920×1080 screen at the origin,
        // this is 960−320=640 and 540−180=360.
        QCOMPARE(s->geometry(),
                 QRect(screen.x() + screen.width() / 2 - 320, screen.y() + screen.height() / 2 - 180,
                       640, 360));
        // The splash's notice sits in a 254×107 box at 78,193, with 12-pixel text.
        checkNoticeLabel(s->Label2, QRect(78, 193, 254, 107), 12);
        // A single 5-second shot hands over on its own if the user does nothing.
        QVERIFY(s->Timer1->isActive());
        QVERIFY(s->Timer1->isSingleShot());
        QCOMPARE(s->Timer1->interval(), 5000);
        QVERIFY(scripted.shown.isEmpty());
    }

    // The first hand-over creates the one main window.
    void firstHandOverCreatesTheMainWindow()
    {
        platform::Scripted scripted;
        freshSplash();
        QVERIFY(!wndLexorunda::existing());
        // A click on the notice text is the hand-over route used here.
        QTest::mouseClick(splash()->Label2, Qt::LeftButton);
        QVERIFY(!splash()->isVisible());
        QVERIFY(wndLexorunda::existing());
        QVERIFY(wndLexorunda::existing()->isVisible());
        // Once the main window exists, instance() returns that same object instead of building
        // another.
        QCOMPARE(wndLexorunda::instance(), wndLexorunda::existing());
        QCOMPARE(visibleWindowsOf<wndLexorunda>(), 1);
        // A click does not stop the timer.
        QVERIFY(splash()->Timer1->isActive());
    }

    // Each row names one way to leave the splash; the last fires the splash's own timer.
    void handOver_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("click on the text") << "text";
        QTest::newRow("click on the picture") << "picture";
        QTest::newRow("key") << "key";
        QTest::newRow("timer") << "timer";
    }
    void handOver()
    {
        QFETCH(QString, how);
        platform::Scripted scripted;
        freshSplash();
        // The main window left by firstHandOverCreatesTheMainWindow must still exist, hidden by
        // freshSplash. Run alone, this test fails here.
        wndLexorunda *main = wndLexorunda::existing();
        QVERIFY(main && !main->isVisible());
        if (how == "text")
            QTest::mouseClick(splash()->Label2, Qt::LeftButton);
        else if (how == "picture")
            QTest::mouseClick(splash(), Qt::LeftButton, {}, QPoint(500, 60));
        else if (how == "key")
            QTest::keyClick(splash(), Qt::Key_Space);
        else
            splash()->Timer1->start(0); // the timer's own action, without the wait
        // QTRY waits because the timer route only acts once the event loop runs.
        QTRY_VERIFY(!splash()->isVisible());
        QVERIFY(main->isVisible());
        // The main window must also take focus, not merely become visible.
        QTRY_COMPARE(QApplication::activeWindow(), main);
        QCOMPARE(wndLexorunda::existing(), main);
        QCOMPARE(visibleWindowsOf<wndLexorunda>(), 1);
        QCOMPARE(visibleWindowsOf<wndStart>(), 0);
        QVERIFY(scripted.shown.isEmpty());
    }

    // After an early hand-over, the timer's hand-over only brings the same
    // main window to the front again.
    void secondHandOverBringsMainWindowToFront()
    {
        platform::Scripted scripted;
        freshSplash();
        // The timer restarts with its full 5000 ms so that it is still pending after the early key
        // hand-over.
        splash()->Timer1->start(5000); // as at creation
        // Any key hands over, not only the space bar used in handOver.
        QTest::keyClick(splash(), Qt::Key_A);
        wndLexorunda *main = wndLexorunda::existing();
        QTRY_COMPARE(QApplication::activeWindow(), main);
        QVERIFY(splash()->Timer1->isActive());

        // A plain window takes focus away from the main window, so the timer's later hand-over can
        // be seen raising it again.
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));

        // A zero interval fires the pending hand-over at the next pass of the event loop.
        splash()->Timer1->start(0);
        QTRY_COMPARE(QApplication::activeWindow(), main);
        QVERIFY(!splash()->isVisible());
        QCOMPARE(wndLexorunda::existing(), main);
        QCOMPARE(visibleWindowsOf<wndLexorunda>(), 1);
    }

    void aboutLayout()
    {
        platform::Scripted scripted;
        // The About item is chosen through the dispatcher, as a menu click would choose it.
        QVERIFY(platform::MenuDispatch::instance().choose(n::mAbout));
        dlgAbout *about = dlgAbout::existing();
        QVERIFY(about && about->isVisible());
        // The dialog is not modal, so choose returns while the dialog stays open.
        QVERIFY(!about->isModal());
        QCOMPARE(about->windowTitle(), QStringLiteral("About Lexorunda"));
        QCOMPARE(about->minimumSize(), QSize(600, 350));
        QCOMPARE(about->maximumSize(), QSize(600, 350));
        // There is no close button; the dialog closes by a click or a key.
        QVERIFY(!(about->windowFlags() & Qt::WindowCloseButtonHint));
        const QRect screen = firstScreen();
        // Only the top-left is checked. A 600×350 window centred on the screen sits 300 left and
        // 175 above the screen's centre.
        QCOMPARE(about->geometry().topLeft(),
                 QPoint(screen.x() + screen.width() / 2 - 300, screen.y() + screen.height() / 2 - 175));
        // The same notice check as the splash, in a smaller box with 10-pixel text.
        checkNoticeLabel(about->Label2, QRect(106, 195, 197, 93), 10);
        // Closed so that later tests start without an About window.
        about->close();
    }

    void aboutTwiceGivesOneWindow()
    {
        platform::Scripted scripted;
        QVERIFY(platform::MenuDispatch::instance().choose(n::mAbout));
        dlgAbout *first = dlgAbout::existing();
        QVERIFY(platform::MenuDispatch::instance().choose(n::mAbout));
        // A second choice reuses the open dialog instead of opening another.
        QCOMPARE(dlgAbout::existing(), first);
        QCOMPARE(visibleWindowsOf<dlgAbout>(), 1);
        first->close();
    }

    void aboutCloses_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("click on the text") << "text";
        QTest::newRow("click on the picture") << "picture";
        QTest::newRow("key") << "key";
    }
    void aboutCloses()
    {
        QFETCH(QString, how);
        platform::Scripted scripted;
        QVERIFY(platform::MenuDispatch::instance().choose(n::mAbout));
        // The QPointer turns null when the dialog is deleted, which the test waits for below.
        QPointer<dlgAbout> about = dlgAbout::existing();
        QVERIFY(about);
        // A stale enabled state that the refresh after closing must correct.
        QAction *quit = Menu::instance().item(n::mQuit);
        quit->setEnabled(false);

        if (how == "text")
            QTest::mouseClick(about->Label2, Qt::LeftButton);
        else if (how == "picture")
            QTest::mouseClick(about.data(), Qt::LeftButton, {}, QPoint(500, 40));
        else
            QTest::keyClick(about.data(), Qt::Key_Escape);

        // The dialog must be either already deleted or at least hidden.
        QVERIFY(!about || !about->isVisible());
        QVERIFY(!dlgAbout::existing());
        // Closing the dialog refreshes the menu, which turns Quit back on.
        QVERIFY(quit->isEnabled());
        QTRY_VERIFY(!about); // the instance ends with the window

        // The next About makes a fresh window.
        QVERIFY(platform::MenuDispatch::instance().choose(n::mAbout));
        // Once the old instance has ended, choosing About again opens a fresh window.
        QVERIFY(dlgAbout::existing() && dlgAbout::existing()->isVisible());
        dlgAbout::existing()->close();
    }

    void messageCentredOverMainWindow_data()
    {
        QTest::addColumn<QRect>("main"); // the main window's content area
        // Odd sizes show that each half is rounded down on its own.
        QTest::newRow("even") << QRect(100, 80, 1200, 700);
        QTest::newRow("odd width, even height") << QRect(37, 41, 1081, 650);
        // The expected position is computed without clamping. The message must therefore follow
        // the main window even where that leaves it off the screen.
        QTest::newRow("partly off the screen") << QRect(-900, -400, 1100, 640);
    }
    void messageCentredOverMainWindow()
    {
        QFETCH(QRect, main);
        platform::Scripted scripted;
        // The main window is made without being shown; only its geometry matters here.
        wndLexorunda *window = wndLexorunda::createWithoutOpening();
        // bar is the height of the window outside its content area. Moving the top up by bar puts
        // the content exactly on the wanted rectangle.
        const int bar = window->height() - window->content()->height();
        window->setGeometry(main.adjusted(0, -bar, 0, 0));
        // Lets the new geometry take effect before it is read back.
        QCoreApplication::processEvents();
        const QRect content = window->contentGeometry();
        QCOMPARE(content.size(), main.size());
        // Left = main left + floor(main width / 2) - floor(480 / 2), and the
        // same downward with this window's height 211.
        const QPoint expected(content.x() + int(std::floor(content.width() / 2.0)) - 240,
                              content.y() + int(std::floor(content.height() / 2.0)) - 105);

        QRect shownAt;
        QString text;
        int points = 0;
        // The handler stands in for exec. It records where the dialog was placed, its text and its
        // font size, and returns 0 without showing anything.
        scripted.modalHandlers.enqueue([&](QDialog *dialog) {
            shownAt = dialog->geometry();
            text = dialog->property("messageText").toString();
            points = dialog->findChild<QLabel *>("lblMessage")->font().pixelSize();
            return 0;
        });
        // The carriage return travels unchanged into the dialog's messageText property.
        dlgMessage::showMessage("Found 12 words!\rClick Mix.", 18);
        // Exactly one modal dialog was run, and it is named by its class.
        QCOMPARE(scripted.modalShown, QStringList{"dlgMessage"});
        QCOMPARE(shownAt, QRect(expected, QSize(480, 211)));
        QCOMPARE(text, QStringLiteral("Found 12 words!\rClick Mix."));
        QCOMPARE(points, 18);
    }

    void messageLayout()
    {
        platform::Scripted scripted;
        wndLexorunda::createWithoutOpening();
        dlgMessage *message = dlgMessage::instance();
        // Both \r\n and a lone \r become a newline. The tag and the entity stay as typed because
        // the label shows plain text.
        message->setMessage("one\r\ntwo\rthree <b>&amp;</b>", 14);
        QCOMPARE(message->windowTitle(), QStringLiteral("Large Message"));
        QCOMPARE(message->minimumWidth(), 480);
        QCOMPARE(message->maximumWidth(), 480);
        QCOMPARE(message->lblMessage->text(), QStringLiteral("one\ntwo\nthree <b>&amp;</b>"));
        QCOMPARE(message->lblMessage->textFormat(), Qt::PlainText);
        QCOMPARE(message->lblMessage->geometry(), QRect(172, 32, 299, 154));
        QCOMPARE(message->Canvas1->geometry(), QRect(0, 20, 175, 171));
        QCOMPARE(message->Canvas1->focusPolicy(), Qt::NoFocus);
        QVERIFY(!message->Canvas1->pixmap().isNull());
        QCOMPARE(message->palette().color(QPalette::Window), QColor(Qt::white));
        // The message closes itself 4 seconds after it is shown.
        QVERIFY(message->Timer1->isActive() && message->Timer1->isSingleShot());
        QCOMPARE(message->Timer1->interval(), 4000);
        // Closed so that no message is left over when the next test checks existing().
        message->close();
    }

    void messageCloses_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("timer") << "timer";
        QTest::newRow("click on the text") << "text";
        QTest::newRow("click on the picture") << "picture";
        QTest::newRow("click elsewhere") << "window";
        QTest::newRow("key") << "key";
    }
    void messageCloses()
    {
        QFETCH(QString, how);
        platform::Scripted scripted;
        wndLexorunda::createWithoutOpening();
        // closeAfter is a static delay. It is saved here and restored right after showMessage, so
        // other tests see the usual value.
        const int before = dlgMessage::closeAfter;
        // The timer row lets the window's own timer close it at once; the
        // others must close it long before their timer could.
        dlgMessage::closeAfter = how == "timer" ? 0 : 600000;
        // Becomes true only if the one-minute guard had to close the dialog.
        bool failSafe = false;
        QPointer<dlgMessage> shown;
        bool timerStopped = false;
        // This handler runs the real exec, so each closing route is exercised inside the dialog's
        // own event loop.
        scripted.modalHandlers.enqueue([&](QDialog *dialog) {
            shown = qobject_cast<dlgMessage *>(dialog);
            // The zero-delay shot runs once exec's loop has started. Because it is parented to the
            // dialog, it is dropped if the dialog goes first. For the timer row it does nothing.
            QTimer::singleShot(0, dialog, [dialog, how] {
                auto *message = qobject_cast<dlgMessage *>(dialog);
                if (how == "text")
                    QTest::mouseClick(message->lblMessage, Qt::LeftButton);
                else if (how == "picture")
                    QTest::mouseClick(message->Canvas1, Qt::LeftButton);
                else if (how == "window")
                    QTest::mouseClick(message, Qt::LeftButton, {}, QPoint(300, 200));
                else if (how == "key")
                    QTest::keyClick(message, Qt::Key_Return);
            });
            // If no route closes the dialog, this closes it after a minute and flags the failure.
            QTimer::singleShot(60000, dialog, [&failSafe, dialog] {
                failSafe = true;
                dialog->close();
            });
            // Guarded, because the timer may be deleted along with the dialog.
            QPointer<QTimer> timer = shown->Timer1;
            const int result = dialog->exec();
            // After closing, the timer must be gone or stopped, so it cannot fire on a closed
            // dialog.
            timerStopped = !timer || !timer->isActive();
            return result;
        });
        dlgMessage::showMessage("Mixed!", 18);
        // Restored before any check, so a failing check cannot leave the short or long delay in
        // place.
        dlgMessage::closeAfter = before;
        QVERIFY(!failSafe);
        QVERIFY(timerStopped);
        QVERIFY(!dlgMessage::existing());
        // Deletion is deferred, so the test waits for it.
        QTRY_VERIFY(!shown);
    }

    // Each use is a fresh window with its own timer, also when the last one
    // has not been deleted yet.
    void messagesInARowAreFresh()
    {
        platform::Scripted scripted;
        wndLexorunda::createWithoutOpening();
        // Each entry turns null once its dialog is deleted.
        QList<QPointer<QDialog>> shown;
        QList<bool> timerRunning, timerAfterClose;
        // Two handlers are queued, one for each showMessage call below.
        for (int i = 0; i < 2; ++i)
            scripted.modalHandlers.enqueue([&](QDialog *dialog) {
                shown << dialog;
                QTimer *timer = static_cast<dlgMessage *>(dialog)->Timer1;
                timerRunning << timer->isActive();
                // Any key closes the message; A is used here.
                QTest::keyClick(dialog, Qt::Key_A);
                timerAfterClose << timer->isActive(); // closed, not yet deleted
                return 0;
            });
        dlgMessage::showMessage("first", 18);
        dlgMessage::showMessage("second", 14);
        QCOMPARE(shown.size(), 2);
        // The second call made a new dialog and did not reuse the first.
        QVERIFY(shown[0] != shown[1]);
        QCOMPARE(timerRunning, (QList<bool>{true, true}));
        QCOMPARE(timerAfterClose, (QList<bool>{false, false}));
        QTRY_VERIFY(!shown[0] && !shown[1]);
    }

    // A picture that has loaded is kept; a missing one is looked for again at
    // each use, and windows go without it quietly.
    void pictures()
    {
        platform::Scripted scripted;
        QTemporaryDir folder;
        // The folder is empty, so neither picture can be found at first.
        pictures::setFolder(folder.path());
        QVERIFY(Lexorunda().isNull());
        QVERIFY(professor().isNull());

        dlgAbout::showAbout();
        // grab paints the dialog off screen, which must work without its backdrop picture.
        dlgAbout::existing()->grab(); // paints without a backdrop
        dlgAbout::existing()->close();
        dlgMessage *message = dlgMessage::instance();
        QVERIFY(message->Canvas1->pixmap().isNull());
        message->close();
        // Missing pictures raise no platform window.
        QVERIFY(scripted.shown.isEmpty());

        // The folder holding the real picture files is given to the build as a macro.
        const QString source = QStringLiteral(LEXORUNDA_SOURCE_RESOURCES);
        QVERIFY(QFile::copy(source + "/Lexorunda.png", folder.filePath("Lexorunda.png")));
        // Because a missing picture is looked up again, the copy is found on the very next call.
        QCOMPARE(Lexorunda().size(), QSize(640, 360));
        QVERIFY(professor().isNull());
        QVERIFY(QFile::copy(source + "/professor.png", folder.filePath("professor.png")));
        QCOMPARE(professor().size(), QSize(175, 171));

        QVERIFY(QFile::remove(folder.filePath("Lexorunda.png")));
        QVERIFY(QFile::remove(folder.filePath("professor.png")));
        // Both pictures are still returned after their files are removed, because a loaded picture
        // is kept.
        QVERIFY(!Lexorunda().isNull() && !professor().isNull());
        // The folder is reset so that later tests load from the usual place.
        pictures::setFolder(QString());
    }
};

LEXORUNDA_TEST_MAIN(TestShellWindows)
#include "tst_windows_shell.moc"

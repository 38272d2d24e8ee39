#pragma once
// The splash window: the program's picture with a short notice, shown first
// in every run. After 5000 ms, at a click or at any key it hands over to the
// main window. It is only ever hidden, never closed.
#include "platform/clicktoclose.h"
#include "platform/instance.h"

#include <QWidget>
#include <functional>

class QLabel;
class QTimer;

class wndStart : public platform::ClickToClose<QWidget>,
                 public platform::SharedInstance<wndStart> {
    Q_OBJECT
public:
    wndStart();

    // The notice shown by the splash and the About window: six lines joined
    // by CR LF, the third the version line, the sixth the hint to click.
    static QString noticeText();

    // The Open handler: centres the splash on the first screen and shows it
    // in front, ready for keys.
    void openWindow();

    // The hand-over: hides the splash, then gets (creating it on first use)
    // and shows the main window in front. The timer goes on running.
    void clickToClose();

    // What the hand-over shows: set once at start-up (main.cpp) to get,
    // creating it on first use, and show the main window in front.
    static void setHandOver(std::function<void()> handOver);

    QLabel *Label2 = nullptr;
    QTimer *Timer1 = nullptr;

    bool Label2_MouseDown();
    void Timer1_Action();
    bool Event_MouseDown() override;
    bool Event_KeyDown() override;
    void Event_Open();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void Layout();
    void CreateControls();
    void _CreateControls0();
};

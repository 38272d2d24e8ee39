/*
 * The frameless splash window that shows the notice over the backdrop. The label's click, the
 * timer and the window's mouse and key handlers all call clickToClose, which hides the window and
 * then runs the hand-over given to setHandOver. The constructor sets the frame and size before the
 * controls are built.
 */
#include "app/wndStart.h"
#include "app/backdrop.h"
#include "platform/controlbuilder.h"
#include "platform/layout.h"
#include "platform/seams.h"

#include <QLabel>
#include <QMouseEvent>
#include <QTimer>

wndStart::wndStart()
{
    setObjectName(QStringLiteral("wndStart"));
    Layout();
    CreateControls();
}

QString wndStart::noticeText()
{
    // The version line is fixed text on its own: it is not built from
    // App::shortVersion, and the two differ.
    return QStringLiteral("Lexorunda\u2122 flash cards\r\n"
                          "\u00A9 Orvane Learning Tools\r\n"
                          "Version 5.6\r\n"
                          "All rights reserved.\r\n"
                          "\r\n"
                          "Click to close");
}

void wndStart::Layout()
{
    // The backdrop is drawn in paintEvent.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setWindowTitle(QStringLiteral("Lexorunda\u2122"));
    setFixedSize(640, 360);
}

void wndStart::CreateControls() { _CreateControls0(); }

void wndStart::_CreateControls0()
{
    Label2 = backdrop::label(this, QRect(78, 193, 254, 107), 12, noticeText());
    closeOnClick(Label2, [this] { return Label2_MouseDown(); });

    Timer1 = platform::named(new QTimer(this), "Timer1");
    Timer1->setSingleShot(true);
    // 5000 ms: the window closes on its own five seconds after its controls are built, since the
    // timer starts here and not in Event_Open.
    Timer1->setInterval(5000);
    connect(Timer1, &QTimer::timeout, this, [this] { platform::guard([this] { Timer1_Action(); }); });
    Timer1->start();
}

void wndStart::openWindow() { Event_Open(); }

void wndStart::Event_Open()
{
    platform::centreWindow(this, platform::firstScreenArea());
    show();
    raise();
    activateWindow();
}

namespace {
std::function<void()> &handOverToMain()
{
    // One hand-over shared by every wndStart, kept in a function-local static; it is empty until
    // setHandOver is called, and until then clickToClose only hides the window.
    static std::function<void()> handOver;
    return handOver;
}
} // namespace

void wndStart::setHandOver(std::function<void()> handOver)
{
    handOverToMain() = std::move(handOver);
}

void wndStart::clickToClose()
{
    hide();
    if (handOverToMain())
        handOverToMain()();
}

bool wndStart::Label2_MouseDown()
{
    clickToClose();
    return false;
}

void wndStart::Timer1_Action() { clickToClose(); }

bool wndStart::Event_MouseDown()
{
    clickToClose();
    return false;
}

bool wndStart::Event_KeyDown()
{
    clickToClose();
    return false;
}

void wndStart::paintEvent(QPaintEvent *) { backdrop::paint(this); }

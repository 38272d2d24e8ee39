#include "app/dlgMessage.h"
#include "app/pictures.h"
#include "platform/controlbuilder.h"
#include "platform/layout.h"
#include "platform/mainwindowlink.h"
#include "platform/seams.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPointer>
#include <QTimer>

using platform::TextSize;

dlgMessage::dlgMessage()
{
    setObjectName(QStringLiteral("dlgMessage"));
    setAttribute(Qt::WA_DeleteOnClose);
    Layout();
    CreateControls();
}

void dlgMessage::showMessage(const QString &text, int points)
{
    QPointer<dlgMessage> message = instance();
    message->setMessage(text, points);
    platform::modal().exec(message);
    // The modal show ends when the window closes; should a stand-in for it
    // return earlier, the window is closed here so the next use is fresh.
    if (message)
        message->close();
}

void dlgMessage::Layout()
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QStringLiteral("Large Message"));
    setModal(true);
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    setAutoFillBackground(true);
    // Given as 502 wide, but held to exactly 480 across.
    setFixedSize(480, 211);
}

void dlgMessage::CreateControls() { _CreateControls0(); }

void dlgMessage::_CreateControls0()
{
    platform::ControlBuilder b;
    lblMessage = b.label(this, "lblMessage", QString(), QRect(172, 32, 299, 154));
    lblMessage->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblMessage->setWordWrap(true);
    QPalette black = lblMessage->palette();
    black.setColor(QPalette::WindowText, Qt::black);
    lblMessage->setPalette(black);
    closeOnClick(lblMessage, [this] { return lblMessage_MouseDown(); });

    Timer1 = platform::named(new QTimer(this), "Timer1");
    Timer1->setSingleShot(true);
    Timer1->setInterval(closeAfter);
    connect(Timer1, &QTimer::timeout, this, [this] { platform::guard([this] { Timer1_Action(); }); });
    Timer1->start();

    Canvas1 = b.add<QLabel>(this, "Canvas1", QRect(0, 20, 175, 171), TextSize::Container);
    Canvas1->setFocusPolicy(Qt::NoFocus);
    Canvas1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Canvas1->setPixmap(professor());
    closeOnClick(Canvas1, [this] { return Canvas1_MouseDown(); });
}

void dlgMessage::setMessage(const QString &text, int points)
{
    m_text = text;
    lblMessage->setText(platform::displayText(text));
    lblMessage->setFont(platform::textFont(points));
}

void dlgMessage::openWindow() { Event_Open(); }

void dlgMessage::Event_Open()
{
    if (platform::mainWindowLink().exists())
        platform::centreWindow(this, platform::mainWindowLink().geometry());
}

bool dlgMessage::lblMessage_MouseDown()
{
    close();
    return false;
}

void dlgMessage::Timer1_Action() { close(); }

bool dlgMessage::Canvas1_MouseDown()
{
    close();
    return false;
}

bool dlgMessage::Event_MouseDown()
{
    close();
    return false;
}

bool dlgMessage::Event_KeyDown()
{
    close();
    return false;
}

void dlgMessage::closeEvent(QCloseEvent *event)
{
    // The window's time is over: its timer must not close a later message,
    // and the next use makes a fresh window even before this one is deleted.
    Timer1->stop();
    if (existing() == this)
        forgetInstance();
    QDialog::closeEvent(event);
}

#include "app/dlgMessage.h"
#include "app/pictures.h"
#include "platform/mainwindowlink.h"
#include "platform/layout.h"
#include "platform/seams.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QPointer>
#include <QTimer>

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
    lblMessage = new QLabel(this);
    lblMessage->setObjectName(QStringLiteral("lblMessage"));
    lblMessage->setTextFormat(Qt::PlainText);
    lblMessage->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    lblMessage->setWordWrap(true);
    QPalette black = lblMessage->palette();
    black.setColor(QPalette::WindowText, Qt::black);
    lblMessage->setPalette(black);
    QFont font = QApplication::font();
    font.setPixelSize(12);
    lblMessage->setFont(font);
    lblMessage->setGeometry(172, 32, 299, 154);
    lblMessage->installEventFilter(this);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setSingleShot(true);
    Timer1->setInterval(closeAfter);
    connect(Timer1, &QTimer::timeout, this, [this] { platform::guard([this] { Timer1_Action(); }); });
    Timer1->start();

    Canvas1 = new QLabel(this);
    Canvas1->setObjectName(QStringLiteral("Canvas1"));
    Canvas1->setFocusPolicy(Qt::NoFocus);
    Canvas1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Canvas1->setPixmap(professor());
    Canvas1->setGeometry(0, 20, 175, 171);
    Canvas1->installEventFilter(this);
}

void dlgMessage::setMessage(const QString &text, int points)
{
    m_text = text;
    lblMessage->setText(platform::displayText(text));
    QFont font = lblMessage->font();
    font.setPixelSize(points);
    lblMessage->setFont(font);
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

void dlgMessage::mousePressEvent(QMouseEvent *) { platform::guard([this] { Event_MouseDown(); }); }

void dlgMessage::keyPressEvent(QKeyEvent *) { platform::guard([this] { Event_KeyDown(); }); }

void dlgMessage::closeEvent(QCloseEvent *event)
{
    // The window's time is over: its timer must not close a later message,
    // and the next use makes a fresh window even before this one is deleted.
    Timer1->stop();
    if (existing() == this)
        forgetInstance();
    QDialog::closeEvent(event);
}

bool dlgMessage::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == lblMessage) {
            platform::guard([this] { lblMessage_MouseDown(); });
            return true;
        }
        if (watched == Canvas1) {
            platform::guard([this] { Canvas1_MouseDown(); });
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

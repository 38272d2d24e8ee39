#include "app/dlgFont.h"
#include "platform/layout.h"
#include "platform/seams.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

dlgFont::dlgFont()
{
    // Not deleted on close by Qt: a modal show would delete such a window as
    // soon as it returns, before its caller has read the choice.
    setObjectName(QStringLiteral("dlgFont"));
    Layout();
    CreateControls();
}

void dlgFont::Layout()
{
    // A title bar without a close box: the only way out is the button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QStringLiteral("Missing font"));
    setModal(true);
    setFixedSize(352, 248);
}

void dlgFont::CreateControls() { _CreateControls0(); }

void dlgFont::_CreateControls0()
{
    QFont font12 = QApplication::font();
    font12.setPixelSize(12);

    popFont = new QComboBox(this);
    popFont->setObjectName(QStringLiteral("popFont"));
    popFont->setFont(font12);
    popFont->setGeometry(20, 172, 142, 20);
    popFont_Open();

    btnOK = new QPushButton(QStringLiteral("Select this font"), this);
    btnOK->setObjectName(QStringLiteral("btnOK"));
    btnOK->setFont(font12);
    // Neither the default nor the cancel button: Return and Escape do nothing.
    btnOK->setAutoDefault(false);
    btnOK->setDefault(false);
    btnOK->setGeometry(204, 172, 128, 20);
    connect(btnOK, &QPushButton::clicked, this,
            [this] { platform::guard([this] { btnOK_Action(); }); });

    lblPrompt = new QLabel(this);
    lblPrompt->setObjectName(QStringLiteral("lblPrompt"));
    lblPrompt->setTextFormat(Qt::PlainText);
    lblPrompt->setWordWrap(true);
    lblPrompt->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblPrompt->setTextInteractionFlags(Qt::NoTextInteraction);
    QPalette black = lblPrompt->palette();
    black.setColor(QPalette::WindowText, Qt::black);
    lblPrompt->setPalette(black);
    lblPrompt->setText(QStringLiteral("tPrompt"));
    lblPrompt->setGeometry(20, 26, 312, 119);

    cbDefault = new QCheckBox(QStringLiteral("Set this font as the default font"), this);
    cbDefault->setObjectName(QStringLiteral("cbDefault"));
    cbDefault->setChecked(true);
    cbDefault->setGeometry(20, 208, 252, 20);

    setTabOrder(popFont, btnOK);
    setTabOrder(btnOK, cbDefault);
}

void dlgFont::setPrompt(const QString &text) { lblPrompt->setText(platform::displayText(text)); }

void dlgFont::openWindow() { Event_Open(); }

void dlgFont::popFont_Open()
{
    // The installed fonts in the platform's order, the first one chosen. A
    // machine without fonts leaves the popup empty, and the choice empty.
    popFont->addItems(platform::fonts().families());
    if (popFont->count() > 0)
        popFont->setCurrentIndex(0);
}

void dlgFont::btnOK_Action()
{
    pFont = popFont->currentText();
    hide();
}

void dlgFont::Event_Open()
{
    platform::centreWindow(this, platform::firstScreenArea());
    setCursor(Qt::ArrowCursor);
}

void dlgFont::keyPressEvent(QKeyEvent *event)
{
    // QDialog would close on Escape and press a button on Return.
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        return;
    default:
        QDialog::keyPressEvent(event);
    }
}

void dlgFont::closeEvent(QCloseEvent *event)
{
    // While it is shown the window cannot be closed (a window manager's close
    // command is refused); once "Select this font" has hidden it, the
    // caller's close ends the instance, and the next use makes a fresh one.
    if (isVisible()) {
        event->ignore();
        return;
    }
    if (existing() == this)
        forgetInstance();
    QDialog::closeEvent(event);
    deleteLater();
}

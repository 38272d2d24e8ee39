#include "app/dlgFont.h"
#include "platform/controlbuilder.h"
#include "platform/layout.h"
#include "platform/seams.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

using platform::TextSize;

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
    platform::ControlBuilder b;
    popFont = b.popup(this, "popFont", QRect(20, 172, 142, 20));
    popFont_Open();

    btnOK = b.button<QPushButton>(this, "btnOK", QStringLiteral("Select this font"),
                                  QRect(204, 172, 128, 20));
    // Neither the default nor the cancel button: Return and Escape do nothing.
    btnOK->setAutoDefault(false);
    btnOK->setDefault(false);
    connect(btnOK, &QPushButton::clicked, this,
            [this] { platform::guard([this] { btnOK_Action(); }); });

    lblPrompt = b.label(this, "lblPrompt", QStringLiteral("tPrompt"), QRect(20, 26, 312, 119),
                        TextSize::Container);
    lblPrompt->setWordWrap(true);
    lblPrompt->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lblPrompt->setTextInteractionFlags(Qt::NoTextInteraction);
    QPalette black = lblPrompt->palette();
    black.setColor(QPalette::WindowText, Qt::black);
    lblPrompt->setPalette(black);

    cbDefault = b.button<QCheckBox>(this, "cbDefault",
                                    QStringLiteral("Set this font as the default font"),
                                    QRect(20, 208, 252, 20), TextSize::Container);
    cbDefault->setChecked(true);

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

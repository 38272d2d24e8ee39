#pragma once
// The large message window: a short notice in large type beside the
// professor's picture, centred over the main window. It closes itself after
// four seconds, at a click or at any key. Every use makes a fresh window with
// a fresh timer, which starts when the window is made.
#include "platform/clicktoclose.h"
#include "platform/instance.h"

#include <QDialog>

class QLabel;
class QTimer;

class dlgMessage : public platform::ClickToClose<QDialog>,
                   public platform::SharedInstance<dlgMessage> {
    Q_OBJECT
    // The text as the caller gave it (lines joined by CR), for tests.
    Q_PROPERTY(QString messageText READ messageText)

public:
    dlgMessage();

    // How long a message stays, in milliseconds; tests shorten it.
    static inline int closeAfter = 4000;

    // The whole use: a fresh window with this text at this size in points,
    // shown modally (through the platform's modal seam) until it closes.
    static void showMessage(const QString &text, int points);

    // Sets the label's text (lines joined by CR or CR LF) and its size.
    void setMessage(const QString &text, int points);
    QString messageText() const { return m_text; }

    // The Open handler: centres the window over the main window.
    void openWindow();

    QLabel *lblMessage = nullptr;
    QTimer *Timer1 = nullptr;
    QLabel *Canvas1 = nullptr;

    bool lblMessage_MouseDown();
    void Timer1_Action();
    bool Canvas1_MouseDown();
    void Event_Open();
    bool Event_MouseDown() override;
    bool Event_KeyDown() override;

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void Layout();
    void CreateControls();
    void _CreateControls0();

    QString m_text;
};

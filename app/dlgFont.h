#pragma once
// The missing-font chooser: a small modal window in which the user picks an
// installed font to stand in for a saved font that this computer lacks. The
// caller sets the prompt, shows it modally, reads pFont and cbDefault, and
// closes it. "Select this font" is the only way out: it records the choice
// and hides the window, so the caller can still read it.
#include "platform/instance.h"

#include <QDialog>
#include <QString>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

class dlgFont : public QDialog, public platform::SharedInstance<dlgFont> {
    Q_OBJECT

public:
    dlgFont();

    // The font chosen with "Select this font"; empty until it is pressed.
    QString pFont;

    // The controls, in creation order.
    QComboBox *popFont = nullptr;
    QPushButton *btnOK = nullptr;
    QLabel *lblPrompt = nullptr;
    QCheckBox *cbDefault = nullptr;

    // Sets the prompt's text (lines joined by CR or CR LF).
    void setPrompt(const QString &text);

    // The Open handler: centres the window on the first screen.
    void openWindow();

    void popFont_Open();
    void btnOK_Action();
    void Event_Open();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void Layout();
    void CreateControls();
    void _CreateControls0();
};

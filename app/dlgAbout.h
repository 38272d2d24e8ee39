#pragma once
// The About window: the program's picture with the notice of the splash. It
// is shown without waiting, centred on the first screen, and closes at the
// first click or key, after which the menus' enabled states are refreshed.
// Closing ends the instance; the next About makes a fresh one.
#include "platform/clicktoclose.h"
#include "platform/instance.h"

#include <QDialog>

class QLabel;

class dlgAbout : public platform::ClickToClose<QDialog>,
                 public platform::SharedInstance<dlgAbout> {
    Q_OBJECT
public:
    dlgAbout();

    // The About command: shows the one About window in front, without waiting.
    static void showAbout();

    // The Open handler: centres the window on the first screen.
    void openWindow();

    // Closes the window, then refreshes the menus' enabled states.
    void clickToClose();

    QLabel *Label2 = nullptr;

    bool Label2_MouseDown();
    bool Event_KeyDown() override;
    bool Event_MouseDown() override;
    void Event_Open();

protected:
    void paintEvent(QPaintEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void Layout();
    void CreateControls();
    void _CreateControls0();
};

/*
 * Shows the About window: the picture with the splash notice on top. It closes on a click on the
 * label or the window, or on a key, and then asks the menu dispatch to refresh. showAbout gets the
 * shared instance and brings it to the front without blocking. closeEvent drops that instance, so
 * the next About builds a new window, while WA_DeleteOnClose frees the old one.
 */
#include "app/dlgAbout.h"
#include "app/backdrop.h"
#include "app/wndStart.h"
#include "platform/layout.h"
#include "platform/menudispatch.h"
#include "platform/seams.h"

#include <QCloseEvent>
#include <QLabel>

dlgAbout::dlgAbout()
{
    setObjectName(QStringLiteral("dlgAbout"));
    setAttribute(Qt::WA_DeleteOnClose);
    Layout();
    CreateControls();
}

void dlgAbout::Layout()
{
    // A dialog without close, minimise or maximise buttons; the backdrop is
    // drawn in paintEvent.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(QStringLiteral("About Lexorunda"));
    setFixedSize(600, 350);
}

void dlgAbout::CreateControls() { _CreateControls0(); }

void dlgAbout::_CreateControls0()
{
    // The rectangle is in window coordinates over the picture, and 10 is the font size in points.
    Label2 = backdrop::label(this, QRect(106, 195, 197, 93), 10, wndStart::noticeText());
    // A click on the label closes the window, just like a click anywhere else on it.
    closeOnClick(Label2, [this] { return Label2_MouseDown(); });
}

void dlgAbout::showAbout()
{
    dlgAbout *about = instance();
    about->show();
    about->raise();
    about->activateWindow();
}

void dlgAbout::openWindow() { Event_Open(); }

void dlgAbout::Event_Open() { platform::centreWindow(this, platform::firstScreenArea()); }

void dlgAbout::clickToClose()
{
    close();
    // The menu enablers run again only once the window has been closed.
    platform::MenuDispatch::instance().refresh();
}

bool dlgAbout::Label2_MouseDown()
{
    clickToClose();
    return false;
}

bool dlgAbout::Event_KeyDown()
{
    clickToClose();
    return false;
}

bool dlgAbout::Event_MouseDown()
{
    clickToClose();
    return false;
}

// The picture is drawn again on every paint, and the label, a child widget, is painted over it.
void dlgAbout::paintEvent(QPaintEvent *) { backdrop::paint(this); }

void dlgAbout::closeEvent(QCloseEvent *event)
{
    // The next About command makes a fresh window, even before this one is
    // deleted.
    if (existing() == this)
        forgetInstance();
    QDialog::closeEvent(event);
}

/*
 * Prepares the application before its first window: it registers the file types, sets the name and
 * version data, builds the menus and connects the About item and a menu enabler to the platform's
 * menu dispatch. The enabler turns on Help and About each time it is run.
 */
#include "app/app.h"
#include "app/dlgAbout.h"
#include "app/filetypes.h"
#include "app/menu.h"
#include "app/menunames.h"
#include "platform/menudispatch.h"

App::App(int &argc, char **argv) : QApplication(argc, argv) {}

App *App::instance() { return qobject_cast<App *>(QCoreApplication::instance()); }

void App::earlyStartup()
{
    FileTypes::_InitFileTypes();
    setApplicationName(QStringLiteral("Lexorunda"));
    setOrganizationName(QStringLiteral("Orvane"));
    setOrganizationDomain(QStringLiteral("orvane.com"));
    setApplicationVersion(QLatin1String(shortVersion));
    // The first call builds every menu, so the About item exists before its handler is set below.
    Menu::instance();
    auto &dispatch = platform::MenuDispatch::instance();
    dispatch.setAppHandler(QLatin1String(menunames::mAbout), [this] { return _mAbout_Action(); });
    dispatch.addEnabler(this, [this] { Event_EnableMenuItems(); });
}

void App::Event_EnableMenuItems()
{
    if (QAction *help = mHelp())
        help->setEnabled(true);
    if (QAction *about = mAbout())
        about->setEnabled(true);
}

bool App::_mAbout_Action()
{
    dlgAbout::showAbout();
    return false;
}

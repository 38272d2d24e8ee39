// The main window's menu handlers and the enabling of the menu items.
#include "app/globals.h"
#include "app/menu.h"
#include "drill/wndLexorunda.h"
#include "platform/menudispatch.h"

namespace {

void enable(const char *name)
{
    if (QAction *item = Menu::instance().item(QLatin1String(name)))
        item->setEnabled(true);
}

} // namespace

void wndLexorunda::AddMenuHandlers(wndLexorunda *window)
{
    platform::MenuDispatch &menus = platform::MenuDispatch::instance();
    const auto add = [&](const char *name, bool (wndLexorunda::*handler)()) {
        menus.setWindowHandler(window, QLatin1String(name),
                               [window, handler] { return (window->*handler)(); });
    };
    add("mImporttextfile", &wndLexorunda::_mImporttextfile_Action);
    add("mSavechanges", &wndLexorunda::_mSavechanges_Action);
    add("mIgnorechanges", &wndLexorunda::_mIgnorechanges_Action);
}

void wndLexorunda::Event_EnableMenuItems()
{
    // Pending changes can be saved or ignored.
    if (globals::bolDirty) {
        enable("mSavechanges");
        enable("mIgnorechanges");
    }
}

// The main window's menu handlers and the enabling of the menu items.
#include "app/globals.h"
#include "app/menu.h"
#include "drill/wndLexorunda.h"
#include "platform/menudispatch.h"

#include <QPushButton>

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
    add("mAbout", &wndLexorunda::_mAbout_Action);
    add("mHelp", &wndLexorunda::_mHelp_Action);
    add("mOpendatabase", &wndLexorunda::_mOpendatabase_Action);
    add("mModifycurrentdatabase", &wndLexorunda::_mModifycurrentdatabase_Action);
    add("mImporttextfile", &wndLexorunda::_mImporttextfile_Action);
    add("mSavedpreferences", &wndLexorunda::_mSavedpreferences_Action);
    add("mSessionpreferences", &wndLexorunda::_mSessionpreferences_Action);
    add("mSavechanges", &wndLexorunda::_mSavechanges_Action);
    add("mIgnorechanges", &wndLexorunda::_mIgnorechanges_Action);
    add("mPrint", &wndLexorunda::_mPrint_Action);
    add("mSessioninformation", &wndLexorunda::_mSessioninformation_Action);
    add("mQuit", &wndLexorunda::_mQuit_Action);
    add("mGetwords", &wndLexorunda::_mGetwords_Action);
    add("mMixwords", &wndLexorunda::_mMixwords_Action);
    add("mAutomaticmode", &wndLexorunda::_mAutomaticmode_Action);
    add("mManualmode", &wndLexorunda::_mManualmode_Action);
    add("mNextword", &wndLexorunda::_mNextword_Action);
    add("mPreviousword", &wndLexorunda::_mPreviousword_Action);
    add("mIwasright", &wndLexorunda::_mIwasright_Action);
    add("mIwaswrong", &wndLexorunda::_mIwaswrong_Action);
    add("mExportdatabase", &wndLexorunda::_mExportdatabase_Action);
}

void wndLexorunda::Event_EnableMenuItems()
{
    // Always available (as auto-enabled items, the refresh has turned them on
    // already).
    enable("mOpendatabase");
    enable("mImporttextfile");
    // Once a selection has found words, the commands on the open database.
    if (bbGet->isEnabled())
        for (const char *name : {"mExportdatabase", "mModifycurrentdatabase", "mSavedPreferences",
                                 "mSessionpreferences", "mSessioninformation", "mPrint",
                                 "mGetwords"})
            enable(name);
    // Pending changes can be saved or ignored.
    if (globals::bolDirty) {
        enable("mSavechanges");
        enable("mIgnorechanges");
    }
    // Each drill command is available exactly while its toolbar button is.
    const std::pair<const QPushButton *, const char *> drill[] = {
        {bbMix, "mMixwords"},   {bbAutomatic, "mAutomaticmode"}, {bbManual, "mManualmode"},
        {bbRight, "mIwasright"}, {bbWrong, "mIwaswrong"},        {bbPrevious, "mPreviousword"},
        {bbNext, "mNextword"}};
    for (const auto &[button, name] : drill)
        if (button->isEnabled())
            enable(name);
}

// The main window's commands: the one table that wires menu items and toolbar
// buttons to their handlers, and the enabling of the menu items.
#include "app/globals.h"
#include "app/menu.h"
#include "app/menunames.h"
#include "drill/wndLexorunda.h"
#include "platform/menudispatch.h"
#include "platform/seams.h"

#include <QPushButton>

namespace n = menunames;

namespace {

// One command of the window: its menu item with the item's handler, and its
// toolbar button with the button's handler, where it has them. Menu handlers
// are registered in the table's order.
struct Command {
    const char *item;
    bool (wndLexorunda::*onItem)();
    QPushButton *wndLexorunda::*button = nullptr;
    void (wndLexorunda::*onButton)() = nullptr;
};

const Command kCommands[] = {
    {n::mAbout, &wndLexorunda::_mAbout_Action},
    {n::mHelp, &wndLexorunda::_mHelp_Action},
    {n::mOpendatabase, &wndLexorunda::_mOpendatabase_Action},
    {n::mModifycurrentdatabase, &wndLexorunda::_mModifycurrentdatabase_Action},
    {n::mImporttextfile, &wndLexorunda::_mImporttextfile_Action},
    {n::mSavedPreferences, &wndLexorunda::_mSavedpreferences_Action},
    {n::mSessionpreferences, &wndLexorunda::_mSessionpreferences_Action, &wndLexorunda::bbSession,
     &wndLexorunda::bbSession_Action},
    {n::mSavechanges, &wndLexorunda::_mSavechanges_Action},
    {n::mIgnorechanges, &wndLexorunda::_mIgnorechanges_Action},
    {n::mPrint, &wndLexorunda::_mPrint_Action},
    {n::mSessioninformation, &wndLexorunda::_mSessioninformation_Action},
    {n::mQuit, &wndLexorunda::_mQuit_Action},
    {n::mGetwords, &wndLexorunda::_mGetwords_Action, &wndLexorunda::bbGet,
     &wndLexorunda::bbGet_Action},
    {n::mMixwords, &wndLexorunda::_mMixwords_Action, &wndLexorunda::bbMix,
     &wndLexorunda::bbMix_Action},
    {n::mAutomaticmode, &wndLexorunda::_mAutomaticmode_Action, &wndLexorunda::bbAutomatic,
     &wndLexorunda::bbAutomatic_Action},
    {n::mManualmode, &wndLexorunda::_mManualmode_Action, &wndLexorunda::bbManual,
     &wndLexorunda::bbManual_Action},
    {n::mNextword, &wndLexorunda::_mNextword_Action, &wndLexorunda::bbNext,
     &wndLexorunda::bbNext_Action},
    {n::mPreviousword, &wndLexorunda::_mPreviousword_Action, &wndLexorunda::bbPrevious,
     &wndLexorunda::bbPrevious_Action},
    {n::mIwasright, &wndLexorunda::_mIwasright_Action, &wndLexorunda::bbRight,
     &wndLexorunda::bbRight_Action},
    {n::mIwaswrong, &wndLexorunda::_mIwaswrong_Action, &wndLexorunda::bbWrong,
     &wndLexorunda::bbWrong_Action},
    {n::mExportdatabase, &wndLexorunda::_mExportdatabase_Action},
};

void enable(const char *name)
{
    if (QAction *item = Menu::instance().item(QLatin1String(name)))
        item->setEnabled(true);
}

} // namespace

void wndLexorunda::AddMenuHandlers(wndLexorunda *window)
{
    platform::MenuDispatch &menus = platform::MenuDispatch::instance();
    for (const Command &command : kCommands) {
        const auto handler = command.onItem;
        menus.setWindowHandler(window, QLatin1String(command.item),
                               [window, handler] { return (window->*handler)(); });
    }
}

void wndLexorunda::connectButtons()
{
    for (const Command &command : kCommands) {
        if (!command.button)
            continue;
        const auto handler = command.onButton;
        connect(this->*command.button, &QPushButton::clicked, this,
                [this, handler] { platform::guard([this, handler] { (this->*handler)(); }); });
    }
}

void wndLexorunda::Event_EnableMenuItems()
{
    // Always available (as auto-enabled items, the refresh has turned them on
    // already).
    enable(n::mOpendatabase);
    enable(n::mImporttextfile);
    // Once a selection has found words, the commands on the open database.
    if (bbGet->isEnabled())
        for (const char *name :
             {n::mExportdatabase, n::mModifycurrentdatabase, n::mSavedPreferences,
              n::mSessionpreferences, n::mSessioninformation, n::mPrint, n::mGetwords})
            enable(name);
    // Pending changes can be saved or ignored.
    if (globals::bolDirty) {
        enable(n::mSavechanges);
        enable(n::mIgnorechanges);
    }
    // Each drill command is available exactly while its toolbar button is.
    const std::pair<const QPushButton *, const char *> drill[] = {
        {bbMix, n::mMixwords},    {bbAutomatic, n::mAutomaticmode}, {bbManual, n::mManualmode},
        {bbRight, n::mIwasright}, {bbWrong, n::mIwaswrong},         {bbPrevious, n::mPreviousword},
        {bbNext, n::mNextword}};
    for (const auto &[button, name] : drill)
        if (button->isEnabled())
            enable(name);
}

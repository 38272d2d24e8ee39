/*
 * Builds the four menus through the platform's menu dispatch, storing the shortcut each item asks
 * for as a property, and then decides which items really get one. Menu is a singleton made on
 * first use; its constructor adds File, Edit, Commands and Help in that order and resolves
 * shortcuts once. The free functions look items up by name. setCommandKey changes one item's
 * wanted shortcut and resolves again.
 */
#include "app/menu.h"
#include "app/menunames.h"
#include "platform/menudispatch.h"

#include <QSet>

using platform::MenuDispatch;
namespace n = menunames;

namespace {

// The property stores the shortcut an item asked for apart from the one it holds, so resolving can
// be repeated.
const char *const kWantedShortcut = "lexorundaWantedShortcut";

QKeySequence ctrl(int key)
{
    // The key is cast to Qt::Key without a check. setCommandKey passes an upper-case character's
    // Unicode value, which equals Qt's key code for letters and digits.
    return QKeySequence(QKeyCombination(Qt::ControlModifier, Qt::Key(key)));
}

QAction *plain(QMenu *menu, const char *name, const QString &caption, const QKeySequence &shortcut,
               bool autoEnabled, QAction::MenuRole role = QAction::NoRole)
{
    QAction *action = MenuDispatch::instance().addItem(menu, QLatin1String(name), caption, shortcut,
                                                       autoEnabled, role);
    action->setProperty(kWantedShortcut, shortcut);
    return action;
}

// Gives every item the shortcut it asks for, except that a shortcut already
// taken by an earlier item (in menu order) is left off the later one. The
// hidden Edit menu's items are never enabled, so they take no part.
void resolveShortcuts()
{
    QSet<QKeySequence> taken;
    for (QAction *action : MenuDispatch::instance().items()) {
        const QVariant wanted = action->property(kWantedShortcut);
        // An action without the property is skipped and keeps whatever shortcut it has.
        if (!wanted.isValid())
            continue;
        const QMenu *parent = nullptr;
        // Every menu is scanned for the action; if more than one holds it, the last match wins.
        for (QMenu *menu : MenuDispatch::instance().menus())
            if (menu->actions().contains(action))
                parent = menu;
        // Edit items do not reserve their sequences, so a command key of C can still give Ctrl+C
        // to a Commands item.
        if (parent && parent->objectName() == QLatin1String(n::mnuEdit))
            continue;
        const QKeySequence sequence = wanted.value<QKeySequence>();
        if (sequence.isEmpty() || taken.contains(sequence)) {
            action->setShortcut(QKeySequence());
        } else {
            action->setShortcut(sequence);
            taken.insert(sequence);
        }
    }
}

} // namespace

Menu &Menu::instance()
{
    // Made with new and never deleted here. The first call builds every menu.
    static Menu *menu = new Menu;
    return *menu;
}

Menu::Menu()
{
    Untitled0();
    Untitled1();
    Untitled2();
    Untitled3();
    // Runs only after all four menus exist, so items in earlier menus take a clashing shortcut
    // first.
    resolveShortcuts();
}

void Menu::Untitled0()
{
    auto &d = MenuDispatch::instance();
    QMenu *m = d.addMenu(QLatin1String(n::mnuFile), QStringLiteral("File"), true);
    plain(m, n::mOpendatabase, QStringLiteral("Open database"), {}, true);
    plain(m, n::mModifycurrentdatabase, QStringLiteral("Modify current database"), {}, false);
    d.addSeparator(m, QStringLiteral("UntitledSeparator0"), true);
    plain(m, n::mImporttextfile, QStringLiteral("Import text file"), {}, true);
    plain(m, n::mExportdatabase, QStringLiteral("Export database"), {}, false);
    d.addSeparator(m, QStringLiteral("UntitledSeparator2"), true);
    // With PreferencesRole and QuitRole, Qt on macOS moves these items into the application menu.
    plain(m, n::mSavedPreferences, QStringLiteral("Saved preferences"), {}, false,
          QAction::PreferencesRole);
    plain(m, n::mSessionpreferences, QStringLiteral("Session preferences"), {}, false);
    plain(m, n::mSessioninformation, QStringLiteral("Session information"), {}, false);
    d.addSeparator(m, QStringLiteral("UntitledMenu7"), true);
    plain(m, n::mSavechanges, QStringLiteral("Save changes"), {}, false);
    plain(m, n::mIgnorechanges, QStringLiteral("Ignore changes"), {}, false);
    d.addSeparator(m, QStringLiteral("UntitledMenu6"), true);
    plain(m, n::mPrint, QStringLiteral("Print"), {}, false);
    d.addSeparator(m, QStringLiteral("UntitledSeparator"), true);
    plain(m, n::mQuit, QStringLiteral("Quit"), ctrl(Qt::Key_Q), true, QAction::QuitRole);
}

void Menu::Untitled1()
{
    auto &d = MenuDispatch::instance();
    QMenu *m = d.addMenu(QLatin1String(n::mnuEdit), QStringLiteral("Edit"), false);
    plain(m, n::mUndo, QStringLiteral("Undo"), ctrl(Qt::Key_Z), false);
    d.addSeparator(m, QStringLiteral("Divider"), false);
    plain(m, n::mCut, QStringLiteral("Cut"), ctrl(Qt::Key_X), false);
    plain(m, n::mCopy, QStringLiteral("Copy"), ctrl(Qt::Key_C), false);
    plain(m, n::mPaste, QStringLiteral("Paste"), ctrl(Qt::Key_V), false);
    plain(m, n::mClear, QStringLiteral("Clear"), {}, false);
}

void Menu::Untitled2()
{
    auto &d = MenuDispatch::instance();
    QMenu *m = d.addMenu(QLatin1String(n::mnuCommands), QStringLiteral("Commands"), true);
    // The & marks the mnemonic letter. Ctrl+1 to 4 and H, J, K, L are defaults that setCommandKey
    // replaces with the settings file's keys.
    plain(m, n::mGetwords, QStringLiteral("&Get words"), ctrl(Qt::Key_1), false);
    plain(m, n::mMixwords, QStringLiteral("&Mix words"), ctrl(Qt::Key_2), false);
    d.addSeparator(m, QStringLiteral("Divider"), true);
    plain(m, n::mAutomaticmode, QStringLiteral("&Automatic mode"), ctrl(Qt::Key_3), false);
    plain(m, n::mManualmode, QStringLiteral("M&anual mode"), ctrl(Qt::Key_4), false);
    d.addSeparator(m, QStringLiteral("Divider"), true);
    plain(m, n::mIwaswrong, QStringLiteral("I was &wrong"), ctrl(Qt::Key_J), false);
    plain(m, n::mIwasright, QStringLiteral("I was &right"), ctrl(Qt::Key_K), false);
    d.addSeparator(m, QStringLiteral("Divider"), true);
    plain(m, n::mPreviousword, QStringLiteral("&Previous word"), ctrl(Qt::Key_H), false);
    plain(m, n::mNextword, QStringLiteral("&Next word"), ctrl(Qt::Key_L), false);
}

void Menu::Untitled3()
{
    auto &d = MenuDispatch::instance();
    QMenu *m = d.addMenu(QLatin1String(n::mnuHelp), QStringLiteral("Help"), true);
    plain(m, n::mHelp, QStringLiteral("Help"), {}, true);
    d.addSeparator(m, QStringLiteral("Divider"), true);
    plain(m, n::mAbout, QStringLiteral("About Lexorunda ..."), {}, true, QAction::AboutRole);
}

const QList<QMenu *> &Menu::menus() const { return MenuDispatch::instance().menus(); }

QAction *Menu::item(const QString &name) const
{
    // An item wins over a menu with the same name. A menu name returns the action that opens that
    // menu.
    if (QAction *action = MenuDispatch::instance().item(name))
        return action;
    if (QMenu *menu = MenuDispatch::instance().menu(name))
        return menu->menuAction();
    return nullptr;
}

void Menu::installOn(QMenuBar *bar) const
{
    for (QMenu *menu : menus())
        bar->addMenu(menu);
}

// The item is looked up by name on every call, and the result is null when neither an item nor a
// menu has that name.
static QAction *appItem(const char *name) { return Menu::instance().item(QLatin1String(name)); }

QAction *mAbout() { return appItem(n::mAbout); }
QAction *mHelp() { return appItem(n::mHelp); }
QAction *mGetwords() { return appItem(n::mGetwords); }
QAction *mMixwords() { return appItem(n::mMixwords); }
QAction *mAutomaticmode() { return appItem(n::mAutomaticmode); }
QAction *mManualmode() { return appItem(n::mManualmode); }
QAction *mIwasright() { return appItem(n::mIwasright); }
QAction *mIwaswrong() { return appItem(n::mIwaswrong); }
QAction *mPreviousword() { return appItem(n::mPreviousword); }
QAction *mNextword() { return appItem(n::mNextword); }

void setCommandKey(QAction *item, const QString &key)
{
    QKeySequence sequence;
    // Only a key of exactly one character becomes a shortcut: "j" turns into Ctrl+J through its
    // upper-case code. An empty or longer key stores an empty sequence, so the item ends up with
    // no shortcut.
    if (key.size() == 1)
        sequence = ctrl(int(key.at(0).toUpper().unicode()));
    item->setProperty(kWantedShortcut, sequence);
    // Every item is resolved again, because changing one key can free or take a sequence another
    // item wants.
    resolveShortcuts();
}

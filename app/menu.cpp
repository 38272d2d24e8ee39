#include "app/menu.h"
#include "platform/menudispatch.h"

#include <QSet>

using platform::MenuDispatch;

namespace {

const char *const kWantedShortcut = "lexorundaWantedShortcut";

QKeySequence ctrl(int key)
{
    return QKeySequence(QKeyCombination(Qt::ControlModifier, Qt::Key(key)));
}

QAction *plain(QMenu *menu, const QString &name, const QString &caption,
               const QKeySequence &shortcut, bool autoEnabled,
               QAction::MenuRole role = QAction::NoRole)
{
    QAction *action =
        MenuDispatch::instance().addItem(menu, name, caption, shortcut, autoEnabled, role);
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
        if (!wanted.isValid())
            continue;
        const QMenu *parent = nullptr;
        for (QMenu *menu : MenuDispatch::instance().menus())
            if (menu->actions().contains(action))
                parent = menu;
        if (parent && parent->objectName() == QLatin1String("mnuEdit"))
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
    static Menu *menu = new Menu;
    return *menu;
}

Menu::Menu()
{
    Untitled0();
    Untitled1();
    Untitled2();
    Untitled3();
    resolveShortcuts();
}

void Menu::Untitled0()
{
    auto &d = MenuDispatch::instance();
    QMenu *m = d.addMenu(QStringLiteral("mnuFile"), QStringLiteral("File"), true);
    plain(m, QStringLiteral("mOpendatabase"), QStringLiteral("Open database"), {}, true);
    plain(m, QStringLiteral("mModifycurrentdatabase"), QStringLiteral("Modify current database"), {}, false);
    d.addSeparator(m, QStringLiteral("UntitledSeparator0"), true);
    plain(m, QStringLiteral("mImporttextfile"), QStringLiteral("Import text file"), {}, true);
    plain(m, QStringLiteral("mExportdatabase"), QStringLiteral("Export database"), {}, false);
    d.addSeparator(m, QStringLiteral("UntitledSeparator2"), true);
    plain(m, QStringLiteral("mSavedPreferences"), QStringLiteral("Saved preferences"), {}, false,
          QAction::PreferencesRole);
    plain(m, QStringLiteral("mSessionpreferences"), QStringLiteral("Session preferences"), {}, false);
    plain(m, QStringLiteral("mSessioninformation"), QStringLiteral("Session information"), {}, false);
    d.addSeparator(m, QStringLiteral("UntitledMenu7"), true);
    plain(m, QStringLiteral("mSavechanges"), QStringLiteral("Save changes"), {}, false);
    plain(m, QStringLiteral("mIgnorechanges"), QStringLiteral("Ignore changes"), {}, false);
    d.addSeparator(m, QStringLiteral("UntitledMenu6"), true);
    plain(m, QStringLiteral("mPrint"), QStringLiteral("Print"), {}, false);
    d.addSeparator(m, QStringLiteral("UntitledSeparator"), true);
    plain(m, QStringLiteral("mQuit"), QStringLiteral("Quit"), ctrl(Qt::Key_Q), true,
          QAction::QuitRole);
}

void Menu::Untitled1()
{
    auto &d = MenuDispatch::instance();
    QMenu *m = d.addMenu(QStringLiteral("mnuEdit"), QStringLiteral("Edit"), false);
    plain(m, QStringLiteral("mUndo"), QStringLiteral("Undo"), ctrl(Qt::Key_Z), false);
    d.addSeparator(m, QStringLiteral("Divider"), false);
    plain(m, QStringLiteral("mCut"), QStringLiteral("Cut"), ctrl(Qt::Key_X), false);
    plain(m, QStringLiteral("mCopy"), QStringLiteral("Copy"), ctrl(Qt::Key_C), false);
    plain(m, QStringLiteral("mPaste"), QStringLiteral("Paste"), ctrl(Qt::Key_V), false);
    plain(m, QStringLiteral("mClear"), QStringLiteral("Clear"), {}, false);
}

void Menu::Untitled2()
{
    auto &d = MenuDispatch::instance();
    QMenu *m = d.addMenu(QStringLiteral("mnuCommands"), QStringLiteral("Commands"), true);
    plain(m, QStringLiteral("mGetwords"), QStringLiteral("&Get words"), ctrl(Qt::Key_1), false);
    plain(m, QStringLiteral("mMixwords"), QStringLiteral("&Mix words"), ctrl(Qt::Key_2), false);
    d.addSeparator(m, QStringLiteral("Divider"), true);
    plain(m, QStringLiteral("mAutomaticmode"), QStringLiteral("&Automatic mode"), ctrl(Qt::Key_3), false);
    plain(m, QStringLiteral("mManualmode"), QStringLiteral("M&anual mode"), ctrl(Qt::Key_4), false);
    d.addSeparator(m, QStringLiteral("Divider"), true);
    plain(m, QStringLiteral("mIwaswrong"), QStringLiteral("I was &wrong"), ctrl(Qt::Key_J), false);
    plain(m, QStringLiteral("mIwasright"), QStringLiteral("I was &right"), ctrl(Qt::Key_K), false);
    d.addSeparator(m, QStringLiteral("Divider"), true);
    plain(m, QStringLiteral("mPreviousword"), QStringLiteral("&Previous word"), ctrl(Qt::Key_H), false);
    plain(m, QStringLiteral("mNextword"), QStringLiteral("&Next word"), ctrl(Qt::Key_L), false);
}

void Menu::Untitled3()
{
    auto &d = MenuDispatch::instance();
    QMenu *m = d.addMenu(QStringLiteral("mnuHelp"), QStringLiteral("Help"), true);
    plain(m, QStringLiteral("mHelp"), QStringLiteral("Help"), {}, true);
    d.addSeparator(m, QStringLiteral("Divider"), true);
    plain(m, QStringLiteral("mAbout"), QStringLiteral("About Lexorunda ..."), {}, true,
          QAction::AboutRole);
}

const QList<QMenu *> &Menu::menus() const { return MenuDispatch::instance().menus(); }

QAction *Menu::item(const QString &name) const
{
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

static QAction *appItem(const char *name) { return Menu::instance().item(QLatin1String(name)); }

QAction *mAbout() { return appItem("mAbout"); }
QAction *mHelp() { return appItem("mHelp"); }
QAction *mGetwords() { return appItem("mGetwords"); }
QAction *mMixwords() { return appItem("mMixwords"); }
QAction *mAutomaticmode() { return appItem("mAutomaticmode"); }
QAction *mManualmode() { return appItem("mManualmode"); }
QAction *mIwasright() { return appItem("mIwasright"); }
QAction *mIwaswrong() { return appItem("mIwaswrong"); }
QAction *mPreviousword() { return appItem("mPreviousword"); }
QAction *mNextword() { return appItem("mNextword"); }

void setCommandKey(QAction *item, const QString &key)
{
    QKeySequence sequence;
    if (key.size() == 1)
        sequence = ctrl(int(key.at(0).toUpper().unicode()));
    item->setProperty(kWantedShortcut, sequence);
    resolveShortcuts();
}

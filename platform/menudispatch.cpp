/*
 * Keeps the program's menus and items in one object that is never destroyed, and routes a chosen
 * item to a handler found by its lowercased name. refresh() resets each item to its auto-enabled
 * state and then runs every live enabler. It runs before a menu shows and on each ShortcutOverride
 * event through the application event filter. Entries whose window or owner was destroyed are
 * pruned as they are met.
 */
#include "platform/menudispatch.h"
#include "platform/seams.h"

#include <QApplication>
#include <QEvent>

#include <algorithm>

namespace platform {

MenuDispatch &MenuDispatch::instance()
{
    // Never destroyed: its actions must outlive every window that shows them.
    static MenuDispatch *dispatch = new MenuDispatch;
    return *dispatch;
}

MenuDispatch::MenuDispatch()
{
    if (qApp) {
        qApp->installEventFilter(this);
        m_filterInstalled = true;
    }
}

QMenu *MenuDispatch::addMenu(const QString &name, const QString &caption, bool visible)
{
    // When instance() first runs before the application exists, the constructor installs no
    // filter, so it is installed with the first menu.
    if (!m_filterInstalled && qApp) {
        qApp->installEventFilter(this);
        m_filterInstalled = true;
    }
    auto *menu = new QMenu(caption);
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    menu->menuAction()->setVisible(visible);
    connect(menu, &QMenu::aboutToShow, this, &MenuDispatch::refresh);
    m_menus.append(menu);
    return menu;
}

QAction *MenuDispatch::addItem(QMenu *menu, const QString &name, const QString &caption,
                               const QKeySequence &shortcut, bool autoEnabled,
                               QAction::MenuRole role)
{
    // Items are children of the dispatcher and live as long as it does; menus are created without
    // a parent.
    auto *action = new QAction(caption, this);
    action->setObjectName(name);
    action->setShortcut(shortcut);
    action->setMenuRole(role);
    action->setEnabled(autoEnabled);
    menu->addAction(action);
    m_items.append(action);
    m_autoEnabled.insert(action, autoEnabled);
    connect(action, &QAction::triggered, this, [this, action] { dispatch(action); });
    return action;
}

QAction *MenuDispatch::addSeparator(QMenu *menu, const QString &name, bool autoEnabled)
{
    auto *action = new QAction(this);
    action->setObjectName(name);
    action->setSeparator(true);
    action->setEnabled(autoEnabled);
    menu->addAction(action);
    m_items.append(action);
    m_autoEnabled.insert(action, autoEnabled);
    return action;
}

QAction *MenuDispatch::item(const QString &name) const
{
    for (QAction *action : m_items)
        if (action->objectName().compare(name, Qt::CaseInsensitive) == 0)
            return action;
    return nullptr;
}

QMenu *MenuDispatch::menu(const QString &name) const
{
    for (QMenu *menu : m_menus)
        if (menu->objectName().compare(name, Qt::CaseInsensitive) == 0)
            return menu;
    return nullptr;
}

bool MenuDispatch::isAutoEnabled(const QAction *item) const
{
    return m_autoEnabled.value(item, false);
}

void MenuDispatch::setAppHandler(const QString &name, Handler handler)
{
    m_appHandlers.insert(name.toLower(), std::move(handler));
}

void MenuDispatch::setWindowHandler(QObject *window, const QString &name, Handler handler)
{
    // Names are lowercased here and in dispatch(), so they match ignoring case. Registering the
    // same window again replaces its handler but keeps its first name and serial.
    auto &list = m_windowHandlers[name.toLower()];
    for (auto &entry : list) {
        if (entry.window == window) {
            entry.handler = std::move(handler);
            return;
        }
    }
    list.append({window, std::move(handler), name, m_nextSerial++});
}

QStringList MenuDispatch::windowHandlerNames(const QObject *window) const
{
    QList<const WindowHandler *> found;
    for (const QList<WindowHandler> &list : m_windowHandlers)
        for (const WindowHandler &entry : list)
            if (entry.window && entry.window.data() == window)
                found.append(&entry);
    // Entries of destroyed windows were skipped above; sorting by serial restores registration
    // order, which the hash does not keep.
    std::sort(found.begin(), found.end(),
              [](const WindowHandler *a, const WindowHandler *b) { return a->serial < b->serial; });
    QStringList names;
    for (const WindowHandler *entry : found)
        names.append(entry->name);
    return names;
}

void MenuDispatch::addEnabler(QObject *owner, std::function<void()> enabler)
{
    // hasOwner separates an enabler given no owner, which always runs, from one whose owner was
    // destroyed and now reads null.
    m_enablers.append({owner, owner != nullptr, std::move(enabler)});
}

void MenuDispatch::refresh()
{
    // Every item first returns to its auto-enabled state, so an item stays enabled only while some
    // enabler turns it on.
    for (QAction *action : m_items)
        action->setEnabled(m_autoEnabled.value(action, false));
    // An enabler may add or drop enablers; work on a copy.
    const QList<Enabler> enablers = m_enablers;
    for (const Enabler &entry : enablers) {
        if (entry.hasOwner && !entry.owner)
            continue;
        guard(entry.enabler);
    }
    // Dropped after the loop and from the live list, so enablers added during the loop are kept.
    m_enablers.removeIf([](const Enabler &entry) { return entry.hasOwner && !entry.owner; });
}

bool MenuDispatch::choose(const QString &name)
{
    QAction *action = item(name);
    if (!action || action->isSeparator())
        return false;
    // Refreshing first gives the state a user would see on opening the menu, so a scripted choice
    // matches a real one.
    refresh();
    if (!action->isEnabled())
        return false;
    dispatch(action);
    return true;
}

void MenuDispatch::dispatch(QAction *action)
{
    if (!action->isEnabled())
        return;
    const QString key = action->objectName().toLower();
    auto windows = m_windowHandlers.find(key);
    if (windows != m_windowHandlers.end()) {
        // Entries of destroyed windows are pruned here; the last entry, the window registered most
        // recently, wins.
        windows->removeIf([](const WindowHandler &entry) { return !entry.window; });
        if (!windows->isEmpty()) {
            // The handler is copied out before it runs, so a handler that registers or drops
            // handlers cannot change the one running; its result is ignored.
            Handler handler = windows->last().handler;
            guard([&] { handler(); });
            return;
        }
    }
    auto app = m_appHandlers.find(key);
    if (app != m_appHandlers.end()) {
        Handler handler = *app;
        guard([&] { handler(); });
    }
}

bool MenuDispatch::eventFilter(QObject *watched, QEvent *event)
{
    // Qt asks the focus widget whether it wants a key before it matches the
    // key against the shortcuts: the enabled states must be right by then.
    if (event->type() == QEvent::ShortcutOverride)
        refresh();
    return QObject::eventFilter(watched, event);
}

} // namespace platform

#pragma once
// Menu dispatch: one QAction per named item, owned by an object that lives as
// long as the program (a QMainWindow would delete its own menu bar). Items are
// found by name ignoring case. Before a menu shows and before Qt matches a
// shortcut, every item is brought up to date: auto-enabled items are enabled,
// the others disabled, and then the enabling handlers turn items on. Choosing
// an item runs the handler registered under its name: a window's first, then
// the application's; a disabled item runs none.
#include <QAction>
#include <QHash>
#include <QList>
#include <QMenu>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <functional>

namespace platform {

class MenuDispatch : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<bool()>;

    static MenuDispatch &instance();

    QMenu *addMenu(const QString &name, const QString &caption, bool visible);
    QAction *addItem(QMenu *menu, const QString &name, const QString &caption,
                     const QKeySequence &shortcut, bool autoEnabled,
                     QAction::MenuRole role = QAction::NoRole);
    QAction *addSeparator(QMenu *menu, const QString &name, bool autoEnabled);

    const QList<QMenu *> &menus() const { return m_menus; }
    // Every item (separators included) in menu order.
    const QList<QAction *> &items() const { return m_items; }
    // The first item or menu of that name, ignoring case; nullptr when none.
    QAction *item(const QString &name) const;
    QMenu *menu(const QString &name) const;
    bool isAutoEnabled(const QAction *item) const;

    void setAppHandler(const QString &name, Handler handler);
    // A window's handlers are dropped when the window is destroyed.
    void setWindowHandler(QObject *window, const QString &name, Handler handler);
    // The names under which a window has handlers, as given and in the order
    // they were first registered.
    QStringList windowHandlerNames(const QObject *window) const;
    void addEnabler(QObject *owner, std::function<void()> enabler);

    // Brings every item's enabled state up to date.
    void refresh();
    // Runs the item's handler as a choice of the item would: refreshes first,
    // and does nothing for a disabled or unknown item. Returns whether a
    // handler ran.
    bool choose(const QString &name);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    MenuDispatch();
    void dispatch(QAction *item);

    QList<QMenu *> m_menus;
    QList<QAction *> m_items;
    QHash<const QAction *, bool> m_autoEnabled;
    QHash<QString, Handler> m_appHandlers;
    struct WindowHandler {
        QPointer<QObject> window;
        Handler handler;
        QString name;
        quint64 serial = 0;
    };
    quint64 m_nextSerial = 0;
    QHash<QString, QList<WindowHandler>> m_windowHandlers;
    struct Enabler {
        QPointer<QObject> owner;
        bool hasOwner;
        std::function<void()> enabler;
    };
    QList<Enabler> m_enablers;
    bool m_filterInstalled = false;
};

} // namespace platform

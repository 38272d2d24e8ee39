#pragma once
// The base of the picture windows that close at a click or a key (the splash,
// About and the large message): a click on the window runs its
// Event_MouseDown, any key its Event_KeyDown, and a click on one of the
// controls it names runs that control's handler instead of reaching the
// window. Every handler runs inside platform::guard.
#include "platform/seams.h"

#include <QEvent>
#include <QHash>
#include <QWidget>
#include <functional>

namespace platform {

template <class Window> class ClickToClose : public Window {
public:
    using Window::Window;

    virtual bool Event_MouseDown() = 0;
    virtual bool Event_KeyDown() = 0;

protected:
    // A click on the control runs the handler (the control's own MouseDown).
    void closeOnClick(QWidget *control, std::function<bool()> handler)
    {
        m_clickHandlers.insert(control, std::move(handler));
        control->installEventFilter(this);
    }

    void mousePressEvent(QMouseEvent *) override { guard([this] { Event_MouseDown(); }); }
    void keyPressEvent(QKeyEvent *) override { guard([this] { Event_KeyDown(); }); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonPress) {
            const auto found = m_clickHandlers.constFind(watched);
            if (found != m_clickHandlers.constEnd()) {
                const std::function<bool()> handler = *found;
                guard([&handler] { handler(); });
                return true;
            }
        }
        return Window::eventFilter(watched, event);
    }

private:
    QHash<const QObject *, std::function<bool()>> m_clickHandlers;
};

} // namespace platform

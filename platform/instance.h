#pragma once
// One shared instance per window class. instance() constructs the window,
// stores the pointer and only then runs its opening code, so a request made
// again during that code (a timer, a dialog) gets the same window. A window
// that deletes itself on close is forgotten, and the next use makes a new one.
#include <QPointer>

namespace platform {

template <class T> class SharedInstance {
public:
    static T *instance()
    {
        if (!s_instance) {
            T *window = new T;
            s_instance = window;
            window->openWindow();
        }
        return s_instance.data();
    }
    // The instance if one exists, without creating it.
    static T *existing() { return s_instance.data(); }

protected:
    static void forgetInstance() { s_instance = nullptr; }
    // Stores a window built without its opening code as the shared instance.
    static T *storeInstance(T *window)
    {
        s_instance = window;
        return window;
    }

private:
    static inline QPointer<T> s_instance;
};

} // namespace platform

#pragma once
// The program's one menu bar: File, Edit (hidden), Commands and Help, every
// item addressed by its name. The QActions live as long as the program; a
// window shows them by adding Menu's menus to its own QMenuBar.
#include <QAction>
#include <QList>
#include <QMenu>
#include <QMenuBar>

class Menu {
public:
    // The one shared menu bar, built on the first call.
    static Menu &instance();

    const QList<QMenu *> &menus() const;
    // The item (or menu) of that name, ignoring case; nullptr when none.
    QAction *item(const QString &name) const;
    // Adds the four menus to a window's menu bar.
    void installOn(QMenuBar *bar) const;

private:
    Menu();
    void Untitled0(); // File
    void Untitled1(); // Edit
    void Untitled2(); // Commands
    void Untitled3(); // Help
};

// The application-level accessors. Each looks its item up by name.
QAction *mAbout();
QAction *mHelp();
QAction *mGetwords();
QAction *mMixwords();
QAction *mAutomaticmode();
QAction *mManualmode();
QAction *mIwasright();
QAction *mIwaswrong();
QAction *mPreviousword();
QAction *mNextword();

// Gives a drill command Ctrl with its key: only a key of exactly one character
// gives a shortcut (built from that character upper-cased); any other value
// leaves the item without one. When two items would get the same shortcut,
// the first in menu order keeps it, since Qt fires neither of two equal ones.
void setCommandKey(QAction *item, const QString &key);

#pragma once
// What the other windows need of the main window, without knowing it: where
// it stands (to centre over it), the re-application of the display settings,
// a fresh selection of the session's words, the question that offers to
// save pending changes before the session is reset, when the session began,
// and the toolbar buttons that start a drill on a new selection. The main window installs
// itself when it is built; a test replaces any of the functions, and
// assigning {} to the link puts the installed main window back.
#include <QDateTime>
#include <QRect>
#include <functional>

namespace platform {

class MainWindow {
public:
    virtual ~MainWindow() = default;
    // The content area (below the menu bar) on the screen.
    virtual QRect contentGeometry() const = 0;
    virtual void setScreenValues() = 0;
    // Selects the session's words again from the session criteria.
    virtual void wordsGet() = 0;
    // Offers to save pending changes, then resets the session. False, with
    // nothing reset, when changes are still pending because the save failed.
    virtual bool saveAndReset() = 0;
    // When the main window opened: the start of the session.
    virtual QDateTime sessionStart() const = 0;
    // Enables the toolbar buttons Session, Get, Mix, Automatic and Manual,
    // as a new selection leaves them.
    virtual void enableDrillButtons() = 0;
};

// The installed main window, or null before it is built.
MainWindow *installedMainWindow();
void installMainWindow(MainWindow *window);

struct MainWindowLink {
    std::function<bool()> exists = [] { return installedMainWindow() != nullptr; };
    std::function<QRect()> geometry = [] {
        MainWindow *main = installedMainWindow();
        return main ? main->contentGeometry() : QRect();
    };
    std::function<void()> setScreenValues = [] {
        if (MainWindow *main = installedMainWindow())
            main->setScreenValues();
    };
    std::function<void()> wordsGet = [] {
        if (MainWindow *main = installedMainWindow())
            main->wordsGet();
    };
    std::function<bool()> saveAndReset = [] {
        MainWindow *main = installedMainWindow();
        return !main || main->saveAndReset();
    };
    std::function<QDateTime()> sessionStart = [] {
        MainWindow *main = installedMainWindow();
        return main ? main->sessionStart() : QDateTime();
    };
    std::function<void()> enableDrillButtons = [] {
        if (MainWindow *main = installedMainWindow())
            main->enableDrillButtons();
    };
};

// The link in use.
MainWindowLink &mainWindowLink();

} // namespace platform

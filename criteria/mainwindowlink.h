#pragma once
// What the criteria window needs of the main window: where it stands, to
// centre over it, and the re-application of the session's display settings
// after an accepted OK. Two replaceable functions, so a test can stand in for
// the main window; by default they reach the one main window.
#include <QRect>
#include <functional>

namespace criteria {

// The main window's Left, Top, Width and Height: its content area (below the
// menu bar) on the screen.
QRect mainWindowGeometry();
// The main window's setScreenValues.
void mainWindowSetScreenValues();

struct MainWindowLink {
    std::function<QRect()> geometry = mainWindowGeometry;
    std::function<void()> setScreenValues = mainWindowSetScreenValues;
};

// The link in use. Assigning {} puts the main window back.
MainWindowLink &mainWindowLink();

} // namespace criteria

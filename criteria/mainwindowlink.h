#pragma once
// What the criteria window needs of the main window: where it stands, to
// centre over it, and the re-application of the session's display settings
// after an accepted OK. Kept as two replaceable functions so the criteria
// window does not depend on the main window's class.
#include <QRect>
#include <functional>

namespace criteria {

struct MainWindowLink {
    // The main window's Left, Top, Width and Height.
    std::function<QRect()> geometry;
    // The main window's setScreenValues.
    std::function<void()> setScreenValues;
};

// The link in use; both functions are empty until the main window sets them.
MainWindowLink &mainWindowLink();

} // namespace criteria

/*
 * Holds the installed main window in a file-level pointer, null until installMainWindow, and one
 * link built on first use.
 */
#include "platform/mainwindowlink.h"

namespace platform {

namespace {
MainWindow *g_installed = nullptr;
}

MainWindow *installedMainWindow() { return g_installed; }

void installMainWindow(MainWindow *window) { g_installed = window; }

MainWindowLink &mainWindowLink()
{
    static MainWindowLink link;
    return link;
}

} // namespace platform

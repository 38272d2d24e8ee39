#pragma once
// The application object: version data, the menu bar, the About handler and
// the enabling of the two Help items.
#include <QApplication>

class App : public QApplication {
    Q_OBJECT
public:
    // The numbers come from the project's version in CMakeLists.txt.
    static constexpr int majorVersion = LEXORUNDA_VERSION_MAJOR;
    static constexpr int minorVersion = LEXORUNDA_VERSION_MINOR;
    static constexpr int bugVersion = LEXORUNDA_VERSION_BUG;
    static constexpr int buildNumber = LEXORUNDA_VERSION_BUILD;
    static constexpr char stage[] = "final";
    static constexpr char shortVersion[] = LEXORUNDA_VERSION_SHORT;
    static constexpr char longVersion[] =
        "Lexorunda " LEXORUNDA_VERSION_LONG " - (c) Orvane Learning Tools";
    static constexpr char packageIdentifier[] = "com.orvane.lexorunda";

    App(int &argc, char **argv);

    // The running application object.
    static App *instance();

    // The start-up steps before the first window: file types, version data,
    // the menu bar and the application's menu handler.
    void earlyStartup();

    void Event_EnableMenuItems();
    bool _mAbout_Action();
};

#pragma once
// The application object: version data, the menu bar, the About handler and
// the enabling of the two Help items.
#include <QApplication>

class App : public QApplication {
    Q_OBJECT
public:
    static constexpr int majorVersion = 5;
    static constexpr int minorVersion = 1;
    static constexpr int bugVersion = 1;
    static constexpr int buildNumber = 89;
    static constexpr char stage[] = "final";
    static constexpr char shortVersion[] = "5.1";
    static constexpr char longVersion[] = "Lexorunda 5.1.1 - (c) Orvane Learning Tools";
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

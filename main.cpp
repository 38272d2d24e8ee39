#include "app/app.h"
#include "app/wndStart.h"
#include "drill/wndLexorunda.h"
#include "platform/seams.h"

int main(int argc, char **argv)
{
    App app(argc, argv);
    // A failure before the event loop is reported, and the program ends.
    const bool started = platform::guard([&app] {
        app.earlyStartup();
        wndStart::setHandOver(&wndLexorunda::showFromSplash);
        wndStart::instance();
    });
    if (!started)
        return 1;
    return app.exec();
}

#include "criteria/mainwindowlink.h"

namespace criteria {

MainWindowLink &mainWindowLink()
{
    static MainWindowLink link;
    return link;
}

} // namespace criteria

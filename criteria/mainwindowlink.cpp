/*
 * Gives the link's default functions their reach into the one main window, and keeps the single
 * link that every caller shares.
 */
#include "criteria/mainwindowlink.h"
#include "drill/wndLexorunda.h"

namespace criteria {

QRect mainWindowGeometry()
{
    const QWidget *content = wndLexorunda::instance()->content();
    return QRect(content->mapToGlobal(QPoint(0, 0)), content->size());
}

void mainWindowSetScreenValues() { wndLexorunda::instance()->setScreenValues(); }

MainWindowLink &mainWindowLink()
{
    static MainWindowLink link;
    return link;
}

} // namespace criteria

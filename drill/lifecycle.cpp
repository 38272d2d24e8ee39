/*
 * Builds the text of the Open handler's global error boxes and chooses where the main window goes
 * at startup. Both functions are pure: the caller passes in the stored position and the screen
 * rectangles.
 */
#include "drill/lifecycle.h"

#include <limits>

namespace lifecycle {

QString globalErrorText(const QString &heading, const QString &message)
{
    // The result is heading, "\r\n\r\n", the support text, "\r\r(", the message, then ")".
    return heading + QStringLiteral("\r\n\r\n")
           + QStringLiteral("Please contact Orvane Learning Tools support at support@orvane.com "
                            "and tell us exactly what you were doing when this happened. Thank "
                            "you for your help.")
           + QStringLiteral("\r\r(") + message + QStringLiteral(")");
}

QPoint windowPosition(qint64 top, qint64 left, int width, int titleHeight,
                      const QList<QRect> &screens)
{
    const QPoint fallback(10, 50);
    // A coordinate beyond the screen's integers can lie on no screen.
    constexpr qint64 limit = std::numeric_limits<int>::max() / 2;
    // The limit is 1,073,741,823, which keeps left + width inside int when QRect works out the
    // title bar's edges.
    if (top < -limit || top > limit || left < -limit || left > limit)
        return fallback;
    // A width or height of 0 would make an empty QRect that intersects nothing, so both are raised
    // to at least 1.
    const QRect titleBar(int(left), int(top), qMax(width, 1), qMax(titleHeight, 1));
    for (const QRect &screen : screens)
        if (screen.intersects(titleBar))
            return QPoint(int(left), int(top));
    return fallback;
}

} // namespace lifecycle

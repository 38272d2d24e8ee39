#pragma once
// The start and end of a session in the main window: the text of the two
// "Global error" boxes of its Open handler, and where the window goes at
// the stored position. Plain functions; the main window calls them.
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

namespace lifecycle {

inline const QString kNilObjectHeading = QStringLiteral("Global error (nilobjectexpression).");
inline const QString kIOHeading = QStringLiteral("Global error (IOException).");

// The heading, the platform's line end twice, the support text, two carriage
// returns and the failure's message in parentheses.
QString globalErrorText(const QString &heading, const QString &message);

// The top-left corner of the window's frame for the stored position: the
// stored one while some part of the window's title bar (a strip titleHeight
// high across its top) lies on one of the screens, otherwise Left 10, Top 50.
QPoint windowPosition(qint64 top, qint64 left, int width, int titleHeight,
                      const QList<QRect> &screens);

} // namespace lifecycle

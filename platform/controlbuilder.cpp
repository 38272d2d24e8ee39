/*
 * Sets a control's font by its TextSize: textFont at 12 points, a copy of the application font, or
 * none, leaving the container's font.
 */
#include "platform/controlbuilder.h"

#include <QApplication>

namespace platform {

void setTextSize(QWidget *control, TextSize size)
{
    switch (size) {
    case TextSize::Twelve:
        control->setFont(textFont(12));
        break;
    case TextSize::System: {
        QFont font = QApplication::font();
        font.setPointSizeF(QApplication::font().pointSizeF());
        control->setFont(font);
        break;
    }
    case TextSize::Container:
        break;
    }
}

} // namespace platform

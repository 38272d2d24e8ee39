/*
 * Builds fonts sized in pixels, from the application's default font or from a named family.
 */
#include "platform/textfont.h"

#include <QGuiApplication>

namespace platform {

QFont textFont(int size)
{
    QFont font = QGuiApplication::font();
    font.setPixelSize(size);
    return font;
}

QFont textFont(const QString &family, int size)
{
    QFont font(family);
    font.setPixelSize(size);
    return font;
}

} // namespace platform

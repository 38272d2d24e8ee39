/*
 * Draws the program's picture as a window's backdrop and builds the text label placed over it. The
 * label's height is fitted to its text, within the window's width.
 */
#include "app/backdrop.h"
#include "app/pictures.h"
#include "platform/controlbuilder.h"
#include "platform/layout.h"
#include "platform/seams.h"

#include <QLabel>
#include <QPainter>

namespace backdrop {

void paint(QWidget *window)
{
    const QPixmap picture = Lexorunda();
    if (picture.isNull())
        return;
    QPainter painter(window);
    painter.drawPixmap(0, 0, picture);
}

QLabel *label(QWidget *window, const QRect &rect, int points, const QString &stored)
{
    auto *label = platform::named(new QLabel(window), "Label2");
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setWordWrap(true);
    label->setFont(platform::textFont(points));
    // The text colour is set to black explicitly, whatever the theme's own text colour is.
    QPalette black = label->palette();
    black.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(black);
    label->setText(platform::displayText(stored));
    // This is set last, after the text and font are in place, so the room is measured for the
    // final text. The window's width is passed as the limit.
    label->setGeometry(platform::roomForText(label, rect, window->width()));
    return label;
}

} // namespace backdrop

#include "app/backdrop.h"
#include "app/pictures.h"
#include "platform/layout.h"
#include "platform/seams.h"

#include <QApplication>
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
    auto *label = new QLabel(window);
    label->setObjectName(QStringLiteral("Label2"));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setWordWrap(true);
    QFont font = QApplication::font();
    font.setPixelSize(points);
    label->setFont(font);
    QPalette black = label->palette();
    black.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(black);
    label->setText(platform::displayText(stored));
    label->setGeometry(platform::roomForText(label, rect, window->width()));
    return label;
}

} // namespace backdrop

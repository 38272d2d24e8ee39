#include "platform/wraplabel.h"
#include "platform/textlines.h"

#include <QPainter>
#include <QStyle>
#include <QTextLayout>
#include <cmath>

namespace platform {

WrapLabel::WrapLabel(QWidget *parent) : QLabel(parent) {}

bool WrapLabel::breaksLongRuns() const
{
    if (!wordWrap() || textFormat() != Qt::PlainText)
        return false;
    if (m_checked.isNull() || m_checked != text()) {
        m_checked = text();
        m_longRun = hasLongRun(m_checked);
    }
    return m_longRun;
}

void WrapLabel::paintEvent(QPaintEvent *event)
{
    if (!breaksLongRuns()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), alignment());

    // The lines as QPainter's text drawing places them: a line break starts
    // a new line, each line follows the last one's height and the font's
    // leading on a whole pixel, and each stands to the left, right or centre.
    QString shown = text();
    shown.replace(QLatin1Char('\n'), QChar::LineSeparator);
    QTextLayout layout(shown, font(), this);
    const qreal leading = QFontMetricsF(font(), this).leading();
    qreal height = 0;
    layOutLines(layout, area.width(), [&](QTextLine &line) {
        height = std::ceil(height + leading);
        line.setPosition(QPointF(0, height));
        height += line.height();
        return height < area.height();
    });

    painter.setPen(palette().color(isEnabled() ? palette().currentColorGroup() : QPalette::Disabled,
                                   foregroundRole()));
    painter.setFont(font());
    painter.setClipRect(area);
    for (int i = 0; i < layout.lineCount(); ++i) {
        const QTextLine line = layout.lineAt(i);
        const qreal advance = line.horizontalAdvance();
        qreal x = 0;
        if (align & Qt::AlignRight)
            x = area.width() - advance;
        else if (align & Qt::AlignHCenter)
            x = (area.width() - advance) / 2;
        line.draw(&painter, QPointF(area.left() + x, area.top()));
    }
}

} // namespace platform

/*
 * Computes rectangles and positions for controls laid out at fixed coordinates, and for windows
 * centred over an area. Every function only computes and returns a value, except centreWindow,
 * which moves the window it is given.
 */
#include "platform/layout.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace platform {

namespace {

// One direction of anchoring: the start and length along it.
void anchorAxis(int &start, int &length, int growth, bool nearEdge, bool farEdge)
{
    // growth is the parent's size less its design size. With x 10, width 100 and a parent 100
    // wider, both edges give width 200, the far edge alone gives x 110, and otherwise nothing
    // changes.
    if (nearEdge && farEdge)
        length += growth;
    else if (farEdge)
        start += growth;
}

} // namespace

QRect anchoredRect(const QRect &design, const QSize &designParent, const QSize &parent,
                   Anchors anchors)
{
    int x = design.x(), width = design.width();
    int y = design.y(), height = design.height();
    anchorAxis(x, width, parent.width() - designParent.width(), anchors.testFlag(Anchor::Left),
               anchors.testFlag(Anchor::Right));
    anchorAxis(y, height, parent.height() - designParent.height(), anchors.testFlag(Anchor::Top),
               anchors.testFlag(Anchor::Bottom));
    // A parent shrunk below its design size can drive a stretched length negative; it is clamped
    // to zero.
    return QRect(x, y, std::max(0, width), std::max(0, height));
}

QRect roomForText(const QWidget *control, const QRect &design, int parentWidth)
{
    QRect room = design;
    if (const auto *label = qobject_cast<const QLabel *>(control)) {
        if (label->wordWrap()) {
            const int needed = label->heightForWidth(design.width());
            room.setHeight(std::max(design.height(), needed));
            return room;
        }
        const QSize text = label->sizeHint();
        room.setHeight(std::max(design.height(), label->fontMetrics().height()));
        if (text.width() > design.width()) {
            // QRect's right() is left + width - 1, so the new left keeps the right edge: left 100,
            // width 50 and text 80 give left 70, width 80.
            if (label->alignment() & Qt::AlignRight)
                room.setLeft(design.right() + 1 - text.width());
            else
                room.setWidth(text.width());
        }
    } else if (qobject_cast<const QAbstractButton *>(control)
               || qobject_cast<const QComboBox *>(control)) {
        const QSize hint = control->sizeHint();
        room.setWidth(std::max(design.width(), hint.width()));
        room.setHeight(std::max(design.height(), control->fontMetrics().height()));
    }
    // With parentWidth 300, left 250 and width 80, right is 329, so the room moves to left 220; a
    // room wider than the parent stops at 0.
    if (room.right() >= parentWidth)
        room.moveLeft(std::max(0, parentWidth - room.width()));
    return room;
}

QPoint centredOver(const QRect &area, const QSize &size)
{
    // Halves of whole numbers, rounded down (toward minus infinity).
    auto half = [](int value) { return value >= 0 ? value / 2 : -((1 - value) / 2); };
    // For -5 the lambda gives -3, the floor of -2.5, where plain division would give -2.
    return QPoint(area.left() + half(area.width()) - half(size.width()),
                  area.top() + half(area.height()) - half(size.height()));
}

void centreWindow(QWidget *window, const QRect &area)
{
    window->setGeometry(QRect(centredOver(area, window->size()), window->size()));
}

QRect firstScreenArea()
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    return screens.isEmpty() ? QRect() : screens.first()->geometry();
}

} // namespace platform

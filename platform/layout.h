#pragma once
// Placing controls at fixed positions: anchoring to the edges of the parent
// when it is resized, and widening a control whose text needs more room than
// its given size in the fonts of this machine.
#include <QFlags>
#include <QRect>
#include <QSize>

class QWidget;

namespace platform {

enum class Anchor { Left = 1, Top = 2, Right = 4, Bottom = 8 };
Q_DECLARE_FLAGS(Anchors, Anchor)
Q_DECLARE_OPERATORS_FOR_FLAGS(Anchors)

// Where a control placed at `design` in a parent of size `designParent` goes
// when the parent has size `parent`. Anchored to both edges of a direction it
// stretches; anchored to the far edge only (right, bottom) it moves; otherwise
// it stays.
QRect anchoredRect(const QRect &design, const QSize &designParent, const QSize &parent,
                   Anchors anchors);

// The room a control's text needs, never less than its given rectangle: the
// top edge stays (text is laid out from the top), the height grows to the
// text's lines, and a single-line control grows to its text's width, toward
// the left when it is right-aligned. A control that would then reach past its
// parent's right edge slides back inside it when there is room. Word-wrapped
// labels keep their width and only grow downward.
QRect roomForText(const QWidget *control, const QRect &design, int parentWidth);

// The top-left corner that centres a window of `size` over `area`: each half
// is rounded down before the subtraction, so the window keeps its full size
// and may reach past the area's edges.
QPoint centredOver(const QRect &area, const QSize &size);

// Moves a window's content area (its geometry, without a frame) so that it
// is centred over `area` by centredOver().
void centreWindow(QWidget *window, const QRect &area);

// The full area of the first screen, in desktop coordinates.
QRect firstScreenArea();

} // namespace platform

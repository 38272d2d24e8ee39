#pragma once
// What the splash and About windows share: the program's picture as their
// backdrop and a label of centred text over it.
#include <QRect>
#include <QString>

class QLabel;
class QWidget;

namespace backdrop {

// Draws the program's picture at the window's top-left corner; nothing when
// the picture cannot be loaded.
void paint(QWidget *window);

// A transparent, word-wrapped, centred plain-text label in the system font
// at `points`, showing `stored` (CR LF and lone CR become line breaks). Text
// that needs more height than `rect` gives grows downward from the top.
QLabel *label(QWidget *window, const QRect &rect, int points, const QString &stored);

} // namespace backdrop

#pragma once
// Text sizes as the windows give them. The windows were laid out for text
// whose point is one logical unit, so a size is set in logical pixels: 12 of
// Qt's points (16 units at 96 dpi) would not fit the captions into their
// controls, and a 128-point word would not fit its 177-unit label. Qt scales
// logical pixels for high-DPI screens like every other position and size.
#include <QFont>
#include <QString>

namespace platform {

// The system's font family at `size`.
QFont textFont(int size);
// The family at `size`.
QFont textFont(const QString &family, int size);

} // namespace platform

#pragma once
// Small text rules shared by every part of the program.
#include <QByteArray>
#include <QList>
#include <QString>
#include <limits>

namespace text {

// The number that a text begins with (leading blanks skipped; a sign, digits,
// a fraction and an exponent are read), cut toward zero to a whole number and
// clamped into [low, high]; 0 (clamped) when the text begins with no number.
// Never undefined: "nan", "inf", "1e400" and endless digits give defined values.
qint64 toInteger(const QString &text,
                 qint64 low = std::numeric_limits<qint64>::min(),
                 qint64 high = std::numeric_limits<qint64>::max());

// Splits bytes into lines at CR LF, LF or a lone CR (CR LF counts as one).
// A line end at the very end gives no extra empty line; empty input gives no
// line at all.
QList<QByteArray> splitLines(const QByteArray &bytes);

} // namespace text

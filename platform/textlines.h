#pragma once
// Breaking text into lines in time that grows with its length, also when it
// holds a very long run without a place to break (a meaning of a million
// letters and no blank). Qt's WrapAtWordBoundaryOrAnywhere first looks for
// the end of the word that begins each line, so inside such a run every
// line reads the rest of the run, and the run costs the square of its length.
// layOutLines() gives the same lines while reading each line once.
#include <QString>
#include <functional>

class QTextLayout;
class QTextLine;

namespace platform {

// A run of this many characters without a place to break a line is long: no
// ordinary text holds one, and a text that does is laid out with care.
inline constexpr qsizetype kLongRun = 1000;

// Whether the text holds a long run: kLongRun characters or more with no
// place to break a line between them.
bool hasLongRun(const QString &text);

// Lays out the whole text of the layout (beginLayout to endLayout) in lines
// of the given width, broken as QTextOption::WrapAtWordBoundaryOrAnywhere
// breaks them: between words where a word fits, anywhere inside a word wider
// than a line. The layout's other text options (alignment, flags) stay.
// `placed` is called for every line once its text is set: it gives the line
// its position and returns false when no more lines are wanted (the text
// after them is then not laid out). Returns the number of lines made.
int layOutLines(QTextLayout &layout, qreal width,
                const std::function<bool(QTextLine &line)> &placed);

} // namespace platform

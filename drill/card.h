#pragma once
// The rules of the card: reading a word's row, the captions of the meaning
// side, the word's colour and the fitting of a text to a label. Plain
// functions without widgets, so tests can call them directly; the main
// window's card methods put their results on screen.
#include <QColor>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace card {

// The eleven cells of arrWord, in order.
enum Cell {
    Sequence = 0,
    Word,
    Meaning,
    Parts,
    Difficulty,
    Type,
    Chapter,
    Frequency,
    SetDiffWordAuto,
    Counter,
    SayWordFile,
    CellCount
};

// One word's row, read as text. When ok is false nothing was read and
// message holds the text to show.
struct LoadedRow {
    bool ok = false;
    QString message;
    QStringList cells; // CellCount cells when ok
};

// Reads the row of flash with this sequence number. Cell 0 is the sequence
// number itself; a column without a value reads as empty text. A failing
// query and a missing row both give ok == false with the message to show.
LoadedRow readWord(const QSqlDatabase &db, qint64 sequence);

// --- The meaning side

// The line-break tag of a stored meaning (any letter case).
inline constexpr char16_t kBreakTag[] = u"<br />";

bool hasBreakTag(const QString &meaning);

// The caption of a meaning that holds the tag: the first two tags become
// carriage returns; a third piece is added only when it is not empty, and
// any later tag stays as text. A meaning without a tag is returned as it is.
QString meaningCaption(const QString &meaning);

// The caption of a type letter (either case), or empty text when the letter
// is not one of N, A, V, P, O, S, G, U.
QString typeCaption(const QString &letter);

inline const QString kImproperType =
    QStringLiteral("Improper type assignment. Must be N, V, A, P, O S, G, or U.");

// The word's text colour for a colour name (any letter case): red, green and
// blue; anything else is black.
QColor wordColour(const QString &name);

// The row of the difficulty popup for a difficulty: rows 1 to 5 are the
// difficulties, and any other value shows the blank row 0.
int difficultyRow(qint64 difficulty);

// --- Sizes and periods

// A label's font size is kept between 1 and 1,000 points.
qint64 clampFontSize(qint64 size);

// The automatic-mode period in milliseconds: the seconds are kept between one
// second and one day.
int timerPeriod(qint64 seconds);

// The three sizes tried when a text is fitted to a label.
struct Sizes {
    qint64 first = 0, second = 0, third = 0;
};
Sizes wordSizes(qint64 sizeOfForeign);
Sizes partsSizes(qint64 sizeOfParts);
Sizes meaningSizes(qint64 sizeOfMeaning);

// The width of a text drawn in a font family at a point size, cut toward
// zero to whole units, measured through the fonts seam.
qint64 measuredWidth(const QString &family, qint64 size, const QString &text);

// The font size for a text on a label of this width: the first size when the
// text measured at it is strictly narrower than the label, else the second
// when it is, else the third without measuring it. Every size is clamped.
// A text of more than 4,096 characters whose beginning alone is as wide as the
// label is taken as too wide without measuring it whole.
qint64 fitSize(const QString &text, const QString &family, qint64 labelWidth, const Sizes &sizes);

} // namespace card

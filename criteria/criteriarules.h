#pragma once
// The rules behind the criteria windows, kept apart from the widgets: the five
// checks that OK runs, the numbers read from the fields, the rows the popups
// open on.
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace criteria {

// What the checks read of a criteria window's controls.
struct CheckValues {
    // The number (1 to 5) of the button that is on in each difficulty group,
    // 0 when none is.
    qint64 highDifficulty = 0;
    qint64 lowDifficulty = 0;
    // The seven word-type boxes.
    bool noun = false, adjective = false, other = false, verb = false, preposition = false,
         grammar = false, stem = false;
    // The fields' texts as they stand, untrimmed.
    QString highChapter, lowChapter, highFrequency, lowFrequency, seconds;
};

enum class Check { Difficulty, WordTypes, Chapter, Frequency, Seconds };

// The order in which OK runs the checks.
inline const QList<Check> okOrder = {Check::Difficulty, Check::WordTypes, Check::Chapter,
                                     Check::Frequency, Check::Seconds};

// Runs the given checks in order and gives the message of the first that
// refuses the values, or nothing when all of them hold. Every comparison is
// strict, so equal bounds pass; the switches that turn a criterion on are not
// read, so the ranges must hold whether or not they are used.
std::optional<QString> firstRefusal(const CheckValues &values,
                                    const QList<Check> &checks = okOrder);

// The number a field stands for: the whole number its text begins with, cut
// toward zero (empty or other text gives 0). The checks and the storing of
// the fields both read them through this.
qint64 fieldNumber(const QString &text);

// The number of the first button that is on in a group (1 for the first),
// 0 when none is.
qint64 firstOn(const QList<bool> &buttons);

// The rows of the colour and the meaning-size popups.
QStringList colourRows();
QStringList meaningSizeRows();

// The row a font popup opens on: the last row equal to the name without regard
// to case, else row 0; -1 when there are no rows at all.
int fontRow(const QStringList &families, const QString &name);
// The row the colour popup opens on: the last row equal to the colour without
// regard to case; -1 (no row) when none matches.
int colourRow(const QString &colour);
// The row the meaning-size popup opens on: the last row whose number equals
// the size; -1 (no row) when none does.
int meaningSizeRow(qint64 size);
// The row of the repeat-count popup ("1", "2"): "1" for a count of 1, else "2".
int repeatRow(qint64 count);

} // namespace criteria

/*
 * Turns the values read off a criteria window into OK's verdict, and gives the popups their rows
 * and the rows they open on. firstRefusal passes each requested check to refuses and returns the
 * message of the first that fails; the row finders scan the whole list and keep the last match.
 */
#include "criteria/criteriarules.h"
#include "app/textutil.h"

#include <algorithm>

namespace criteria {

namespace {

bool refuses(Check check, const CheckValues &v)
{
    switch (check) {
    case Check::Difficulty:
        return v.highDifficulty < v.lowDifficulty;
    case Check::WordTypes:
        return !(v.noun || v.adjective || v.other || v.verb || v.preposition || v.grammar
                 || v.stem);
    case Check::Chapter:
        // Compares numbers, not texts: as text "10" sorts before "9", but here a high of "10" and
        // a low of "9" pass.
        return fieldNumber(v.highChapter) < fieldNumber(v.lowChapter);
    case Check::Frequency:
        return fieldNumber(v.highFrequency) < fieldNumber(v.lowFrequency);
    case Check::Seconds:
        // A delay below one second: whole numbers below 1 are exactly the
        // texts whose value is below 1, fractions like "0.5" included.
        return fieldNumber(v.seconds) < 1;
    }
    // Reached only for a value outside the five enumerators; such a check refuses nothing.
    return false;
}

QString message(Check check)
{
    switch (check) {
    case Check::Difficulty:
        return QStringLiteral(
            "The high difficulty must be the same or higher than the low difficulty.");
    case Check::WordTypes:
        return QStringLiteral("You must select at least one type of word.");
    case Check::Chapter:
        return QStringLiteral("The high chapter must be the same or higher than the low chapter.");
    case Check::Frequency:
        return QStringLiteral("The high frequency must be the same or higher ")
               + QStringLiteral("than the low frequency.");
    case Check::Seconds:
        return QStringLiteral("Automatic mode requires that you enter the number of seconds.");
    }
    return QString();
}

// The last row equal to the text without regard to case, -1 when none is.
int lastEqualRow(const QStringList &rows, const QString &text)
{
    // The loop runs to the end instead of returning at the first match, so a later duplicate wins:
    // rows "Arial", "arial" with the text "ARIAL" give 1.
    int chosen = -1;
    for (int i = 0; i < rows.size(); ++i)
        if (rows[i].compare(text, Qt::CaseInsensitive) == 0)
            chosen = i;
    return chosen;
}

} // namespace

std::optional<QString> firstRefusal(const CheckValues &values, const QList<Check> &checks)
{
    // With okOrder, values that break both the difficulty and the word-type rule report only the
    // difficulty message.
    for (Check check : checks)
        if (refuses(check, values))
            return message(check);
    return std::nullopt;
}

qint64 fieldNumber(const QString &text) { return text::toInteger(text); }

qint64 firstOn(const QList<bool> &buttons)
{
    // Buttons off, on, on give 2: the index of the first true, plus one.
    for (qsizetype i = 0; i < buttons.size(); ++i)
        if (buttons[i])
            return i + 1;
    return 0;
}

QStringList colourRows() { return QStringLiteral("black,red,blue,green").split(QLatin1Char(',')); }

QStringList meaningSizeRows()
{
    return QStringLiteral("36,48,60,72,84,96,128").split(QLatin1Char(','));
}

int fontRow(const QStringList &families, const QString &name)
{
    // Without this test, the max below would turn the -1 of an empty list into row 0, a row that
    // does not exist.
    if (families.isEmpty())
        return -1;
    return std::max(lastEqualRow(families, name), 0);
}

int colourRow(const QString &colour) { return lastEqualRow(colourRows(), colour); }

int meaningSizeRow(qint64 size)
{
    const QStringList rows = meaningSizeRows();
    int chosen = -1;
    // Compares numbers, so a size of 48 selects row 1 ("48"), while 50 matches no row and gives
    // -1.
    for (int i = 0; i < rows.size(); ++i)
        if (fieldNumber(rows[i]) == size)
            chosen = i;
    return chosen;
}

int repeatRow(qint64 count) { return count == 1 ? 0 : 1; }

} // namespace criteria

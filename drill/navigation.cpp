/*
 * Steps through the drill's word indices with wrap-around, supplies the notices for wrapping and
 * for an empty selection, and checks that intRandomCounter points at a usable entry of arrRandom.
 */
#include "drill/navigation.h"

#include "app/globals.h"

namespace navigation {

Step forward(qint64 index, qint64 last)
{
    // For example, with last 4, index 4 gives {0, true}; any lower index just adds one.
    if (index + 1 > last)
        return {0, true};
    return {index + 1, false};
}

Step back(qint64 index, qint64 last)
{
    // Index 0, or a negative index, wraps to last.
    if (index <= 0)
        return {last, true};
    return {index - 1, false};
}

QString lastWordNotice()
{
    return QStringLiteral("That was the last word. Starting over with the first word.");
}

QString firstWordNotice()
{
    return QStringLiteral("That was the first word. Starting over with the last word.");
}

QString emptySelectionNotice()
{
    return QStringLiteral("There are no words to work with: none were selected or missed.\r"
                          "Use [Get] to select the words of your search.");
}

bool hasCurrentWord()
{
    using namespace globals;
    // intRandomCounter must lie inside both the word count and the bounds of arrRandom before it
    // can be used as an index.
    return intNumberOfWords >= 0 && intRandomCounter >= 0 && intRandomCounter <= intNumberOfWords
           && intRandomCounter < arrRandom.size();
}

} // namespace navigation

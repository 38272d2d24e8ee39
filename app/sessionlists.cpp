/*
 * Rebuilds both session lists in globals, sized for the current selection.
 */
#include "app/sessionlists.h"

#include "app/globals.h"

#include <limits>

using namespace globals;

namespace sessionlists {

qint64 rowsFor(qint64 lastIndex)
{
    if (lastIndex < 0)
        return 0;
    // The largest index keeps its value instead of adding one, which would overflow; -1 or lower
    // gives 0 rows, and 4 gives 5.
    return lastIndex == std::numeric_limits<qint64>::max() ? lastIndex : lastIndex + 1;
}

void clearMissedWords()
{
    arrErrors = QList<QStringList>(rowsFor(intNumberOfWords), QStringList(3));
    intSessionErrors = 0;
}

void clear()
{
    arrSave = QList<QList<qint64>>(rowsFor(intNumberOfWords), QList<qint64>(4, 0));
    intSavePointer = 0;
    bolDirty = false;
    clearMissedWords();
}

} // namespace sessionlists

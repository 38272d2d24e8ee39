#pragma once
// The two lists of a drill session in globals: the pending changes (arrSave,
// intSavePointer, bolDirty) and the missed words (arrErrors,
// intSessionErrors). Each is sized for the selection, one row per word, and
// grows when the session needs more. The main window's drill and the session
// window empty them here.
#include <QtGlobal>

namespace sessionlists {

// The rows of a list for a selection whose last index is lastIndex
// (intNumberOfWords): one per word, none for an empty selection (-1).
qint64 rowsFor(qint64 lastIndex);

// Empties the missed words, sized for the current selection.
void clearMissedWords();

// Empties the pending changes and the missed words, sized for the current
// selection; nothing is left to save.
void clear();

} // namespace sessionlists

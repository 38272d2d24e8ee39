#pragma once
// The two print commands as the user runs them: their question and dialogs,
// the list drawn on the chosen printer, and a message for what went wrong.
namespace reports {

// The session window's Print: the printer dialog, then the session's error
// list.
void printErrorList();

// File > Print: asks first, then the page set-up and printer dialogs, then
// the word list of the current selection.
void printWordList();

} // namespace reports

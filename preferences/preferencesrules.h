#pragma once
// The rules behind the saved-preferences window, kept apart from the widgets:
// the rows its popups open on, the default-database rule and the keyboard
// shortcut rule. The five range and type checks are the criteria window's
// (criteria/criteriarules.h).
#include <QKeySequence>
#include <QString>
#include <QStringList>

namespace preferences {

// --- The popups

// The rows of the word-size popup (36 to 144) and of the meaning-size and
// principal-parts-size popups (36 to 128).
QStringList foreignSizeRows();
QStringList sizeRows();
// The rows of the print-size popup.
QStringList printSizeRows();
// The row a display-size popup opens on: the first row whose text is the size
// in decimal digits, else row 0.
int sizeRow(const QStringList &rows, qint64 size);
// The row the print-size popup opens on: the last row whose number equals the
// size, else row 0.
int printSizeRow(qint64 size);
// The row the colour popup opens on: the last row equal to the colour without
// regard to case, else row 0 ("black").
int colourRow(const QString &colour);

// --- The default database

// The only file name a default database may have.
inline constexpr char kDatabaseName[] = "Lexorunda.sqlite";

// Browse refuses a path with a comma anywhere in it with this message; an
// empty text when the path is acceptable.
QString browseRefusal(const QString &path);

struct DefaultDatabase {
    QString refusal;  // the message when the text is refused, else empty
    QString folder;   // everything before the file name, its separator included
    QString name;     // the file name in its own letter case
};
// Judges the default-database text: it must not be empty, and its last part
// (after the last / or \) must be the fixed name, in any letter case.
DefaultDatabase judgeDatabase(const QString &text);

// True when two paths name the same file: the same file on disk when both
// exist, else the same absolute path.
bool sameFile(const QString &a, const QString &b);

// --- The keyboard shortcuts

// The keys the eight drill commands take when their field is left empty, in
// field order: Get words, Mix words, Automatic mode, Manual mode, I was right,
// I was wrong, Previous word, Next word.
QStringList fallbackKeys();

// The keys that are always taken: those of Undo, Cut, Copy and Paste.
QStringList editKeys();

// The character of a shortcut that is Ctrl with one key, upper-cased; empty
// for any other shortcut.
QString ctrlKeyOf(const QKeySequence &shortcut);

struct Keys {
    int refused = -1;  // the field whose key is taken, -1 when all are accepted
    QString message;   // its message
    QStringList keys;  // the key each command gets (as typed, or its fallback)
};
// Judges the eight fields in order. Each command gets its text as typed, or
// its fallback key when empty; that key is refused when it is one of the
// reserved keys or the key of a field before it, compared as whole keys
// without regard to case. A line break, which the settings file cannot hold,
// is refused too.
Keys judgeKeys(const QStringList &typed, const QStringList &reserved);

} // namespace preferences

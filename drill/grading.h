#pragma once
// Grading a shown word and keeping its pending change: the right/wrong
// counter and the automatic difficulty, the pending-changes and missed-words
// lists in globals, and writing the pending changes back to table flash.
// Plain functions without widgets; the main window passes in what its
// difficulty popup and per-word box show.
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace grading {

// The shown word as its meaning side recorded it.
struct Shown {
    qint64 sequence = 0;
    qint64 difficulty = 0;    // the card's difficulty (intCurrentDifficulty)
    bool setDiffAuto = false; // the per-word flag as loaded (bolCurrentSetDiffAuto)
    qint64 counter = 0;       // the right/wrong counter as loaded (intCurrentCounter)
};

// What the difficulty popup and the per-word box show now.
struct Edits {
    qint64 difficultyRow = 0; // 0 is the blank row
    bool setDiffAutoTicked = false;
};

// One pending change and what the answer did to the card's values.
struct Graded {
    QList<qint64> row;            // sequence, difficulty, flag (1/0), counter
    qint64 currentDifficulty = 0; // the card's difficulty after the answer
    bool changedManually = false; // another difficulty was chosen in the popup
};

// True when the popup or the box differs from the word as it was loaded.
bool hasEdits(const Edits &edits, qint64 startingDifficulty, qint64 startingSetDifficulty);

// The change to store for an answer: kind is "right", "wrong" (any letter
// case) or empty for an edit alone. A difficulty chosen by hand sets the
// counter to 4 and skips the counter rule; the blank row stores difficulty 1.
// While ruleOn, a right answer adds one to the counter and a wrong answer
// takes one away; landing on 7 makes the word one step easier and landing on
// 1 one step harder, the counter going back to 4 (or to 1 and 7 at the
// limits, where the difficulty cannot move).
Graded grade(const Shown &shown, const Edits &edits, bool ruleOn, const QString &kind);

// Appends a pending change to arrSave (growing it when every row is in use)
// and marks the changes dirty.
void storeRow(const QList<qint64> &row);

// Appends a missed word (its sequence, word and meaning cells) to arrErrors,
// growing it when every row is in use.
void recordMiss(const QStringList &wordCells);

// True while changes are waiting to be saved.
bool hasPending();

// Empties both lists, sized for the current selection, and leaves nothing to
// save (app/sessionlists.h).
void clearChanges();

// The file a connection works on, as a canonical path; empty when it is not
// open. Pending changes remember it, so they are never written elsewhere.
QString databaseFile(const QSqlDatabase &db);

inline const QString kSaveQuestion =
    QStringLiteral("Do you want to save the changes that have been made to the database?");
inline const QString kSaveExplanation = QStringLiteral("If you don't save, your changes will be lost. ");
inline const QString kIgnoreQuestion =
    QStringLiteral("Do you want to ignore the changes that have been made to the database?");
inline const QString kIgnoreExplanation =
    QStringLiteral("If Lexorunda continues, your changes will be lost. ");

// The outcome of writing the pending rows.
struct WriteResult {
    bool committed = false; // false: nothing was written
    QString failure;        // the message when nothing was written
    QStringList problems;   // rows that were refused or found no word
};

// Writes the first count rows in one transaction with one prepared UPDATE.
// A row the database refuses, or one whose word is gone, is listed in
// problems and the rest are written. A failure of the connection, the
// statement or the commit writes nothing.
WriteResult writeChanges(QSqlDatabase db, const QList<QList<qint64>> &rows, qint64 count);

// The save of pending changes: asks, then writes them to db ("Yes please") or
// discards them ("No thanks"). originFile is the database the changes were
// made in (empty: not known); when db is another one, nothing is written.
// Returns false when a change the user asked to save was not written: after a
// failure that wrote nothing, every change and missed word stays pending.
bool saveChanges(const QString &originFile);

// Asks whether to ignore the pending changes, and discards them on "Yes please".
void ignoreChanges();

} // namespace grading

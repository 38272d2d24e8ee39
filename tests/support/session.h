#pragma once
// A drill session for tests and without the main window's opening code:
// a small database opened as db, its words selected in sequence order, the
// lists sized for them, the session copy of the criteria set, and the main
// window created without its Open handler, idle in manual mode.
//
//   wndLexorunda *w = session::startWith(path, words); // a new database, every word selected
//   QVERIFY(w);
//   w->showWord(); w->showMeaning(); w->storeChanges("right");
//   session::end();                                   // closes db
#include "fixture.h"

#include <QList>
#include <QString>

class wndLexorunda;

namespace session {

// Opens the database file as db and selects the given sequence numbers in
// this order (every word of flash, in sequence order, when none are given).
// Returns the main window, with a blank card, the Mute box ticked and the
// display settings applied. Nothing is pending and no word is missed.
wndLexorunda *start(const QString &path, const QList<qint64> &sequences = {});

// Makes a database of these words at path and starts a session over it as
// start() does; nullptr when the database cannot be made.
wndLexorunda *startWith(const QString &path, const QList<fixture::Word> &words,
                        const QList<qint64> &sequences = {});

// The main window made without its Open handler, as a program start finds it:
// not shut down, its settings file taken as readable, nothing pending and no
// database open.
wndLexorunda *freshWindow();

// Deletes the windows whose deletion is queued: a window that deletes itself
// on closing is gone only once its deferred delete has run.
void flushDeletes();

// The session copy of the criteria that start() sets: difficulty 1 to 5, no
// chapter, frequency or type criterion, automatic difficulty on, 2 seconds,
// "Times New Roman" 72 in black for the word, parts at 36, "Verdana" 36 for
// the meaning, no recordings, a missing rare recording not reported,
// language "Greek", and the database's folder as the data path.
void setCriteria(const QString &path);

// Shows the first selected word and its meaning and grades it right, so
// that one change is pending.
void gradeFirstRight(wndLexorunda *window);

// Stops the drill as opening another database begins: nothing selected, the
// drill buttons off and Session and Get off too.
void stop(wndLexorunda *window);

// Closes db.
void end();

} // namespace session

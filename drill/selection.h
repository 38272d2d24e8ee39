#pragma once
// The words of a session: the select statement built from the criteria
// (savedcriteria::sessionCriteria() gives the session copy), running it into
// the list of sequence numbers, and mixing that list. Plain rules on
// QtCore/QtSql; the main window's Get and Mix call them.
#include "preferences/savedcriteria.h"

#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QVariantList>

namespace selection {

// A statement with positional placeholders and the values bound to them in order.
struct Statement {
    QString sql;
    QVariantList values;
    // The statement with each value written in, for showing or for running in
    // another tool: text values quoted, numbers as they are.
    QString withValues() const;
};

// The selection statement: the difficulty range always, then the frequency,
// chapter and type clauses when their criteria are on, and with the type
// criterion the order by chapter and sequence. The bounds are bound values;
// the type letters are the program's own constants and stand in the text.
Statement build(const savedcriteria::Criteria &criteria);

// The type letters the type criterion admits, in the order they are tested.
QString typeLetters(const savedcriteria::Criteria &criteria);

struct Result {
    bool ok = false;
    QString error;                // the engine's message when the query failed
    QList<qint64> sequences;      // dbSequence of each row, in the engine's order
};

// The statement that run() executes for a selection statement: the same rows
// in the same order, with the sequence number as their only column.
Statement keysOnly(const Statement &statement);

// Runs the statement forward-only on the connection, reads every row's
// sequence number and finishes the query, so that it holds no lock.
Result run(const QSqlDatabase &db, const Statement &statement);

// Puts the elements 0 to last of the list into a uniformly random order
// through the platform's shuffle; the elements beyond last stay where they are.
void mix(QList<qint64> &sequences, qint64 last);

} // namespace selection

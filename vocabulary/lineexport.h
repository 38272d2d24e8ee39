#pragma once
// The rules of the export file: which rows of flash it holds and in what
// order, and how one word becomes one line of ten tab-separated fields.
// Plain functions; File > Export database shows the dialog and the messages.
#include <QByteArray>
#include <QByteArrayView>
#include <QSqlDatabase>
#include <QString>
#include <array>

namespace lineexport {

// Every word of the table, by chapter and, within a chapter, by sequence.
inline constexpr char kStatement[] = "select * from flash order by dbChapter, dbSequence";

// The columns of flash that a line holds, in the order of its fields.
inline constexpr std::array<const char *, 10> kColumns = {
    "dbGK",          "dbType",    "dbFrequency",  "dbWord",       "dbMeaning",
    "dbPrincipalParts", "dbSayWordFile", "dbCounter", "dbDifficulty", "dbSetDiffWordAuto"};

// The mark written for a line break inside a value, as meanings store one.
inline constexpr char kLineBreak[] = "<br />";

// Appends one word's line to out: the ten values (UTF-8, in the order of
// kColumns; a null or empty view gives an empty field) joined by one tab,
// then LF. So that a word stays one line of ten fields, a line break inside
// a value (CR LF, CR or LF) is written as kLineBreak and a tab as a blank;
// nothing else is changed, quoted or escaped.
void appendLine(QByteArray &out, const std::array<QByteArrayView, 10> &fields);

// The text of the export file of a database.
struct Text {
    bool ok = false;
    QString error;    // the engine's own message when ok is false
    QByteArray bytes; // every line, the last one ending in LF too
    qint64 words = 0; // the number of lines
};

// Runs kStatement on the connection and makes every row its line. The
// values are read as the engine gives them as text (numbers as decimal
// digits); the table is only read.
Text exportText(const QSqlDatabase &db);

} // namespace lineexport

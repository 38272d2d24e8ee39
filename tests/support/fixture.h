#pragma once
// Small vocabulary databases for tests, made with the program's own schema
// code. Example:
//
//   QVERIFY(fixture::createDatabase(path, {
//       {.chapter = "1", .word = "logos", .meaning = "word"},
//       {.word = "kai", .meaning = "and", .type = "O"},   // order as declared below
//   }));
//   QVERIFY(fixture::createDatabase(path, words, {{"dbSayWord", "1"}}));
//
// Every field is stored as text (the integer columns turn decimal text into
// integers). A null QString (QString()) stores NULL; "" stores empty text.
#include <QList>
#include <QMap>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace fixture {

// One row of flash, its fields in the order of an import line.
struct Word {
    QString chapter = QStringLiteral("1");
    QString type = QStringLiteral("N");
    QString frequency = QStringLiteral("10");
    QString word = QStringLiteral("logos");
    QString meaning = QStringLiteral("word");
    QString gk = QStringLiteral("0");
    QString principalParts = QStringLiteral("");
    QString sayWordFile = QString(); // NULL unless given
    QString counter = QStringLiteral("4");
    QString difficulty = QStringLiteral("5");
    QString setDiffWordAuto = QStringLiteral("1");
};

// Creates the database file at path (its folder made when missing; an
// existing file is replaced) with both tables, one preferences row and the
// words in order, so their dbSequence is 1, 2, 3, ... The preferences row is
// the new-database row for Greek with all three criterion flags "1", with the
// columns named in codes (e.g. {"dbSayWord", "1"}) set to the given text; a
// null QString there stores NULL. With withCodesRow false the database has no
// preferences row. Returns false (with a warning saying why) on any failure.
bool createDatabase(const QString &path, const QList<Word> &words = {Word{}},
                    const QMap<QString, QString> &codes = {}, bool withCodesRow = true);

// Opens a database file on a connection of its own (a fresh unique name). The
// caller closes it with close(), which also removes the connection.
QSqlDatabase open(const QString &path);
void close(QSqlDatabase &db);

// Runs a query (with optional bound values) and reads every row as a list of
// values; an empty list on failure, with a warning. Nothing stays open.
QList<QVariantList> select(const QSqlDatabase &db, const QString &sql,
                           const QVariantList &values = {});
// select() on a database file, through a connection opened and closed for it.
QList<QVariantList> select(const QString &path, const QString &sql,
                           const QVariantList &values = {});

// select() on a database file with every row as one line of text: its values
// joined by '|', NULL written as "NULL" (so it differs from empty text).
QStringList rowsAsText(const QString &path, const QString &sql);

} // namespace fixture

#pragma once
// The vocabulary database format: the two tables, the preferences row a new
// database starts with, and the messages for the failures of creating them.
// The import and every test fixture make their databases through here.
#include <QByteArrayView>
#include <QList>
#include <QPair>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>

struct sqlite3;
struct sqlite3_stmt;

namespace schema {

// The statements exactly as every database has been created with them.
inline constexpr char createFlash[] =
    "CREATE TABLE flash (dbSequence integer PRIMARY KEY AUTOINCREMENT NOT NULL, "
    "dbChapter integer(7), dbGK integer(8), dbDifficulty integer(2), dbFrequency integer(8),"
    "dbType char(1), dbSetDiffWordAuto integer(2), dbCounter integer(3),dbWord char(128), "
    "dbSayWordFile char(128),dbMeaning char(128), dbPrincipalParts char(128) );";

inline constexpr char createCodes[] =
    "CREATE TABLE codes (dbSequenceCode integer PRIMARY KEY AUTOINCREMENT NOT NULL,"
    "dbVersion integer(7),dbLanguageName char(20),dbSayWord integer(2),dbSayMeaning integer(2),"
    "dbSayWordFrequency integer(2),dbSayIgnore integer(2),dbHighDiff integer(3),"
    "dbLowDiff integer(3),dbSearchChapter integer(2),dbHighChpt integer(7),dbLowChpt integer(7),"
    "dbSearchFrequency integer(8),dbHighFreq integer(8),dbLowFreq integer(8),"
    "dbAcceptableTypes char(50),dbSearchType integer(2),dbNoun integer(2),dbAdj integer(2),"
    "dbVerb integer(2),dbPrep integer(2),dbOther integer(2),dbGram integer(2),dbStem integer(2),"
    "dbSetDiffAuto integer(2),dbSeconds integer(7),dbDirection integer(2),"
    "dbFontOfForeign char(128),dbSizeOfForeign integer(7),dbColorOfForeign char(128),"
    "dbPrintFontOfForeign char(128),dbPrintSizeOfForeign integer(7),dbFontOfMeaning char(128),"
    "dbSizeOfMeaning integer(7),dbPrintFontOfMeaning char(128),dbPrintSizeOfMeaning integer(7),"
    "dbSizeOfParts integer(7) );";

// The eleven word columns that a writer fills, in the order of the fields of
// an import line (dbSequence is assigned by the engine).
inline constexpr std::array<const char *, 11> flashColumns = {
    "dbChapter", "dbType",         "dbFrequency",   "dbWord",    "dbMeaning",   "dbGK",
    "dbPrincipalParts", "dbSayWordFile", "dbCounter", "dbDifficulty", "dbSetDiffWordAuto"};

// The column names of a table as its CREATE statement above declares them,
// in order ("flash" or "codes").
QStringList columnsOf(const QString &table);

// The columns of the program's table that the table in the database lacks,
// compared without regard to case as the engine compares them (empty when it
// has them all, or when the table cannot be read: the caller's own query
// then reports that).
QStringList missingColumns(const QSqlDatabase &db, const QString &table);

// The message for a table that lacks columns, naming the table and them.
QString missingColumnsMessage(const QString &table, const QStringList &columns);

// The engine's primary result code of a failure as decimal text ("" when the
// engine gave none).
QString engineCode(const QSqlError &error);

// Runs the two CREATE statements. A statement that fails with the engine's
// code 1 (the table exists already) is passed over. Returns false with the
// message to show when either fails otherwise.
bool createTables(const QSqlDatabase &db, QString *failure);

// The preferences row of a new database, column by column (without the key),
// for a language and the positions of chapter, frequency and type in the
// import file (0: the file has no such field).
using Row = QList<QPair<QString, QString>>;
Row defaultCodes(const QString &language, qint64 chapterPosition, qint64 frequencyPosition,
                 qint64 typePosition);

// Inserts a row into codes, every value bound as text. Returns false with the
// message to show (and, when asked for, the engine's error) when the engine
// refuses it.
bool insertCodes(const QSqlDatabase &db, const Row &row, QString *failure,
                 QSqlError *error = nullptr);

// "INSERT INTO table (columns) VALUES (?, ...)" for the program's own table
// and column names; the values are always bound.
QString insertStatement(const QString &table, const QStringList &columns);
// Inserts one row of bound values (an invalid QVariant stores NULL).
bool insertRow(const QSqlDatabase &db, const QString &table,
               const QList<QPair<QString, QVariant>> &row, QSqlError *error);

// The engine behind a Qt SQLite connection, for the statements run on the
// engine's own interface; nullptr when the connection is not SQLite's.
sqlite3 *engineHandle(const QSqlDatabase &db);

// The text value bound through Qt: never NULL, since Qt binds a null QString
// as NULL.
QVariant textValue(const QString &value);

// A value bound as UTF-8 text, or NULL. The bytes must stay alive until the
// insert that binds them has returned.
struct BoundText {
    QByteArrayView utf8;
    bool isNull = false;
};

// One prepared INSERT into flash for many rows, run on the engine's own
// interface of the connection (Qt's per-value binding costs several times
// what the engine does for a large import).
class FlashInsert {
public:
    explicit FlashInsert(const QSqlDatabase &db);
    ~FlashInsert();
    FlashInsert(const FlashInsert &) = delete;
    FlashInsert &operator=(const FlashInsert &) = delete;

    // False when the statement could not be prepared (see lastError()).
    bool isPrepared() const { return m_statement != nullptr; }
    // Inserts one row, the values in the order of flashColumns.
    bool insert(const std::array<BoundText, 11> &values);
    // The engine's message and code of the last failure.
    QSqlError lastError() const { return m_error; }

private:
    void keepError(int code);

    sqlite3 *m_handle = nullptr;
    sqlite3_stmt *m_statement = nullptr;
    QSqlError m_error;
};

} // namespace schema

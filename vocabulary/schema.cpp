/*
 * Makes and fills the vocabulary database through Qt's SQL classes and, for bulk word rows,
 * through SQLite's own C interface. createTables runs the two CREATE statements from schema.h,
 * treating a primary result code of 1 as a table that is already there. The codes row goes in once
 * through insertCodes, with every value bound as text. Flash rows go through one FlashInsert: it
 * prepares its statement once and then binds, steps and resets it for each row. Errors become
 * QSqlError values whose native code engineCode cuts down to the primary code.
 */
#include "vocabulary/schema.h"

#include <QSqlDriver>
#include <QStringList>

#include <sqlite3.h>

namespace schema {

QString engineCode(const QSqlError &error)
{
    // An extended code carries the primary code in its low byte.
    bool isNumber = false;
    // nativeErrorCode is text. SQLite's extended codes are numbers whose low byte is the primary
    // code; for example, 2067 gives 2067 & 255 = 19.
    const int code = error.nativeErrorCode().toInt(&isNumber);
    // Text that is not a number, including the empty text when there is no code, is passed on
    // unchanged.
    return isNumber ? QString::number(code & 0xff) : error.nativeErrorCode();
}

QStringList columnsOf(const QString &table)
{
    // Only "flash", in any case, picks the flash statement; any other name gets the codes columns.
    const QString statement = QString::fromLatin1(
        table.compare(QLatin1String("flash"), Qt::CaseInsensitive) == 0 ? createFlash
                                                                          : createCodes);
    // Between the first "(" and the last ")", one column per comma; its name
    // is the first word. No declared type holds a comma.
    const qsizetype open = statement.indexOf(QLatin1Char('('));
    // The last ")" is the one that closes the column list; the "(7)"-style sizes inside it hold no
    // comma. In the flash statement some commas have no space after them, as in
    // "integer(8),dbType", and trimmed() still leaves "dbType" as the first word.
    const qsizetype close = statement.lastIndexOf(QLatin1Char(')'));
    QStringList columns;
    for (const QString &definition : statement.mid(open + 1, close - open - 1).split(QLatin1Char(',')))
        columns << definition.trimmed().section(QLatin1Char(' '), 0, 0);
    return columns;
}

QStringList missingColumns(const QSqlDatabase &db, const QString &table)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // The table name is one of the program's two.
    if (!query.exec(QStringLiteral("PRAGMA table_info(") + table + QStringLiteral(")")))
        return {};
    QStringList present;
    while (query.next())
        present << query.value(1).toString();
    query.finish();
    // A table that does not exist gives no rows; comparing against nothing would report every
    // column as missing, so the result is empty.
    if (present.isEmpty())
        return {};
    QStringList missing;
    for (const QString &column : columnsOf(table))
        if (!present.contains(column, Qt::CaseInsensitive))
            missing << column;
    return missing;
}

QString missingColumnsMessage(const QString &table, const QStringList &columns)
{
    // For example, table "flash" with {"dbGK"} gives "The table flash of this database lacks the
    // column dbGK."; with two or more columns it says "columns" and joins them with ", ".
    return QStringLiteral("The table ") + table + QStringLiteral(" of this database lacks the ")
           + (columns.size() == 1 ? QStringLiteral("column ") : QStringLiteral("columns "))
           + columns.join(QStringLiteral(", ")) + QStringLiteral(".");
}

namespace {

// Runs one CREATE statement; the engine's code 1 counts as success.
bool createOne(const QSqlDatabase &db, const char *statement, QSqlError *error)
{
    QSqlQuery query(db);
    if (query.exec(QString::fromLatin1(statement)))
        return true;
    *error = query.lastError();
    // On success through this path, *error still holds the code-1 error; callers read it only
    // after a false return.
    return engineCode(*error) == QStringLiteral("1");
}

} // namespace

bool createTables(const QSqlDatabase &db, QString *failure)
{
    QSqlError error;
    // Flash is created first; a failure there returns before codes is tried, so the message always
    // names the single statement that failed.
    if (!createOne(db, createFlash, &error)) {
        *failure = QStringLiteral("Error in creating the flash table. (") + error.databaseText()
                   + QStringLiteral(" (") + engineCode(error) + QStringLiteral(").");
        return false;
    }
    if (!createOne(db, createCodes, &error)) {
        *failure = QStringLiteral("Error in creating the codes table. ") + error.databaseText()
                   + QStringLiteral(" (") + engineCode(error) + QStringLiteral(").");
        return false;
    }
    return true;
}

Row defaultCodes(const QString &language, qint64 chapterPosition, qint64 frequencyPosition,
                 qint64 typePosition)
{
    // A field position above 0 means the import file has that field, so searching on it is
    // switched on; for example, chapterPosition 1 gives dbSearchChapter "1", and 0 gives "0".
    const auto flag = [](qint64 position) {
        return position > 0 ? QStringLiteral("1") : QStringLiteral("0");
    };
    const QString times = QStringLiteral("Times New Roman");
    // No dbSequenceCode is given, so the engine assigns the key. Every value is text; the engine
    // converts the numeric ones according to each column's declared type.
    return {
        {QStringLiteral("dbVersion"), QStringLiteral("1")},
        {QStringLiteral("dbLanguageName"), language},
        {QStringLiteral("dbSayWord"), QStringLiteral("0")},
        {QStringLiteral("dbSayMeaning"), QStringLiteral("0")},
        {QStringLiteral("dbSayWordFrequency"), QStringLiteral("0")},
        {QStringLiteral("dbSayIgnore"), QStringLiteral("1")},
        {QStringLiteral("dbHighDiff"), QStringLiteral("5")},
        {QStringLiteral("dbLowDiff"), QStringLiteral("1")},
        {QStringLiteral("dbSearchChapter"), flag(chapterPosition)},
        {QStringLiteral("dbHighChpt"), QStringLiteral("99")},
        {QStringLiteral("dbLowChpt"), QStringLiteral("1")},
        {QStringLiteral("dbSearchFrequency"), flag(frequencyPosition)},
        {QStringLiteral("dbHighFreq"), QStringLiteral("99999")},
        {QStringLiteral("dbLowFreq"), QStringLiteral("1")},
        {QStringLiteral("dbAcceptableTypes"), QStringLiteral("NVAPOSGU")},
        {QStringLiteral("dbSearchType"), flag(typePosition)},
        {QStringLiteral("dbNoun"), QStringLiteral("1")},
        {QStringLiteral("dbAdj"), QStringLiteral("1")},
        {QStringLiteral("dbVerb"), QStringLiteral("1")},
        {QStringLiteral("dbPrep"), QStringLiteral("1")},
        {QStringLiteral("dbOther"), QStringLiteral("1")},
        {QStringLiteral("dbGram"), QStringLiteral("0")},
        {QStringLiteral("dbStem"), QStringLiteral("0")},
        {QStringLiteral("dbSetDiffAuto"), QStringLiteral("1")},
        {QStringLiteral("dbSeconds"), QStringLiteral("2")},
        {QStringLiteral("dbDirection"), QStringLiteral("1")},
        {QStringLiteral("dbFontOfForeign"), times},
        {QStringLiteral("dbSizeOfForeign"), QStringLiteral("128")},
        {QStringLiteral("dbColorOfForeign"), QStringLiteral("Blue")},
        {QStringLiteral("dbPrintFontOfForeign"), times},
        {QStringLiteral("dbPrintSizeOfForeign"), QStringLiteral("12")},
        {QStringLiteral("dbFontOfMeaning"), times},
        {QStringLiteral("dbSizeOfMeaning"), QStringLiteral("60")},
        {QStringLiteral("dbPrintFontOfMeaning"), times},
        {QStringLiteral("dbPrintSizeOfMeaning"), QStringLiteral("12")},
        {QStringLiteral("dbSizeOfParts"), QStringLiteral("72")},
    };
}

QString insertStatement(const QString &table, const QStringList &columns)
{
    // One "?" per column; for example, {"a","b"} on codes gives "INSERT INTO codes (a,b) VALUES
    // (?,?)". Names are joined in unquoted, so only the program's own names belong here.
    const QStringList marks(columns.size(), QStringLiteral("?"));
    return QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (")
           + columns.join(QLatin1Char(',')) + QStringLiteral(") VALUES (")
           + marks.join(QLatin1Char(',')) + QStringLiteral(")");
}

bool insertRow(const QSqlDatabase &db, const QString &table,
               const QList<QPair<QString, QVariant>> &row, QSqlError *error)
{
    QStringList columns;
    for (const auto &[column, value] : row)
        columns << column;
    QSqlQuery query(db);
    bool ok = query.prepare(insertStatement(table, columns));
    if (ok) {
        // Values are bound by position in the same row order that built the column list, so each
        // value lines up with its column.
        for (const auto &[column, value] : row)
            query.addBindValue(value);
        ok = query.exec();
    }
    // A failed prepare and a failed exec both report through lastError.
    if (!ok)
        *error = query.lastError();
    return ok;
}

bool insertCodes(const QSqlDatabase &db, const Row &row, QString *failure, QSqlError *refusal)
{
    QList<QPair<QString, QVariant>> values;
    for (const auto &[column, value] : row)
        values.append({column, textValue(value)});
    QSqlError error;
    if (insertRow(db, QStringLiteral("codes"), values, &error))
        return true;
    if (refusal)
        *refusal = error;
    // The message's parts are separated by two carriage returns each.
    const QString twoCRs = QStringLiteral("\r\r");
    *failure = QStringLiteral("There was an error creating the codes file. ") + twoCRs
               + error.databaseText() + twoCRs + engineCode(error) + twoCRs
               + QStringLiteral("You will need to reimport the data.");
    return false;
}

QVariant textValue(const QString &value)
{
    // Qt binds a null QString as NULL, so a null one is swapped for an empty but non-null string.
    return value.isNull() ? QVariant(QString(QLatin1String(""))) : QVariant(value);
}

sqlite3 *engineHandle(const QSqlDatabase &db)
{
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    // Qt's SQLite driver hands out its connection as a QVariant of type "sqlite3*". Any other
    // driver, a missing driver or an invalid handle gives nullptr.
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    // The variant's data is the stored pointer itself, so it is read through a pointer to a
    // pointer.
    return *static_cast<sqlite3 *const *>(handle.constData());
}

FlashInsert::FlashInsert(const QSqlDatabase &db)
{
    m_handle = engineHandle(db);
    if (!m_handle) {
        m_error = QSqlError(QString(), QStringLiteral("not an SQLite connection"),
                            QSqlError::ConnectionError);
        return;
    }
    QStringList columns;
    // The column order here fixes the parameter order that insert() binds against.
    for (const char *column : flashColumns)
        columns << QString::fromLatin1(column);
    const QByteArray sql = insertStatement(QStringLiteral("flash"), columns).toUtf8();
    const int code = sqlite3_prepare_v2(m_handle, sql.constData(), int(sql.size()), &m_statement,
                                        nullptr);
    if (code != SQLITE_OK) {
        keepError(code);
        // The statement is finalized and nulled after a failed prepare, so isPrepared() reports
        // false and insert() refuses at once. Finalizing a null statement does nothing.
        sqlite3_finalize(m_statement);
        m_statement = nullptr;
    }
}

FlashInsert::~FlashInsert() { sqlite3_finalize(m_statement); }

void FlashInsert::keepError(int code)
{
    // The message comes from the connection's latest error, and the code is kept as decimal text,
    // possibly an extended code, so engineCode can reduce it.
    m_error = QSqlError(QString(), QString::fromUtf8(sqlite3_errmsg(m_handle)),
                        QSqlError::StatementError, QString::number(code));
}

bool FlashInsert::insert(const std::array<BoundText, 11> &values)
{
    if (!m_statement)
        return false;
    for (int i = 0; i < int(values.size()); ++i) {
        const BoundText &value = values[i];
        // A null pointer would bind NULL, so empty text points at "".
        const int code = value.isNull
                             ? sqlite3_bind_null(m_statement, i + 1)
                             : sqlite3_bind_text(m_statement, i + 1,
                                                 value.utf8.data() ? value.utf8.data() : "",
                                                 int(value.utf8.size()), SQLITE_STATIC);
        if (code != SQLITE_OK) {
            keepError(code);
            // After a failed bind the statement is reset so that the next row starts fresh; that
            // row binds all eleven values again.
            sqlite3_reset(m_statement);
            return false;
        }
    }
    const int code = sqlite3_step(m_statement);
    if (code != SQLITE_DONE)
        keepError(code);
    // Resetting ends the statement, so it holds no lock between rows.
    sqlite3_reset(m_statement);
    // Clearing the bindings leaves no pointer to this row's bytes attached to the statement once
    // the caller frees them.
    sqlite3_clear_bindings(m_statement);
    return code == SQLITE_DONE;
}

} // namespace schema

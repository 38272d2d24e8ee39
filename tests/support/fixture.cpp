/*
 * Builds and queries small SQLite vocabulary databases for tests through Qt's SQL module. open()
 * and close() pair up around a uniquely named connection. createDatabase() replaces the file,
 * creates the tables with the program's schema code, and writes an optional codes row and then the
 * words in one transaction. select() and rowsAsText() read rows back. Failures are reported with a
 * qWarning and a false or empty result.
 */
#include "support/fixture.h"

#include "vocabulary/schema.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <algorithm>
#include <atomic>

namespace fixture {

namespace {

// A null QString becomes a null QVariant, so the column stores NULL. Any other text, empty text
// included, goes through the schema's text conversion.
QVariant nullable(const QString &value)
{
    return value.isNull() ? QVariant() : schema::textValue(value);
}

} // namespace

QSqlDatabase open(const QString &path)
{
    // The counter gives each connection a name of its own, so two databases open in one test never
    // replace each other's connection. Being atomic, it stays unique across threads.
    static std::atomic<int> counter{0};
    QSqlDatabase db = QSqlDatabase::addDatabase(
        QStringLiteral("QSQLITE"), QStringLiteral("fixture-%1").arg(++counter));
    db.setDatabaseName(path);
    if (!db.open())
        qWarning() << "fixture: cannot open" << path << db.lastError().text();
    return db;
}

void close(QSqlDatabase &db)
{
    const QString name = db.connectionName();
    db.close();
    // The handle is cleared before removeDatabase because Qt warns while a QSqlDatabase still
    // refers to the connection being removed.
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(name);
}

bool createDatabase(const QString &path, const QList<Word> &words,
                    const QMap<QString, QString> &codes, bool withCodesRow)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    // Removing any old file first means the tables are always created in an empty database.
    QFile::remove(path);
    QSqlDatabase db = open(path);
    bool ok = db.isOpen();
    QString failure;
    if (ok && !schema::createTables(db, &failure)) {
        qWarning() << "fixture:" << failure;
        ok = false;
    }
    if (ok && withCodesRow) {
        QList<QPair<QString, QVariant>> row;
        // The defaults for a new Greek database come first, in their own order. Each is overridden
        // by the same column in codes when codes has it.
        for (const auto &[column, value] : schema::defaultCodes(QStringLiteral("Greek"), 1, 3, 2))
            row.append({column, nullable(codes.value(column, value))});
        // Columns in codes that the defaults lack are appended after the defaults.
        for (auto it = codes.cbegin(); it != codes.cend(); ++it) {
            const bool known = std::any_of(row.cbegin(), row.cend(),
                                           [&](const auto &pair) { return pair.first == it.key(); });
            if (!known)
                row.append({it.key(), nullable(it.value())});
        }
        QSqlError error;
        ok = schema::insertRow(db, QStringLiteral("codes"), row, &error);
        if (!ok)
            qWarning() << "fixture: codes row" << error.text();
    }
    if (ok) {
        db.transaction();
        {
            schema::FlashInsert insert(db);
            for (const Word &w : words) {
                const std::array<QString, 11> fields = {
                    w.chapter, w.type,        w.frequency, w.word,       w.meaning,        w.gk,
                    w.principalParts, w.sayWordFile, w.counter, w.difficulty, w.setDiffWordAuto};
                // The UTF-8 bytes are held in utf8 for the whole insert() call. The separate null
                // flag keeps NULL apart from empty text, since both encode to no bytes.
                std::array<QByteArray, 11> utf8;
                std::array<schema::BoundText, 11> values;
                for (size_t i = 0; i < fields.size(); ++i) {
                    utf8[i] = fields[i].toUtf8();
                    values[i] = {utf8[i], fields[i].isNull()};
                }
                if (!insert.insert(values)) {
                    qWarning() << "fixture: word" << w.word << insert.lastError().text();
                    ok = false;
                    // The first failing word stops the loop. The commit still runs, so the words
                    // inserted before it stay in the file.
                    break;
                }
            }
        }
        if (!db.commit()) {
            qWarning() << "fixture: commit" << db.lastError().text();
            ok = false;
        }
    }
    // The connection is closed on every path, so no file stays open after a failure.
    close(db);
    return ok;
}

QList<QVariantList> select(const QSqlDatabase &db, const QString &sql, const QVariantList &values)
{
    QList<QVariantList> rows;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    bool ok = query.prepare(sql);
    // Values are bound by position in list order. If prepare failed, exec is skipped and the
    // warning carries the prepare error.
    for (const QVariant &value : values)
        query.addBindValue(value);
    if (ok)
        ok = query.exec();
    if (!ok) {
        qWarning() << "fixture: select" << sql << query.lastError().text();
        return rows;
    }
    // Each row is copied out column by column, so the result stays valid after the query is
    // finished and the connection closed.
    while (query.next()) {
        QVariantList row;
        for (int i = 0; i < query.record().count(); ++i)
            row << query.value(i);
        rows << row;
    }
    query.finish();
    return rows;
}

QList<QVariantList> select(const QString &path, const QString &sql, const QVariantList &values)
{
    QSqlDatabase db = open(path);
    QList<QVariantList> rows = select(db, sql, values);
    close(db);
    return rows;
}

QStringList rowsAsText(const QString &path, const QString &sql)
{
    QStringList rows;
    for (const QVariantList &row : select(path, sql)) {
        QStringList cells;
        for (const QVariant &cell : row)
            cells << (cell.isNull() ? QStringLiteral("NULL") : cell.toString());
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

} // namespace fixture

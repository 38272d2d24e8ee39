#include "drill/opening.h"

#include "app/globals.h"
#include "app/enginemessage.h"
#include "platform/errors.h"
#include "platform/seams.h"
#include "vocabulary/databaselock.h"
#include "vocabulary/schema.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>

namespace opening {

namespace {

// The lock of the database in globals::db, held while it is connected.
DatabaseLock &heldLock()
{
    static DatabaseLock lock;
    return lock;
}

// Reads nothing from a table but makes the engine read the file's header and
// schema: a missing table, a file that is not a database and a lock all fail
// here rather than at the first real query.
bool probe(const QString &table, QString *engineMessage)
{
    QSqlQuery query(globals::db);
    query.setForwardOnly(true);
    if (!query.exec(QStringLiteral("select * from ") + table + QStringLiteral(" limit 1"))) {
        *engineMessage = app::engineMessage(query.lastError());
        return false;
    }
    query.next();
    if (query.lastError().isValid()) {
        *engineMessage = app::engineMessage(query.lastError());
        return false;
    }
    query.finish();
    return true;
}

// A table that lacks a column the program reads (or has it under another
// name) would fail later with a bare engine message, or look empty.
bool hasEveryColumn(const QString &table, QString *message)
{
    const QStringList missing = schema::missingColumns(globals::db, table);
    if (missing.isEmpty())
        return true;
    *message = schema::missingColumnsMessage(table, missing);
    return false;
}

} // namespace

QString storedFile(const QString &folder, const QString &name)
{
    if (!QDir::isAbsolutePath(folder) || name.isEmpty())
        return QString();
    const QFileInfo file(QDir(folder).filePath(name));
    return file.isFile() ? file.absoluteFilePath() : QString();
}

QString startFolder(const QString &child)
{
    const QString documents = platform::folders().path(platform::Folder::Documents);
    if (documents.isEmpty())
        throw platform::MissingObjectError(QStringLiteral("The Documents folder was not found."));
    const QString folder = QDir(documents).filePath(child);
    if (QFileInfo(folder).isDir() || QDir().mkpath(folder))
        return folder;
    return platform::folders().path(platform::Folder::Desktop);
}

Chosen split(const QString &path)
{
    const QString native = QDir::toNativeSeparators(path);
    const QString name = QFileInfo(path).fileName();
    return {name, native.left(native.size() - name.size())};
}

QString failureText(const QString &text, const QString &engineMessage)
{
    return text + QStringLiteral("\r(") + engineMessage + QStringLiteral(")");
}

bool connect(const QString &path, QString *engineMessage)
{
    close();
    globals::rsFlash.reset();
    const QString old = globals::db.connectionName();
    globals::db = QSqlDatabase();
    for (const QString &name : {old, kConnectionName})
        if (QSqlDatabase::contains(name))
            QSqlDatabase::removeDatabase(name);

    globals::db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kConnectionName);
    // As a URI with mode=rw the engine opens an existing file and never
    // creates one.
    QUrl uri = QUrl::fromLocalFile(QFileInfo(path).absoluteFilePath());
    uri.setQuery(QStringLiteral("mode=rw"));
    globals::db.setDatabaseName(uri.toString(QUrl::FullyEncoded));
    globals::db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_URI;QSQLITE_BUSY_TIMEOUT=")
                                  + QString::number(busyTimeoutMs));
    // A missing file is not locked: the open below reports it, and no lock
    // file is left beside nothing.
    if (QFileInfo::exists(path) && !heldLock().take(path, engineMessage))
        return false;
    if (!globals::db.open()) {
        *engineMessage = app::engineMessage(globals::db.lastError());
        heldLock().release();
        return false;
    }
    if (!probe(QStringLiteral("flash"), engineMessage)
        || !probe(QStringLiteral("codes"), engineMessage)
        || !hasEveryColumn(QStringLiteral("flash"), engineMessage)
        || !hasEveryColumn(QStringLiteral("codes"), engineMessage)) {
        globals::db.close();
        heldLock().release();
        return false;
    }
    return true;
}

void close()
{
    if (globals::db.isOpen()) {
        globals::rsFlash.reset();
        globals::db.close();
    }
    heldLock().release();
}

} // namespace opening

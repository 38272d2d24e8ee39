#pragma once
// The database a measurement works on, opened as the program opens one: a path
// that is not an existing file is refused (nothing is created in its place),
// the program's lock is taken so that no measurement runs on a database in
// use, and globals::db is connected under the measurement's own connection
// name. The connection is closed and removed when the object goes.
#include "app/enginemessage.h"
#include "app/globals.h"
#include "preferences/savedcriteria.h"
#include "vocabulary/databaselock.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextStream>

class BenchDatabase {
public:
    explicit BenchDatabase(QString connection) : m_connection(std::move(connection)) {}
    ~BenchDatabase()
    {
        if (!m_added)
            return;
        globals::db.close();
        globals::db = QSqlDatabase();
        QSqlDatabase::removeDatabase(m_connection);
    }
    BenchDatabase(const BenchDatabase &) = delete;
    BenchDatabase &operator=(const BenchDatabase &) = delete;

    bool open(const QString &path, QTextStream &err, bool readOnly = false)
    {
        if (!QFileInfo(path).isFile()) {
            err << "no such database: " << path << '\n';
            return false;
        }
        QString held;
        if (!m_lock.take(path, &held)) {
            err << path << ": " << held << '\n';
            return false;
        }
        globals::db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connection);
        m_added = true;
        globals::db.setDatabaseName(path);
        if (readOnly)
            globals::db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (!globals::db.open()) {
            err << "cannot open " << path << ": " << app::engineMessage(globals::db.lastError())
                << '\n';
            return false;
        }
        return true;
    }

    // Opens the database as open() does, then makes its saved criteria the
    // session's, as the start of a session does.
    bool openWithCriteria(const QString &path, QTextStream &err)
    {
        if (!open(path, err))
            return false;
        QString message;
        if (!savedcriteria::load(globals::db, &message)) {
            err << message << '\n';
            return false;
        }
        savedcriteria::setSearchCriteria();
        return true;
    }

    // Makes the first `wanted` words in sequence order the session's words.
    static bool selectFirst(qint64 wanted, QTextStream &err)
    {
        QSqlQuery select(globals::db);
        select.setForwardOnly(true);
        if (!select.prepare(
                QStringLiteral("SELECT dbSequence FROM flash ORDER BY dbSequence LIMIT ?"))) {
            err << select.lastError().text() << '\n';
            return false;
        }
        select.addBindValue(wanted);
        if (!select.exec()) {
            err << select.lastError().text() << '\n';
            return false;
        }
        globals::arrRandom.clear();
        while (select.next())
            globals::arrRandom << select.value(0).toLongLong();
        globals::intNumberOfWords = globals::arrRandom.size() - 1;
        return true;
    }

private:
    QString m_connection;
    DatabaseLock m_lock;
    bool m_added = false;
};

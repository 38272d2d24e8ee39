#pragma once
// The steps of an import that need no window: choosing the new database's
// file, the import's own connection, and reading a text file into flash.
#include "vocabulary/databaselock.h"
#include "vocabulary/lineimport.h"

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

namespace importer {

// Makes Documents/"Orvane" when missing and asks where to create the
// database, proposing "Lexorunda" + language + ".sqlite" there. Returns the
// chosen path, or an empty string when the folder cannot be made (after its
// message) or the user cancels.
QString chooseDatabaseFile(const QString &language);

// A connection of the import's own under a unique name, so the open database
// (globals::db) is never replaced. Closed and removed when destroyed.
class Connection {
public:
    Connection();
    ~Connection();
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    // Opens the file, creating it when missing, and holds its lock; false with
    // the message to show (also when another copy of the program has the
    // database open).
    bool open(const QString &path, QString *failure);
    const QSqlDatabase &db() const { return m_db; }

private:
    QString m_name;
    QSqlDatabase m_db;
    DatabaseLock m_lock;
};

// Whether a refused row stops the import: the engine failed for a reason that
// is not the row's own (busy, locked, read-only, I/O, full, not a database...).
bool stopsImport(const QSqlError &error);

// Asks for the text file and stores its lines in flash, in one transaction
// that is committed before any closing message. True when the whole file was
// read; false when no file was chosen or opened, the chosen item is not a
// regular file (a pipe, a device, a folder: said in a message), a line
// stopped the import, the engine failed for good, or the commit failed. A
// file whose size or modification time at the end differs from the start
// changed while it was read: that is said, and none of its rows are kept.
bool importData(const QSqlDatabase &db, const lineimport::ImportColumnMap &map);

} // namespace importer

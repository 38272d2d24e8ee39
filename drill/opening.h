#pragma once
// Opening a vocabulary database: where the stored database lies, the start
// folders of the locate dialogs, the name and folder of a chosen file, and
// the connection itself. Plain functions; the main window's openLexorunda and
// fileOpenDatabase call them.
#include <QString>

namespace opening {

// How long a connection waits for a database that another program holds
// locked before it reports the lock, in milliseconds; tests shorten it.
inline int busyTimeoutMs = 3000;

// The name of the connection kept in globals::db.
inline const QString kConnectionName = QStringLiteral("lexorunda");

inline const QString kLocateTitle = QStringLiteral(
    "Please locate your database, which is named Lexorunda.sqlite. If you just installed "
    "Lexorunda, it is in your default Documents directory in the sub-directory named Lexorunda.");
inline const QString kOpenTitle = QStringLiteral("Locate your database");
inline const QString kDefaultQuestion =
    QStringLiteral("Do you want to make this your default database?");
inline const QString kStartFailure =
    QStringLiteral("Unable to connect to the Lexorunda.sqlite database.");
inline const QString kOpenFailure = QStringLiteral("Unable to connect to the database.");

// The child folder of Documents in which the locate dialog at the start opens,
// where a new user's database is.
inline const QString kLocateFolder = QStringLiteral("Lexorunda");

// The value that means "no default database" in the settings file.
inline const QString kNotSet = QStringLiteral("XXX");

// The stored database's path when the file exists there; empty otherwise. A
// folder text that is not an absolute path (such as "XXX") names no folder.
QString storedFile(const QString &folder, const QString &name);

// The start folder of a locate dialog: the child folder of Documents, created
// when missing, or the desktop when it cannot be. Throws MissingObjectError
// when the platform knows no Documents folder.
QString startFolder(const QString &child);

// A chosen file's name and its folder: the native path less the name, so the
// folder ends with the separator.
struct Chosen {
    QString name;
    QString folder;
};
Chosen split(const QString &path);

// A fixed text, a carriage return and the engine's message in parentheses.
QString failureText(const QString &text, const QString &engineMessage);

// Puts a new connection for the file into globals::db (the one held before
// is closed and dropped) and connects it without creating a missing file,
// waiting busyTimeoutMs on a lock. It fails for a file that is not an SQLite
// database holding the tables flash and codes, for one whose tables lack a
// column of the program's (the message names the table and the columns), and
// for one that another copy of the program has open (its lock file is held).
// Returns false with the engine's message or the program's own; db then
// holds the unconnected object. The database's lock is held until close().
bool connect(const QString &path, QString *engineMessage);

// Closes the connection in globals::db, if any, and gives up its lock.
void close();

} // namespace opening

#pragma once
// The lock file beside a vocabulary database ("Name.sqlite.lock"): a copy of
// the program that works on a database holds it, so a second copy cannot
// open the same database and overwrite the first one's grading with values
// worked out from what it read before. A lock left by a copy that crashed or
// was killed is taken over. Within one program the lock of a file is shared:
// the import may add to the database the main window has open.
#include <QString>
#include <memory>

class QLockFile;

class DatabaseLock {
public:
    DatabaseLock() = default;
    ~DatabaseLock();
    DatabaseLock(const DatabaseLock &) = delete;
    DatabaseLock &operator=(const DatabaseLock &) = delete;

    // What the user is told when another copy holds the lock.
    static inline const QString kHeldElsewhere =
        QStringLiteral("This database is already open in another Lexorunda window.");

    // The real path of a file that is there or still to be made: links
    // resolved (of its folder, when the file is not there yet).
    static QString resolvedPath(const QString &path);

    // The lock file of the database at path (which need not exist yet): the
    // database's resolved path with ".lock" added.
    static QString lockFilePath(const QString &databasePath);

    // Takes the lock of the database at path, giving up any lock held
    // before. False, with kHeldElsewhere in *message, when another running
    // copy holds it; false, with a message that names the lock file and the
    // reason, when the lock file is no file or is a leftover that cannot be
    // removed. Where no lock file can be made (a read-only folder), the
    // database is used without one, as it always was: true, and isHeld()
    // stays false.
    bool take(const QString &databasePath, QString *message);
    // Gives the lock up (the file goes once no one in this program holds it).
    void release();
    bool isHeld() const { return m_lock != nullptr; }

private:
    std::shared_ptr<QLockFile> m_lock;
};

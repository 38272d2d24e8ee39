#include "vocabulary/databaselock.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLockFile>

namespace {

// The locks this program holds, by lock file, shared by every holder. Never
// destroyed: a lock held in a static object is given up at exit, after
// every other static may be gone.
QHash<QString, std::weak_ptr<QLockFile>> &heldLocks()
{
    static auto *locks = new QHash<QString, std::weak_ptr<QLockFile>>;
    return *locks;
}

// A lock file that names no owner is what a copy leaves when it dies between
// making the file and writing its process number into it. Once it is older
// than any such write can take, nobody holds it.
constexpr qint64 kOwnerlessAgeMs = 2000;

bool isOwnerless(const QLockFile &lock, const QString &path)
{
    qint64 pid = 0;
    QString host, application;
    if (lock.getLockInfo(&pid, &host, &application))
        return false;
    const QFileInfo file(path);
    return file.exists()
           && file.lastModified().msecsTo(QDateTime::currentDateTime()) > kOwnerlessAgeMs;
}

} // namespace

DatabaseLock::~DatabaseLock() { release(); }

QString DatabaseLock::lockFilePath(const QString &databasePath)
{
    const QFileInfo file(databasePath);
    QString path = file.canonicalFilePath();
    if (path.isEmpty()) {
        // A file still to be made: its folder's real path and its name.
        const QString folder = file.absoluteDir().canonicalPath();
        path = folder.isEmpty() ? file.absoluteFilePath()
                                : QDir(folder).filePath(file.fileName());
    }
    return path + QStringLiteral(".lock");
}

bool DatabaseLock::take(const QString &databasePath, QString *message)
{
    release();
    const QString path = lockFilePath(databasePath);
    if (const std::shared_ptr<QLockFile> held = heldLocks().value(path).lock()) {
        m_lock = held;
        return true;
    }
    auto lock = std::make_shared<QLockFile>(path);
    // A lock is never stale by age alone: a session may last all day. Qt
    // still takes over the lock of a process that no longer runs.
    lock->setStaleLockTime(0);
    bool taken = lock->tryLock(0);
    if (!taken && lock->error() == QLockFile::LockFailedError && isOwnerless(*lock, path)
        && lock->removeStaleLockFile())
        taken = lock->tryLock(0);
    if (taken) {
        heldLocks().insert(path, lock);
        m_lock = std::move(lock);
        return true;
    }
    if (lock->error() == QLockFile::LockFailedError) {
        *message = kHeldElsewhere;
        return false;
    }
    return true;
}

void DatabaseLock::release()
{
    if (!m_lock)
        return;
    m_lock.reset();
    // The last holder's QLockFile has removed its file: forget it.
    for (auto it = heldLocks().begin(); it != heldLocks().end();)
        it = it->expired() ? heldLocks().erase(it) : std::next(it);
}

#include "vocabulary/databaselock.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLockFile>
#include <QSysInfo>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <signal.h>
#endif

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

// Whether the copy that a lock file names still runs. One on another machine
// cannot be seen, and is taken to run.
bool ownerRuns(const QLockFile &lock)
{
    qint64 pid = 0;
    QString host, application;
    if (!lock.getLockInfo(&pid, &host, &application))
        return false;
    if (!host.isEmpty() && host != QSysInfo::machineHostName())
        return true;
#ifdef Q_OS_UNIX
    return pid > 0 && (::kill(pid_t(pid), 0) == 0 || errno != ESRCH);
#else
    return true;
#endif
}

enum class Leftover { Removed, TakenOverElsewhere, Kept };

// Removes a lock file that no running copy holds, under the same guard
// file that Qt takes for it, so that two copies never both take it over.
// Kept: *reason is the system's reason why it could not be removed.
Leftover removeLeftover(const QString &path, QString *reason)
{
    QLockFile guard(path + QStringLiteral(".rmlock"));
    if (!guard.tryLock(0) && guard.error() == QLockFile::LockFailedError)
        return Leftover::TakenOverElsewhere;
    QFile file(path);
    if (file.remove())
        return Leftover::Removed;
    *reason = file.errorString();
    return Leftover::Kept;
}

QString notTaken(const QString &path, const QString &reason)
{
    return QStringLiteral("The lock file %1 could not be taken: %2.")
        .arg(QDir::toNativeSeparators(path), reason);
}

} // namespace

DatabaseLock::~DatabaseLock() { release(); }

QString DatabaseLock::resolvedPath(const QString &path)
{
    const QFileInfo file(path);
    const QString real = file.canonicalFilePath();
    if (!real.isEmpty())
        return real;
    // A file still to be made: its folder's real path and its name.
    const QString folder = file.absoluteDir().canonicalPath();
    return folder.isEmpty() ? file.absoluteFilePath() : QDir(folder).filePath(file.fileName());
}

QString DatabaseLock::lockFilePath(const QString &databasePath)
{
    return resolvedPath(databasePath) + QStringLiteral(".lock");
}

bool DatabaseLock::take(const QString &databasePath, QString *message)
{
    release();
    const QString path = lockFilePath(databasePath);
    if (const std::shared_ptr<QLockFile> held = heldLocks().value(path).lock()) {
        m_lock = held;
        return true;
    }
    // Only a file can be a lock file (reading a pipe of that name would wait
    // for ever).
    const QFileInfo existing(path);
    if (existing.exists() && !existing.isFile()) {
        *message = notTaken(path, existing.isDir() ? QStringLiteral("it is a folder")
                                                   : QStringLiteral("it is not a regular file"));
        return false;
    }
    auto lock = std::make_shared<QLockFile>(path);
    // A lock is never stale by age alone: a session may last all day. Qt
    // still takes over the lock of a process that no longer runs.
    lock->setStaleLockTime(0);
    bool taken = lock->tryLock(0);
    if (!taken && lock->error() == QLockFile::LockFailedError && isOwnerless(*lock, path)
        && lock->removeStaleLockFile())
        taken = lock->tryLock(0);
    if (!taken && lock->error() == QLockFile::LockFailedError) {
        // A lock that a running copy holds, or one still being written, is
        // another window's. One that nobody holds but that could not be
        // taken over names its file and the system's reason.
        qint64 pid = 0;
        QString host, application;
        const bool named = lock->getLockInfo(&pid, &host, &application);
        QString reason;
        if (!QFileInfo::exists(path)) {
            taken = lock->tryLock(0); // given up in the meantime
        } else if (named ? ownerRuns(*lock) : !isOwnerless(*lock, path)) {
            *message = kHeldElsewhere;
            return false;
        } else {
            switch (removeLeftover(path, &reason)) {
            case Leftover::Removed:
                taken = lock->tryLock(0);
                break;
            case Leftover::TakenOverElsewhere:
                *message = kHeldElsewhere;
                return false;
            case Leftover::Kept:
                *message = notTaken(path, reason);
                return false;
            }
        }
    }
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

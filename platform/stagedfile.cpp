#include "platform/stagedfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <filesystem>
#include <system_error>

#if defined(Q_OS_WIN)
#include <io.h>
#else
#include <unistd.h>
#endif

namespace platform {

namespace {

// Flushes the file's bytes through to the disk; false with errno set when the
// system reports a failure.
bool syncToDisk(QFile &file)
{
#if defined(Q_OS_WIN)
    return _commit(file.handle()) == 0;
#else
    return ::fsync(file.handle()) == 0;
#endif
}

// Writes all of bytes. A write that the disk takes only in part returns what
// it wrote and keeps the system's reason to itself; writing the rest again
// makes it fail at once, with the reason.
bool writeAll(QFile &file, const QByteArray &bytes)
{
    qint64 written = 0;
    while (written < bytes.size()) {
        const qint64 step = file.write(bytes.constData() + written, bytes.size() - written);
        if (step <= 0)
            return false;
        written += step;
    }
    return true;
}

} // namespace

QString finalTarget(const QString &path)
{
    QFileInfo info(path);
    for (int depth = 0; depth < 40 && info.isSymLink(); ++depth)
        info.setFile(info.symLinkTarget());
    return info.isSymLink() ? path : info.filePath();
}

QString temporaryName(const QString &base, const QString &mark)
{
    return base + mark
           + QStringLiteral("%1").arg(QRandomGenerator::system()->generate64(), 16, 16,
                                      QLatin1Char('0'));
}

StagedFile::~StagedFile() { discard(); }

bool StagedFile::create(const QString &path, const QString &temporaryName, QString *error)
{
    discard();
    const QString target = finalTarget(path);
    const QFileInfo replaced(target);
    // A rename would put a regular file in the place of a device or a pipe of
    // that name (/dev/full, for root).
    if (replaced.exists() && !replaced.isFile() && !replaced.isDir()) {
        *error = QStringLiteral("Not a regular file");
        return false;
    }
    const QString temporary = replaced.dir().filePath(temporaryName);
    QFile file(temporary);
    // NewOnly: a file of that name that is not ours is never opened, so never
    // removed either.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        *error = file.errorString();
        return false;
    }
    m_target = target;
    m_temporary = temporary;
    if (replaced.isFile())
        file.setPermissions(replaced.permissions());
    return true;
}

WriteResult StagedFile::write(const QString &path, const QString &temporaryName,
                              const QByteArray &bytes, QString *error)
{
    if (!create(path, temporaryName, error))
        return WriteResult::NotOpened;
    QFile file(m_temporary);
    // Unbuffered: every write reaches the system at once and reports its own
    // failure.
    bool written = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)
                   && writeAll(file, bytes) && file.flush();
    if (!written) {
        *error = file.errorString();
    } else if (!syncToDisk(file)) {
        *error = qt_error_string(errno);
        written = false;
    }
    file.close();
    if (written && file.error() != QFileDevice::NoError) {
        *error = file.errorString();
        written = false;
    }
    if (!written) {
        discard();
        return WriteResult::NotWritten;
    }
    return WriteResult::Written;
}

bool StagedFile::place(QString *error)
{
    if (m_temporary.isEmpty()) {
        *error = QStringLiteral("There is nothing to put in place.");
        return false;
    }
    std::error_code code;
    std::filesystem::rename(QFile(m_temporary).filesystemFileName(),
                            QFile(m_target).filesystemFileName(), code);
    if (code) {
        *error = QString::fromStdString(code.message());
        discard();
        return false;
    }
    m_temporary.clear();
    return true;
}

void StagedFile::discard()
{
    if (m_temporary.isEmpty())
        return;
    QFile::remove(m_temporary);
    m_temporary.clear();
}

} // namespace platform

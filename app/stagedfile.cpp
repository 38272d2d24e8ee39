#include "app/stagedfile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <filesystem>
#include <system_error>

#if defined(Q_OS_WIN)
#include <io.h>
#else
#include <unistd.h>
#endif

namespace app {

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

} // namespace

QString finalTarget(const QString &path)
{
    QFileInfo info(path);
    for (int depth = 0; depth < 40 && info.isSymLink(); ++depth)
        info.setFile(info.symLinkTarget());
    return info.isSymLink() ? path : info.filePath();
}

StagedFile::~StagedFile() { discard(); }

WriteResult StagedFile::write(const QString &path, const QString &temporaryName,
                              const QByteArray &bytes, QString *error)
{
    discard();
    const QString target = finalTarget(path);
    const QString temporary = QFileInfo(target).dir().filePath(temporaryName);
    QFile file(temporary);
    // NewOnly: a file of that name that is not ours is never opened, so never
    // removed either. Unbuffered: every write reaches the system at once and
    // reports its own failure.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) {
        *error = file.errorString();
        return WriteResult::NotOpened;
    }
    m_target = target;
    m_temporary = temporary;
    const QFileInfo replaced(target);
    if (replaced.isFile())
        file.setPermissions(replaced.permissions());
    bool written = file.write(bytes) == bytes.size() && file.flush();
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

} // namespace app

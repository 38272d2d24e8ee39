#include "app/wholefile.h"

#include <QFileInfo>
#include <QSaveFile>

namespace app {

WriteResult writeWholeFile(const QString &path, const QByteArray &bytes, QString *error)
{
    // Only a regular file is replaced: QSaveFile would put a new file in the
    // place of a device or a pipe of that name (/dev/full, for root).
    const QFileInfo existing(path);
    if (existing.exists() && !existing.isFile() && !existing.isDir()) {
        *error = QStringLiteral("Not a regular file");
        return WriteResult::NotOpened;
    }
    QSaveFile file(path);
    // Unbuffered: a buffered QSaveFile can miss a write that fails during its
    // final flush (a full disk) and commit a cut file in place of the old one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        *error = file.errorString();
        return WriteResult::NotOpened;
    }
    // A write that the disk takes only in part returns what it wrote and
    // keeps the system's reason to itself; writing the rest again makes it
    // fail at once, with the reason.
    qint64 written = 0;
    while (written < bytes.size()) {
        const qint64 step = file.write(bytes.constData() + written, bytes.size() - written);
        if (step <= 0)
            break;
        written += step;
    }
    if (written != bytes.size() || !file.commit()) {
        *error = file.errorString();
        file.cancelWriting();
        return WriteResult::NotWritten;
    }
    return WriteResult::Written;
}

} // namespace app

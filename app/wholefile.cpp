#include "app/wholefile.h"

#include <QSaveFile>

namespace app {

WriteResult writeWholeFile(const QString &path, const QByteArray &bytes, QString *error)
{
    QSaveFile file(path);
    // Unbuffered: a buffered QSaveFile can miss a write that fails during its
    // final flush (a full disk) and commit a cut file in place of the old one.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        *error = file.errorString();
        return WriteResult::NotOpened;
    }
    if (file.write(bytes) != bytes.size() || !file.commit()) {
        *error = file.errorString();
        file.cancelWriting();
        return WriteResult::NotWritten;
    }
    return WriteResult::Written;
}

} // namespace app

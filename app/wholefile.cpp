/*
 * Writes a file through one staged temporary named with the ".lexorunda-write-" mark; a failed
 * write returns its result unchanged, and a failed rename becomes NotWritten.
 */
#include "app/wholefile.h"

#include <QFileInfo>

namespace app {

WriteResult writeWholeFile(const QString &path, const QByteArray &bytes, QString *error)
{
    platform::StagedFile file;
    const QString temporary =
        platform::temporaryName(QFileInfo(path).fileName(), QStringLiteral(".lexorunda-write-"));
    const WriteResult result = file.write(path, temporary, bytes, error);
    if (result != WriteResult::Written)
        return result;
    return file.place(error) ? WriteResult::Written : WriteResult::NotWritten;
}

} // namespace app

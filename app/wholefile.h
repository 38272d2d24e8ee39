#pragma once
// Writes a file whole: the new bytes go into a temporary file beside it,
// synced to the disk, and one rename puts them in place, so either the new
// bytes are all there or the old file (if any) stays exactly as it was.
#include "platform/stagedfile.h"

#include <QByteArray>
#include <QString>

namespace app {

using platform::WriteResult;

// Writes bytes as the whole file at path (its folder must exist). NotOpened:
// the file could not be created (a folder that is gone, a name under a
// regular file, a device or pipe of that name); NotWritten: a write or the
// final rename failed (a full disk). error receives the system's words for
// either failure.
WriteResult writeWholeFile(const QString &path, const QByteArray &bytes, QString *error);

} // namespace app

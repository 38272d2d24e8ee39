#pragma once
// Writes a file whole through QSaveFile: either the new bytes are all in
// place or the old file (if any) stays exactly as it was.
#include <QByteArray>
#include <QString>

namespace app {

enum class WriteResult { Written, NotOpened, NotWritten };

// Writes bytes as the whole file at path (its folder must exist). NotOpened:
// the file could not be created (a folder that is gone, a name under a
// regular file); NotWritten: a write or the final rename failed (a full
// disk). error receives the system's words for either failure.
WriteResult writeWholeFile(const QString &path, const QByteArray &bytes, QString *error);

} // namespace app

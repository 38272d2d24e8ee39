#pragma once
// A file written whole in two steps: first its new bytes go into a temporary
// file of a name the caller chooses, beside it, synced to the disk; then one
// rename puts them in place. Until the rename the file stays exactly as it
// was, and a write that fails or is dropped leaves no temporary behind. The
// steps may lie apart, so that something else (a database row) can be stored
// between them.
#include "app/wholefile.h"

#include <QByteArray>
#include <QString>

namespace app {

// The file a path finally names: the target of a symbolic link, followed to
// its end; the path itself when it is no link (or a loop of links).
QString finalTarget(const QString &path);

class StagedFile {
public:
    StagedFile() = default;
    ~StagedFile();
    StagedFile(const StagedFile &) = delete;
    StagedFile &operator=(const StagedFile &) = delete;

    // Writes bytes as a new file named temporaryName in the folder of the
    // path's final target, never over a file that exists, with the
    // permissions of the file it will replace, and syncs it to the disk.
    // NotOpened: the temporary could not be created (its folder is gone or
    // lies under a regular file, the name is taken); NotWritten: a write or
    // the sync failed (a full disk), and the temporary is gone again. error
    // receives the system's words for either failure. A temporary written
    // before and not placed is removed first.
    WriteResult write(const QString &path, const QString &temporaryName,
                      const QByteArray &bytes, QString *error);

    // Whether written bytes wait to be placed.
    bool isWritten() const { return !m_temporary.isEmpty(); }

    // Renames the written temporary over the file in one step. False with
    // the system's words when nothing waits or the rename fails (the file is
    // a folder); the temporary is removed then and the file is as it was.
    bool place(QString *error);

    // Removes a written temporary that has not been placed.
    void discard();

private:
    QString m_target;
    QString m_temporary;
};

} // namespace app

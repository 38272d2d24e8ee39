#pragma once
// A file written whole in two steps: first its new bytes go into a temporary
// file of a name the caller chooses, beside it, synced to the disk; then one
// rename puts them in place. Until the rename the file stays exactly as it
// was, and a write that fails or is dropped leaves no temporary behind. The
// steps may lie apart, so that something else (a database row) can be stored
// between them, or the temporary may be filled by another writer (a printer
// drawing a PDF file).
#include <QByteArray>
#include <QString>

namespace platform {

enum class WriteResult { Written, NotOpened, NotWritten };

// The file a path finally names: the target of a symbolic link, followed to
// its end; the path itself when it is no link (or a loop of links).
QString finalTarget(const QString &path);

// A name for a temporary file that no other write picks: base and mark, then
// sixteen random hexadecimal digits.
QString temporaryName(const QString &base, const QString &mark);

class StagedFile {
public:
    StagedFile() = default;
    ~StagedFile();
    StagedFile(const StagedFile &) = delete;
    StagedFile &operator=(const StagedFile &) = delete;

    // Creates the temporary file, empty, named temporaryName in the folder of
    // the path's final target, never over a file that exists, with the
    // permissions of the file it will replace. False with the system's words
    // when it cannot be created (its folder is gone or lies under a regular
    // file, the name is taken) or when the path names something that exists
    // and is neither a regular file nor a folder (a device, a pipe): only a
    // regular file is ever replaced. A temporary made before and not placed
    // is removed first.
    bool create(const QString &path, const QString &temporaryName, QString *error);

    // create, then writes bytes into the temporary and syncs it to the disk.
    // NotOpened: the temporary could not be created; NotWritten: a write or
    // the sync failed (a full disk), and the temporary is gone again. error
    // receives the system's words for either failure.
    WriteResult write(const QString &path, const QString &temporaryName,
                      const QByteArray &bytes, QString *error);

    // Whether a temporary waits to be placed, and its path.
    bool isWritten() const { return !m_temporary.isEmpty(); }
    const QString &temporaryPath() const { return m_temporary; }
    // The file that is replaced: the final target of the path.
    const QString &target() const { return m_target; }

    // Renames the temporary over the file in one step. False with the
    // system's words when nothing waits or the rename fails (the file is a
    // folder); the temporary is removed then and the file is as it was.
    bool place(QString *error);

    // Removes a temporary that has not been placed.
    void discard();

private:
    QString m_target;
    QString m_temporary;
};

} // namespace platform

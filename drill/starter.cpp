#include "drill/starter.h"

#include "app/settingsfile.h"
#include "drill/fonts.h"
#include "drill/opening.h"
#include "platform/seams.h"
#include "vocabulary/importer.h"
#include "vocabulary/unattendedimport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace starter {

namespace {

// A name is taken by anything that has it: a file, a folder, a link (one
// that points nowhere too).
bool taken(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// The mode a file gets when it is created as the engine creates one: read
// and write for everyone, less what the process's file-mode mask takes away.
mode_t createdMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// Gives the made file a second name, the target's, unless something has that
// name already; where the file system has no links, renames it, again only
// to a free name. Returns 0 when done, else the system's error number
// (EEXIST: the name is taken).
int placeWithoutReplacing(const QString &from, const QString &to)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    if (::link(source.constData(), target.constData()) == 0)
        return 0;
    const int linkError = errno;
    if (linkError == EEXIST)
        return EEXIST;
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(),
                    RENAME_NOREPLACE)
        == 0)
        return 0;
    const int renameError = errno;
    // A file system that knows no such rename reports why the link failed.
    return renameError == EINVAL || renameError == ENOSYS ? linkError : renameError;
}

// Stores the font in the three font columns that the opening of a database
// checks, through the program's own store of a chosen default font.
bool saveFonts(const QString &path, QString *failure)
{
    importer::Connection connection;
    if (!connection.open(path, failure))
        return false;
    for (const fonts::Check &check :
         {fonts::foreignCheck(), fonts::meaningCheck(), fonts::printMeaningCheck()})
        if (!fonts::storeDefault(connection.db(), check.column, kFont, failure))
            return false;
    return true;
}

QString existsText(const QString &target)
{
    return QDir::toNativeSeparators(target)
           + QStringLiteral(" exists already; it was left as it is.");
}

} // namespace

QString targetPath()
{
    const QString documents = platform::folders().path(platform::Folder::Documents);
    if (documents.isEmpty())
        return QString();
    return QDir(QDir(documents).filePath(opening::kLocateFolder))
        .filePath(settings::Values().database);
}

Result make(const QString &wordFile, const QString &target,
            const std::function<void(const QString &)> &onMessage)
{
    if (target.isEmpty())
        return {Outcome::Failed, QStringLiteral("The Documents folder was not found.")};
    if (taken(target))
        return {Outcome::Exists, existsText(target)};
    if (!QFileInfo(wordFile).isFile())
        return {Outcome::Failed, QStringLiteral("The word file was not found: ")
                                     + QDir::toNativeSeparators(wordFile)};
    const QString folder = QFileInfo(target).absolutePath();
    if (!QFileInfo(folder).isDir() && !QDir().mkpath(folder))
        return {Outcome::Failed, QStringLiteral("Unable to create the folder ")
                                     + QDir::toNativeSeparators(folder)};

    // A fresh name of its own beside the target, gone again at the end.
    QTemporaryFile made(
        QDir(folder).filePath(QLatin1Char('.') + QFileInfo(target).fileName()
                              + QStringLiteral(".XXXXXX")));
    if (!made.open())
        return {Outcome::Failed, QStringLiteral("Unable to create a file in ")
                                     + QDir::toNativeSeparators(folder) + QStringLiteral(" (")
                                     + made.errorString() + QStringLiteral(")")};
    ::fchmod(made.handle(), createdMode());
    const QString temporary = made.fileName();
    made.close();

    {
        UnattendedImport import(wordFile, temporary, onMessage);
        const QString problem = import.setUp(kLanguage, kFields);
        if (!problem.isEmpty())
            return {Outcome::Failed, problem};
        if (!import.run())
            return {Outcome::Failed, QStringLiteral("The words could not be imported from ")
                                         + QDir::toNativeSeparators(wordFile)};
    }
    QString failure;
    if (!saveFonts(temporary, &failure))
        return {Outcome::Failed, failure};

    const int error = placeWithoutReplacing(temporary, target);
    if (error == EEXIST)
        return {Outcome::Exists, existsText(target)};
    if (error != 0)
        return {Outcome::Failed, QStringLiteral("Unable to put the database in place as ")
                                     + QDir::toNativeSeparators(target) + QStringLiteral(" (")
                                     + QString::fromLocal8Bit(std::strerror(error))
                                     + QStringLiteral(")")};
    return {Outcome::Made, QStringLiteral("Made the starter database ")
                               + QDir::toNativeSeparators(target)};
}

} // namespace starter

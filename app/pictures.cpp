/*
 * Loads each picture from the folder on its first use and keeps it in one function-local cache; a
 * picture that failed to load stays null and is tried again at the next call. setFolder replaces
 * the whole cache, so a new folder also drops both pictures already loaded.
 */
#include "app/pictures.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

struct Cache {
    QString folder;
    QPixmap professor;
    QPixmap lexorunda;
};

Cache &cache()
{
    static Cache c;
    return c;
}

QPixmap cached(QPixmap &picture, const char *fileName)
{
    if (picture.isNull())
        picture.load(QDir(pictures::folder()).filePath(QLatin1String(fileName)));
    return picture;
}

} // namespace

QPixmap professor() { return cached(cache().professor, "professor.png"); }

QPixmap Lexorunda() { return cached(cache().lexorunda, "Lexorunda.png"); }

namespace pictures {

QString folder()
{
    if (!cache().folder.isEmpty())
        return cache().folder;
    const QString beside = QCoreApplication::applicationDirPath() + QStringLiteral("/resources");
    if (QFileInfo(beside).isDir())
        return beside;
    return QStringLiteral(LEXORUNDA_SOURCE_RESOURCES);
}

void setFolder(const QString &path)
{
    cache() = Cache{path, QPixmap(), QPixmap()};
}

} // namespace pictures

/*
 * Reads and writes whole files for tests, and pulls the settings values out of settings file bytes
 * by line position, using the program's own settings text and line-splitting code.
 */
#include "support/files.h"

#include "app/settingsfile.h"
#include "app/textutil.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace files {

QByteArray read(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool write(const QString &path, const QByteArray &bytes)
{
    // The mkpath result is not checked, so a folder that cannot be made shows up as open()
    // failing.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

bool writeSettings(const settings::Values &values)
{
    return write(settings::filePath(), settings::fileText(values));
}

QStringList settingsValues(const QByteArray &bytes)
{
    const QList<QByteArray> lines = text::splitLines(bytes);
    QStringList values;
    for (int line = 5; line < 28; line += 2)
        values << settings::valueOfLine(QString::fromUtf8(lines.value(line)));
    return values;
}

} // namespace files

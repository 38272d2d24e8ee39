/*
 * Builds, names and reads back the settings file and tidies the temporaries its writes leave
 * behind. fileText writes a fixed header, then a term line and a value line for each of the twelve
 * keys, so parse can find each value by line number alone; both depend on keyNames keeping its
 * order. removeLeftovers removes only what isTemporaryName accepts, that is, names shaped the way
 * temporaryName builds them.
 */
#include "app/settingsfile.h"
#include "app/textutil.h"
#include "platform/seams.h"
#include "platform/stagedfile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace settings {

namespace {

QString fileName() { return QLatin1String(kIdentifier) + QStringLiteral(".xml"); }

const QString kTemporaryMark = QStringLiteral(".unfinished-write-");

} // namespace

QString folderPath() { return platform::folders().path(platform::Folder::AppData); }

QString filePath() { return QDir(folderPath()).filePath(fileName()); }

QString temporaryName() { return platform::temporaryName(fileName(), kTemporaryMark); }

bool isTemporaryName(const QString &name)
{
    // Built once; the file name and the mark are escaped so that their dots match only dots.
    static const QRegularExpression temporary(
        QStringLiteral("^%1%2[0-9a-f]{16}$")
            .arg(QRegularExpression::escape(fileName()), QRegularExpression::escape(kTemporaryMark)));
    return temporary.match(name).hasMatch();
}

void removeLeftovers()
{
    // A write goes beside the file it replaces: where a symbolic link lies in
    // the file's place, beside the file the link leads to.
    QStringList folders = {QDir(folderPath()).absolutePath()};
    // finalTarget gives the link's end, or the path itself, so this folder is often the first one
    // and is then not listed twice.
    const QString linkedFolder = QFileInfo(platform::finalTarget(filePath())).absolutePath();
    if (!folders.contains(linkedFolder))
        folders << linkedFolder;
    const QDateTime before = QDateTime::currentDateTimeUtc().addSecs(-60);
    for (const QString &folder : std::as_const(folders)) {
        const QFileInfoList candidates =
            QDir(folder).entryInfoList({fileName() + kTemporaryMark + QLatin1Char('*')},
                                       QDir::Files | QDir::Hidden | QDir::NoSymLinks);
        for (const QFileInfo &file : candidates)
            if (isTemporaryName(file.fileName()) && file.lastModified().toUTC() < before)
                QFile::remove(file.filePath());
    }
}

bool canStoreValue(const QString &value)
{
    return !value.contains(QLatin1Char('\r')) && !value.contains(QLatin1Char('\n'));
}

bool canStorePath(const QString &path) { return canStoreValue(path); }

QString unstorablePathMessage(const QString &path)
{
    return QStringLiteral("There cannot be a line break anywhere in the path to the default "
                          "database (")
           + path + QStringLiteral(").");
}

const QStringList &keyNames()
{
    static const QStringList names = {
        QStringLiteral("Top"),           QStringLiteral("Left"),
        QStringLiteral("Default database"), QStringLiteral("Default datapath"),
        QStringLiteral("Get words"),     QStringLiteral("Mix words"),
        QStringLiteral("Automatic mode"), QStringLiteral("Manual mode"),
        QStringLiteral("I was right"),   QStringLiteral("I was wrong"),
        QStringLiteral("Previous word"), QStringLiteral("Next word")};
    return names;
}

QByteArray fileText(const Values &values)
{
    QString out;
    const auto line = [&out](const QString &text) {
        out += text;
        // Each line ends in a lone carriage return, which splitLines reads back as one line end.
        out += QLatin1Char('\r');
    };
    line(QStringLiteral("<?xml version=\"1.0\"encoding=\"UTF-8\"?>"));
    line(QStringLiteral("<!DOCTYPE plist PUBLIC \"-//Orvane/LEXORUNDA PLIST 1.0//EN\" "
                        "\"https://www.orvane.example/dtds/lexorunda-plist-1.0.dtd\">"));
    line(QStringLiteral("<plist version=\"1.0\">"));
    line(QStringLiteral("<dict>"));
    QStringList valueTexts = {QString::number(values.top), QString::number(values.left),
                              values.database, values.dataPath};
    // Twelve texts in keyNames order; if keys holds fewer than eight, value(i) writes an empty
    // value for the rest.
    valueTexts += values.keys;
    for (int i = 0; i < keyNames().size(); ++i) {
        line(QStringLiteral("  <term>") + keyNames().at(i) + QStringLiteral("</term>"));
        line(QStringLiteral("  <string>") + valueTexts.value(i) + QStringLiteral("</string>"));
    }
    line(QStringLiteral("</dict>"));
    line(QStringLiteral("</plist>"));
    return out.toUtf8();
}

QString valueOfLine(const QString &line)
{
    if (line.size() < 19)
        return QString();
    // Ten is the length of "  <string>" and nine that of "</string>": "  <string>60</string>" has
    // 21 characters and gives mid(10, 2), which is "60".
    return line.mid(10, line.size() - 19);
}

Values parse(const QByteArray &bytes)
{
    const QList<QByteArray> lines = text::splitLines(bytes);
    const auto value = [&lines](int lineNumber) {
        // Line numbers here count from 1; a line past the end of the bytes reads as an empty
        // string.
        return valueOfLine(QString::fromUtf8(lines.value(lineNumber - 1)));
    };
    Values values;
    values.top = text::toInteger(value(6));
    if (values.top < 60)
        values.top = 60;
    values.left = text::toInteger(value(8));
    if (values.left < 20)
        values.left = 20;
    values.database = value(10);
    if (values.database.isEmpty())
        values.database = QStringLiteral("XXX");
    values.dataPath = value(12);
    if (values.dataPath.isEmpty())
        values.dataPath = QStringLiteral("XXX");
    for (int i = 0; i < 8; ++i)
        values.keys[i] = value(14 + 2 * i).toUpper();
    return values;
}

} // namespace settings

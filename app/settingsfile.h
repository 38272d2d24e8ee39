#pragma once
// The per-user settings file: a plist-shaped text of 30 lines, each ending in
// a carriage return, read back by line position only.
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace settings {

// The program's reverse-domain identifier, which names the file.
inline constexpr char kIdentifier[] = "com.orvane.lexorunda";

// Where the file lies: directly in the application-data folder.
QString folderPath();
QString filePath();

// A fresh name for the temporary file that a write of the settings file goes
// through before it is put in place: the file's name, ".unfinished-write-"
// and 16 random hexadecimal digits (0-9, a-f).
QString temporaryName();

// Whether a file name is of exactly the form temporaryName() gives.
bool isTemporaryName(const QString &name);

// Removes the temporary files that writes of the settings file leave when the
// program is killed during a write: the files of exactly the form
// temporaryName() gives, in the settings folder (and in the folder of the
// file a symbolic link in its place leads to), once they are a minute old: a
// younger one may belong to a write of another copy of the program under
// way. Nothing else is ever touched.
void removeLeftovers();

// Whether a value can be stored in the settings file and read back the same:
// the file ends its lines at a carriage return or a line feed, so a value
// that holds either cannot be stored.
bool canStoreValue(const QString &value);

// Whether a database's path (folder and file name) can be stored in the
// settings file: canStoreValue of the whole path.
bool canStorePath(const QString &path);

// The message shown when a database is not made the default because its path
// cannot be stored.
QString unstorablePathMessage(const QString &path);

struct Values {
    qint64 top = 50;
    qint64 left = 10;
    QString database = QStringLiteral("Lexorunda.sqlite");
    QString dataPath = QStringLiteral("XXX");
    // In file order: Get words, Mix words, Automatic mode, Manual mode,
    // I was right, I was wrong, Previous word, Next word.
    QStringList keys = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                        QStringLiteral("4"), QStringLiteral("K"), QStringLiteral("J"),
                        QStringLiteral("P"), QStringLiteral("L")};
};

// The twelve keys, in file order.
const QStringList &keyNames();

// The whole file's bytes for these values (values are written raw).
QByteArray fileText(const Values &values);

// The value of a value line: the line less its first 10 and last 9
// characters; empty for a line of fewer than 19 characters.
QString valueOfLine(const QString &line);

// Reads the first 28 lines of a file's bytes (missing lines read as empty):
// Top and Left no lower than 60 and 20, an empty database or folder as "XXX",
// the keys upper-cased whole.
Values parse(const QByteArray &bytes);

} // namespace settings

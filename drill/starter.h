#pragma once
// The starter database that the installation puts where a new user's first
// start looks: Lexorunda.sqlite in the folder Lexorunda of Documents, made
// from a word file by the import window's own Import and given saved fonts
// that the installation provides, so that its first opening asks no font
// question. A file that is there already is never replaced or changed.
#include <QString>
#include <QStringList>
#include <functional>

namespace starter {

// The language and the optional fields of the starter word file, as the
// import window is told them.
inline const QString kLanguage = QStringLiteral("Greek");
inline const QStringList kFields = {QStringLiteral("chapter"), QStringLiteral("type"),
                                    QStringLiteral("frequency")};

// The font family that the starter database's cards and printed meanings use:
// one the installation provides that covers the language's script.
inline const QString kFont = QStringLiteral("DejaVu Sans");

// Where the first start looks for the database: the default database's name
// in the locate dialog's folder of Documents. Empty when the platform knows no
// Documents folder.
QString targetPath();

enum class Outcome { Made, Exists, Failed };

struct Result {
    Outcome outcome = Outcome::Failed;
    QString message; // what was done, or why not
};

// Makes the database at target from the word file unless a file (or a link,
// or a folder) of that name exists: under a temporary name beside it, by the
// import window's Import with kLanguage and kFields, then with kFont saved as
// its fonts, and then put in place under the target's name only if that name
// is still free. The import's messages go to onMessage. Nothing is left
// beside the target when it fails or finds the name taken.
Result make(const QString &wordFile, const QString &target,
            const std::function<void(const QString &)> &onMessage = {});

} // namespace starter

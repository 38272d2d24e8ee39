/*
 * Widget-free rules for the saved-preferences window: popup row lists and the row each opens on,
 * default-database path checks and shortcut-key checks. Each returns its verdict; only sameFile
 * consults the file system.
 */
#include "preferences/preferencesrules.h"

#include "app/settingsfile.h"
#include "app/textutil.h"
#include "criteria/criteriarules.h"

#include <QFileInfo>
#include <algorithm>

namespace preferences {

QStringList foreignSizeRows()
{
    return QStringLiteral("36,48,60,72,84,96,128,144").split(QLatin1Char(','));
}

QStringList sizeRows() { return criteria::meaningSizeRows(); }

QStringList printSizeRows() { return QStringLiteral("10,12").split(QLatin1Char(',')); }

int sizeRow(const QStringList &rows, qint64 size)
{
    // indexOf gives -1 for a size not in the list, raised to row 0; size 60 in the foreign rows
    // gives row 2.
    return std::max(int(rows.indexOf(QString::number(size))), 0);
}

int printSizeRow(qint64 size)
{
    const QStringList rows = printSizeRows();
    int chosen = 0;
    // The loop does not stop at a match, so the last matching row wins; size 12 gives row 1, an
    // unlisted 11 gives row 0.
    for (int i = 0; i < rows.size(); ++i)
        if (text::toInteger(rows[i]) == size)
            chosen = i;
    return chosen;
}

int colourRow(const QString &colour) { return std::max(criteria::colourRow(colour), 0); }

QString browseRefusal(const QString &path)
{
    if (!path.contains(QLatin1Char(',')))
        return QString();
    return QStringLiteral("There cannot be a comma anywhere in the path to the database (") + path
           + QStringLiteral(").");
}

DefaultDatabase judgeDatabase(const QString &text)
{
    DefaultDatabase result;
    if (text.isEmpty()) {
        result.refusal = QStringLiteral("You must specify a default database.");
        return result;
    }
    // lastIndexOf gives -1 when a separator is absent, so a bare name starts at 0; in
    // a/b\Lexorunda.sqlite the later backslash wins.
    const qsizetype start =
        std::max(text.lastIndexOf(QLatin1Char('/')), text.lastIndexOf(QLatin1Char('\\'))) + 1;
    const QString name = text.mid(start);
    if (name.compare(QLatin1String(kDatabaseName), Qt::CaseInsensitive) != 0) {
        result.refusal = QStringLiteral("You database must be named 'Lexorunda.sqlite'.");
        return result;
    }
    result.folder = text.left(start);
    result.name = name;
    return result;
}

bool sameFile(const QString &a, const QString &b)
{
    const QFileInfo first(a), second(b);
    // canonicalFilePath is empty for a missing file, so it is compared only when both exist.
    if (first.exists() && second.exists())
        return first.canonicalFilePath() == second.canonicalFilePath();
    return first.absoluteFilePath() == second.absoluteFilePath();
}

QStringList fallbackKeys()
{
    return QStringLiteral("1,2,3,4,J,K,H,L").split(QLatin1Char(','));
}

QStringList editKeys() { return QStringLiteral("Z,X,C,V").split(QLatin1Char(',')); }

QString ctrlKeyOf(const QKeySequence &shortcut)
{
    // Ctrl+K, Ctrl+C is two chords and gives empty.
    if (shortcut.count() != 1)
        return QString();
    const QKeyCombination combination = shortcut[0];
    // Exact match: Ctrl+Shift+Z carries an extra modifier and gives empty.
    if (combination.keyboardModifiers() != Qt::ControlModifier)
        return QString();
    const int key = combination.key();
    // Special keys such as Qt::Key_Escape lie above 0xFFFF and are not a single UTF-16 character.
    if (key <= 0 || key > 0xFFFF)
        return QString();
    const QChar character{char16_t(key)};
    if (!character.isPrint())
        return QString();
    return QString(character).toUpper();
}

Keys judgeKeys(const QStringList &typed, const QStringList &reserved)
{
    Keys result;
    const QStringList fallbacks = fallbackKeys();
    // Accepted keys join the reserved ones, so a field clashes with an earlier field as well as
    // with the reserved keys.
    QStringList used = reserved;
    for (int i = 0; i < fallbacks.size(); ++i) {
        const QString text = typed.value(i);
        // Past the end of typed, value(i) is empty, so a short list leaves the remaining fields on
        // their fallbacks.
        const QString key = text.isEmpty() ? fallbacks[i] : text;
        // A pasted line break fits the one-character field, but the settings
        // file cannot hold it: it would move every later line.
        if (!settings::canStoreValue(key)) {
            result.refused = i;
            result.message = QStringLiteral(
                "A line break cannot be a keyboard shortcut. Please select another.");
            result.keys.clear();
            return result;
        }
        if (used.contains(key, Qt::CaseInsensitive)) {
            result.refused = i;
            result.message = QStringLiteral("The keyboard shortcut ") + key
                             + QStringLiteral(" is already being used. Please select another.");
            result.keys.clear();
            return result;
        }
        used << key;
        result.keys << key;
    }
    return result;
}

} // namespace preferences

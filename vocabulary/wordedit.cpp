/*
 * Keeps the word editor's rules apart from its widgets: the popup rows and how they map to stored
 * type letters and difficulty numbers, reading the key-and-word list, loading one word, comparing
 * the controls with the loaded values, and writing a word back. readWordList packs every word into
 * a single UTF-8 block with an end offset per row. loadWord returns the kColumns values as text,
 * and loadedFrom turns them into a Loaded. firstDifference and columnsToWrite both compare a Shown
 * with a Loaded, and saveWord checks the values, confirms that the row exists and then updates it.
 */
#include "vocabulary/wordedit.h"

#include "app/enginemessage.h"
#include "vocabulary/schema.h"

#include <QSqlQuery>
#include <QVariant>

#include <algorithm>
#include <cmath>
#include <sqlite3.h>

namespace wordedit {

namespace {

// The type letters in the order of the popup's rows.
constexpr char kLetters[] = "NAVPOGSU";

// loadWord appends the cells in this order, and loadedFrom reads them by their cell names, so the
// two must agree.
const char *const kColumns =
    "dbSequence, dbWord, dbMeaning, dbPrincipalParts, dbDifficulty, dbType, dbChapter, "
    "dbFrequency, dbSetDiffWordAuto, dbCounter, dbSayWordFile, dbGK";

// The key as the engine compares it: the number when the text is one.
QVariant key(const QString &sequence)
{
    // "42" is bound as the number 42, while "4x" is bound as text.
    bool ok = false;
    const qint64 number = sequence.toLongLong(&ok);
    return ok ? QVariant(number) : QVariant(sequence);
}

// A text as a bound value; a null string is bound as NULL.
QVariant bound(const QString &text)
{
    // A null string becomes a typed NULL; an empty string is bound as empty text.
    return text.isNull() ? QVariant(QMetaType::fromType<QString>()) : QVariant(text);
}

// A column's value as text; NULL gives a null string.
QString cellText(const QVariant &value) { return value.isNull() ? QString() : value.toString(); }

// The field's text as it stands, or the stored value (NULL included) when the
// field shows it unchanged.
QString kept(const QString &shown, const QString &stored)
{
    // QString's == treats null and empty as equal, so an empty field over a NULL column returns
    // the NULL and the column stays NULL.
    if (shown == stored)
        return stored;
    // An emptied field is stored as empty text, not NULL.
    return shown.isNull() ? QStringLiteral("") : shown;
}

// Our own words where the engine has none: no row has the key, or the update
// changed no row.
const QString kNoRow = QStringLiteral("no word has this key");
// Used when the engine reports no error of its own: the fetch found no row, or the update changed
// a row count other than one.
const QString kNoUpdate = QStringLiteral("no row was updated");

} // namespace

QStringList difficultyRows()
{
    // Row i stands for the stored difficulty i + 1.
    return {QStringLiteral("1 (easiest)"), QStringLiteral("2"), QStringLiteral("3"),
            QStringLiteral("4"), QStringLiteral("5 (hardest)")};
}

QStringList typeRows()
{
    // The rows are in the order of kLetters: Noun is N, Adjective A, Verb V, Preposition P, Other
    // O, Grammar G, Stem S and Unknown U.
    return {QStringLiteral("Noun"),        QStringLiteral("Adjective"),
            QStringLiteral("Verb"),        QStringLiteral("Preposition"),
            QStringLiteral("Other part of speech"), QStringLiteral("Grammar"),
            QStringLiteral("Stem"),        QStringLiteral("Unknown")};
}

int typeRow(const QString &stored)
{
    // Only a single letter can match, in either case: "v" gives row 2, while "" and "NV" give -1.
    if (stored.size() != 1)
        return -1;
    const char16_t letter = stored.at(0).toUpper().unicode();
    for (int row = 0; row < 8; ++row)
        if (letter == char16_t(kLetters[row]))
            return row;
    return -1;
}

QString typeLetter(int row)
{
    // A row outside 0 to 7 gives a null string, which bound() writes as NULL.
    return row >= 0 && row < 8 ? QString(QLatin1Char(kLetters[row])) : QString();
}

// Reads a leading number and ignores what follows: " 3.5x" gives 3.5, ".5" gives 0.5, "3." gives
// 3, and "abc" or "-" gives 0. There is no exponent, and a value that is not finite gives 0.
double difficultyValue(const QString &stored)
{
    // The longest beginning shaped like a decimal number, after blanks.
    qsizetype i = 0;
    const qsizetype n = stored.size();
    while (i < n && (stored[i] == QLatin1Char(' ') || stored[i] == QLatin1Char('\t')))
        ++i;
    QString number;
    if (i < n && (stored[i] == QLatin1Char('-') || stored[i] == QLatin1Char('+')))
        number += stored[i++];
    const auto isDigit = [&](qsizetype at) {
        return at < n && stored[at] >= QLatin1Char('0') && stored[at] <= QLatin1Char('9');
    };
    bool digits = false;
    while (isDigit(i)) {
        number += stored[i++];
        digits = true;
    }
    if (i < n && stored[i] == QLatin1Char('.') && isDigit(i + 1)) {
        number += stored[i++];
        while (isDigit(i)) {
            number += stored[i++];
            digits = true;
        }
    }
    if (!digits)
        return 0;
    bool ok = false;
    const double value = number.toDouble(&ok);
    return ok && std::isfinite(value) ? value : 0;
}

int difficultyRow(const QString &stored)
{
    // "3" gives row 2, "2.9" gives trunc(1.9) = 1, and both "6" and "" (value 0, so -1) give -1.
    const double row = std::trunc(difficultyValue(stored) - 1);
    return row >= 0 && row <= 4 ? int(row) : -1;
}

namespace {

// Ordered by key, so list row i and arrWords[i] name the same word.
const char kListStatement[] = "select dbSequence,dbWord from flash order by dbSequence";

} // namespace

QString WordList::word(qsizetype row) const
{
    if (row < 0 || row >= m_ends.size())
        return QString();
    // Each row ends where the next one begins: the words "a" and "bc" give the text "abc" and the
    // ends [1, 3], so row 1 starts at 1 and runs for 2 bytes.
    const qsizetype begin = row == 0 ? 0 : m_ends[row - 1];
    return QString::fromUtf8(m_text.constData() + begin, m_ends[row] - begin);
}

QStringList WordList::words() const
{
    QStringList all;
    all.reserve(size());
    for (qsizetype row = 0; row < size(); ++row)
        all.append(word(row));
    return all;
}

void WordList::append(qint64 sequence, const char *utf8, qsizetype size)
{
    // A key is appended with every word, so the keys and the ends always have the same count.
    m_sequences.append(sequence);
    // Grow the block by doubling: appending alone grows it only a little at a
    // time.
    if (m_text.capacity() - m_text.size() < size)
        m_text.reserve(std::max<qsizetype>(2 * m_text.capacity(), m_text.size() + size + 4096));
    m_text.append(utf8, size);
    m_ends.append(m_text.size());
}

void WordList::clear()
{
    m_sequences.clear();
    m_text.clear();
    m_ends.clear();
}

bool readWordList(const QSqlDatabase &db, WordList *list, QString *error)
{
    // Cleared first, so a failure on either path leaves the list empty.
    list->clear();
    // Not open or not SQLite: the query below reports it.
    sqlite3 *engine = db.isOpen() ? schema::engineHandle(db) : nullptr;
    if (!engine) {
        // The fallback runs the same statement through Qt and converts each word to UTF-8, so both
        // paths fill the same packed block.
        QSqlQuery query(db);
        query.setForwardOnly(true);
        if (!query.exec(QLatin1String(kListStatement))) {
            *error = app::engineMessage(query.lastError());
            return false;
        }
        while (query.next()) {
            const QByteArray word = query.value(1).toString().toUtf8();
            list->append(query.value(0).toLongLong(), word.constData(), word.size());
        }
        return true;
    }
    // A long list is read straight from the engine: a Qt query and a string
    // per row would cost several times the engine's own time.
    sqlite3_stmt *statement = nullptr;
    // The length excludes the array's closing zero byte.
    int code = sqlite3_prepare_v2(engine, kListStatement, int(sizeof kListStatement - 1),
                                  &statement, nullptr);
    if (code == SQLITE_OK) {
        while ((code = sqlite3_step(statement)) == SQLITE_ROW) {
            // The text is fetched before its byte count, and the count covers exactly that text.
            const auto *word = reinterpret_cast<const char *>(sqlite3_column_text(statement, 1));
            list->append(sqlite3_column_int64(statement, 0), word,
                         sqlite3_column_bytes(statement, 1));
        }
    }
    // Any end other than SQLITE_DONE, whether prepare or a step failed, takes the engine's message
    // before the statement is finalized.
    if (code != SQLITE_DONE)
        *error = QString::fromUtf8(sqlite3_errmsg(engine));
    sqlite3_finalize(statement);
    if (code != SQLITE_DONE) {
        // Rows read before a failing step are dropped.
        list->clear();
        return false;
    }
    return true;
}

bool loadWord(const QSqlDatabase &db, const QString &sequence, QStringList *cells,
              QString *error)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    if (!query.prepare(QStringLiteral("SELECT %1 FROM flash WHERE dbSequence = ?")
                           .arg(QLatin1String(kColumns)))) {
        *error = app::engineMessage(query.lastError());
        return false;
    }
    query.addBindValue(key(sequence));
    if (!query.exec()) {
        *error = app::engineMessage(query.lastError());
        return false;
    }
    // No row: an engine error when one is set, otherwise kNoRow.
    if (!query.next()) {
        *error = query.lastError().isValid() ? app::engineMessage(query.lastError()) : kNoRow;
        return false;
    }
    cells->clear();
    // A NULL column becomes a null string, so kept() can still tell it apart.
    for (int cell = 0; cell < CellCount; ++cell)
        cells->append(cellText(query.value(cell)));
    return true;
}

Loaded loadedFrom(const QStringList &cells, int typeLine)
{
    Loaded loaded;
    // value() gives a null string for a missing cell.
    loaded.word = cells.value(Word);
    loaded.meaning = cells.value(Meaning);
    loaded.principalParts = cells.value(PrincipalParts);
    loaded.difficulty = cells.value(Difficulty);
    loaded.type = cells.value(Type);
    loaded.say = cells.value(SayWordFile);
    loaded.chapter = cells.value(Chapter);
    loaded.gk = cells.value(GK);
    loaded.typeLine = typeLine;
    return loaded;
}

Field firstDifference(const Shown &shown, const Loaded &loaded)
{
    // A null and an empty string are the same text here.
    const auto differs = [](const QString &a, const QString &b) { return a.compare(b) != 0; };
    // Only the first differing field in this order is reported; compare treats null and empty as
    // the same text.
    if (differs(shown.word, loaded.word))
        return Field::Word;
    if (differs(shown.principalParts, loaded.principalParts))
        return Field::PrincipalParts;
    if (differs(shown.meaning, loaded.meaning))
        return Field::Meaning;
    const bool noRowEitherWay = shown.difficultyRow < 0 && difficultyRow(loaded.difficulty) < 0;
    // The shown row is compared with the stored value minus one: stored "3" against row 2 is no
    // edit, but stored "2.5" shows row 1 and 1 differs from 1.5, so it counts as an edit. A stored
    // "9" with no popup row is no edit.
    if (!noRowEitherWay && double(shown.difficultyRow) != difficultyValue(loaded.difficulty) - 1)
        return Field::Difficulty;
    // A row picked for a word whose stored type has no row is the user's
    // choice of a type, even when it is the row the popup already showed.
    if (shown.typeRow != loaded.typeLine || (shown.typePicked && typeRow(loaded.type) < 0))
        return Field::Type;
    if (differs(shown.say, loaded.say))
        return Field::Say;
    if (differs(shown.chapter, loaded.chapter))
        return Field::Chapter;
    if (differs(shown.gk, loaded.gk))
        return Field::GK;
    return Field::None;
}

Columns columnsToWrite(const Shown &shown, const Loaded &loaded)
{
    Columns columns;
    columns.word = kept(shown.word, loaded.word);
    columns.principalParts = kept(shown.principalParts, loaded.principalParts);
    columns.meaning = kept(shown.meaning, loaded.meaning);
    // Always written as row + 1, so a popup with no row writes "0".
    columns.difficulty = QString::number(shown.difficultyRow + 1);
    // An unknown stored letter such as "X" is written back unchanged unless the user picked a row
    // or the popup's row changed.
    const bool typeKept = typeRow(loaded.type) < 0 && !shown.typePicked
        && shown.typeRow == loaded.typeLine;
    columns.type = typeKept ? loaded.type : typeLetter(shown.typeRow);
    columns.say = kept(shown.say, loaded.say);
    columns.chapter = kept(shown.chapter, loaded.chapter);
    columns.gk = kept(shown.gk, loaded.gk);
    return columns;
}

SaveOutcome saveWord(const QSqlDatabase &db, const QString &sequence, const Shown &shown,
                     const Loaded &loaded)
{
    // The word and the chapter are checked before the fetch, but the meaning only once the row was
    // found.
    if (shown.word.isEmpty())
        return {SaveResult::EmptyWord, QStringLiteral("You must enter a word.")};
    if (shown.chapter.isEmpty())
        return {SaveResult::EmptyChapter, QStringLiteral("You must enter a chapter.")};

    const auto fetchFailed = [](const QString &engine) {
        return SaveOutcome{SaveResult::FetchFailed,
                           QStringLiteral("Unable to retrieve this word from the database (")
                               + engine + QStringLiteral(").")};
    };
    {
        // The block ends the fetch query before the update is prepared.
        QSqlQuery fetch(db);
        fetch.setForwardOnly(true);
        if (!fetch.prepare(QStringLiteral("select dbSequence from flash where dbSequence = ?")))
            return fetchFailed(app::engineMessage(fetch.lastError()));
        fetch.addBindValue(key(sequence));
        if (!fetch.exec())
            return fetchFailed(app::engineMessage(fetch.lastError()));
        if (!fetch.next())
            return fetchFailed(fetch.lastError().isValid() ? app::engineMessage(fetch.lastError())
                                                           : kNoRow);
    }

    if (shown.meaning.isEmpty())
        return {SaveResult::EmptyMeaning, QStringLiteral("You must enter a meaning.")};

    const auto updateFailed = [](const QString &engine) {
        return SaveOutcome{SaveResult::UpdateFailed,
                           QStringLiteral("Unable to update the database for this word (")
                               + engine + QStringLiteral(").")};
    };
    const Columns columns = columnsToWrite(shown, loaded);
    QSqlQuery update(db);
    if (!update.prepare(QStringLiteral(
            "UPDATE flash SET dbWord = ?, dbPrincipalParts = ?, dbMeaning = ?, dbDifficulty = ?, "
            "dbType = ?, dbSayWordFile = ?, dbChapter = ?, dbGK = ? WHERE dbSequence = ?")))
        return updateFailed(app::engineMessage(update.lastError()));
    // Bound in the order of the placeholders; the key comes last, for the WHERE clause.
    for (const QString *value : {&columns.word, &columns.principalParts, &columns.meaning,
                                 &columns.difficulty, &columns.type, &columns.say,
                                 &columns.chapter, &columns.gk})
        update.addBindValue(bound(*value));
    update.addBindValue(key(sequence));
    if (!update.exec())
        return updateFailed(app::engineMessage(update.lastError()));
    // Any count other than one, such as a row removed after the fetch, is reported as a failed
    // update.
    if (update.numRowsAffected() != 1)
        return updateFailed(kNoUpdate);
    return {};
}

QString lookupMessage(const QString &engineMessage)
{
    return QStringLiteral("Unable to look up the word in the database.\r\r(") + engineMessage
        + QStringLiteral(")");
}

} // namespace wordedit

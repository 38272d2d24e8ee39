/*
 * Runs every preferences operation from one table of links, visited through std::variant so one
 * loop serves text, integer and flag criteria alike. load reads the first codes row into the saved
 * variables, setSearchCriteria copies saved into session, sessionCriteria gathers the word-picking
 * members, and write and restore build bound UPDATEs over the same columns. Table order is the
 * shared state: load's staged list, StoredRow::values and both Snapshot lists are indexed by
 * position in kLinks, so every pass must visit the entries in the same order. write needs the
 * row's dbSequenceCode, fetched first inside its transaction.
 */
#include "preferences/savedcriteria.h"

#include "app/enginemessage.h"
#include "app/globals.h"
#include "app/textutil.h"
#include "platform/errors.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <optional>
#include <variant>

namespace savedcriteria {

namespace {

using namespace globals;

// Which copy goes into the row when it is written.
enum class Written { Session, Saved };

// One criterion: its column of codes, its saved variable and its session twin
// (none for the language name, which exists once), its member of Criteria
// (none for the criteria that do not pick words), the value that replaces a
// zero or empty column when loading, and the copy that is written back.
template <class T> struct Link {
    // Spliced verbatim into the SELECT and UPDATE texts, so only fixed program-owned names belong
    // here.
    const char *column;
    T *saved;
    // Null only for dbLanguageName; then setSearchCriteria and Snapshot skip the session copy, and
    // write uses the saved one and drops the column when it is empty.
    T *session;
    // Member pointer that sessionCriteria fills from the session copy; every entry that sets it
    // also has a session twin.
    T Criteria::*picks = nullptr;
    // Used only by load, and only on values isUnset reports; since isUnset is false for every
    // bool, a flag fall-back would never apply.
    std::optional<T> unsetFallback = std::nullopt;
    Written written = Written::Session;
};
using AnyLink = std::variant<Link<QString>, Link<qint64>, Link<bool>>;

// The columns in the order they are read and written.
const AnyLink kLinks[] = {
    Link<QString>{"dbLanguageName", &pLanguageName, nullptr},
    Link<qint64>{"dbSayWord", &intSayWordPref, &intSayWord},
    Link<qint64>{"dbSayWordFrequency", &intSayWordFrequencyPref, &intSayWordFrequency},
    Link<qint64>{"dbSayMeaning", &intSayMeaningPref, &intSayMeaning},
    Link<qint64>{"dbSayIgnore", &intSayIgnorePref, &intSayIgnore},
    Link<qint64>{"dbHighDiff", &intHighDiffPref, &intHighDiff, &Criteria::highDiff},
    Link<qint64>{"dbLowDiff", &intLowDiffPref, &intLowDiff, &Criteria::lowDiff},
    Link<bool>{"dbSearchFrequency", &bolSearchFrequencyPref, &bolSearchFrequency,
               &Criteria::searchFrequency},
    Link<qint64>{"dbHighFreq", &intHighFreqPref, &intHighFreq, &Criteria::highFreq},
    Link<qint64>{"dbLowFreq", &intLowFreqPref, &intLowFreq, &Criteria::lowFreq},
    Link<bool>{"dbSearchChapter", &bolSearchChapterPref, &bolSearchChapter,
               &Criteria::searchChapter},
    Link<qint64>{"dbHighChpt", &intHighChptPref, &intHighChpt, &Criteria::highChpt},
    Link<qint64>{"dbLowChpt", &intLowChptPref, &intLowChpt, &Criteria::lowChpt},
    Link<bool>{"dbSearchType", &bolSearchTypePref, &bolSearchType, &Criteria::searchType},
    Link<bool>{"dbNoun", &bolNounPref, &bolNoun, &Criteria::noun},
    Link<bool>{"dbAdj", &bolAdjPref, &bolAdj, &Criteria::adj},
    Link<bool>{"dbVerb", &bolVerbPref, &bolVerb, &Criteria::verb},
    Link<bool>{"dbPrep", &bolPrepPref, &bolPrep, &Criteria::prep},
    Link<bool>{"dbOther", &bolOtherPref, &bolOther, &Criteria::other},
    Link<bool>{"dbGram", &bolGramPref, &bolGram, &Criteria::gram},
    Link<bool>{"dbStem", &bolStemPref, &bolStem, &Criteria::stem},
    Link<bool>{"dbSetDiffAuto", &bolSetDiffAutoPref, &bolSetDiffAuto},
    Link<qint64>{"dbSeconds", &intSecondsPref, &intSeconds},
    Link<bool>{"dbDirection", &bolDirectionPref, &bolDirection, nullptr, std::nullopt,
               Written::Saved},
    Link<QString>{"dbFontOfForeign", &pFontOfForeignPref, &pFontOfForeign},
    Link<qint64>{"dbSizeOfForeign", &intSizeOfForeignPref, &intSizeOfForeign, nullptr, 144},
    Link<QString>{"dbColorOfForeign", &pColorOfForeignPref, &pColorOfForeign, nullptr,
                  QStringLiteral("Blue")},
    Link<QString>{"dbFontOfMeaning", &pFontOfMeaningPref, &pFontOfMeaning},
    Link<qint64>{"dbSizeOfMeaning", &intSizeOfMeaningPref, &intSizeOfMeaning, nullptr, 48},
    Link<qint64>{"dbSizeOfParts", &intSizeOfPartsPref, &intSizeOfParts, nullptr, 36},
    Link<QString>{"dbPrintFontOfMeaning", &pPrintFontOfMeaningPref, &pPrintFontOfMeaning},
    Link<qint64>{"dbPrintSizeOfMeaning", &intPrintSizeOfMeaningPref, &intPrintSizeOfMeaning,
                 nullptr, 24},
};

// The pointer argument only picks the overload by T; its value is not read. A flag is on only when
// the text converts to exactly 1, so "2" loads as off.
QString converted(const QVariant &value, const QString *) { return value.toString(); }
qint64 converted(const QVariant &value, const qint64 *) { return text::toInteger(value.toString()); }
bool converted(const QVariant &value, const bool *) { return text::toInteger(value.toString()) == 1; }

// A bool has no unset value, so flags keep whatever load converted.
bool isUnset(const QString &value) { return value.isEmpty(); }
bool isUnset(qint64 value) { return value == 0; }
bool isUnset(bool) { return false; }

// Text form written into the row: 144 becomes "144", true becomes "1".
QString asText(const QString &value) { return value; }
QString asText(qint64 value) { return QString::number(value); }
QString asText(bool value) { return value ? QStringLiteral("1") : QStringLiteral("0"); }

// The saved twin of a session variable, found by its address in the table.
template <class T> T &savedTwin(const T &session)
{
    // Matching is by address, so the argument must be the very global the table names; a local
    // copy with the same value falls through to the throw.
    for (const AnyLink &any : kLinks)
        if (const auto *link = std::get_if<Link<T>>(&any); link && link->session == &session)
            return *link->saved;
    throw platform::MissingObjectError(
        QStringLiteral("The criteria table holds no saved copy of this variable."));
}

template <class T> void setBothCopies(T &session, const T &value)
{
    // The lookup comes before both assignments, so when it throws neither copy has changed.
    T &saved = savedTwin(session);
    session = value;
    saved = value;
}

} // namespace

QString noPreferencesMessage()
{
    return QStringLiteral("You do not have any preferences. This shouldn't happen.");
}

bool load(const QSqlDatabase &db, QString *message)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // select * lets columns be found by name below; columns the table does not list are ignored.
    if (!query.exec(QStringLiteral("select * from CODES"))) {
        *message = app::engineMessage(query.lastError());
        return false;
    }
    // next() false with no error set means the table has no row; with an error it means the read
    // itself failed.
    if (!query.next()) {
        const QSqlError error = query.lastError();
        *message = error.isValid() ? app::engineMessage(error) : noPreferencesMessage();
        query.finish();
        return false;
    }
    // The whole row is read first; the variables change only once every
    // column has been found.
    const QSqlRecord record = query.record();
    // Holds one converted value per kLinks entry, in table order, for the second loop to assign.
    QVariantList staged;
    for (const AnyLink &any : kLinks) {
        const bool found = std::visit(
            [&](const auto &link) {
                const int index = record.indexOf(QLatin1String(link.column));
                if (index < 0) {
                    *message = QStringLiteral("The preferences of this database are incomplete: "
                                              "the column ")
                               + QLatin1String(link.column) + QStringLiteral(" is missing.");
                    return false;
                }
                auto value = converted(query.value(index), link.saved);
                // For example a dbSizeOfForeign of 0 loads as 144 and an empty dbColorOfForeign as
                // Blue.
                if (link.unsetFallback && isUnset(value))
                    value = *link.unsetFallback;
                staged << QVariant::fromValue(value);
                return true;
            },
            any);
        // The lambda has already set message; stop before any variable is touched.
        if (!found) {
            query.finish();
            return false;
        }
    }
    query.finish();
    // i walks staged in step with kLinks, which holds only because this loop visits the same
    // entries in the same order as the first.
    qsizetype i = 0;
    for (const AnyLink &any : kLinks)
        std::visit(
            [&](const auto &link) {
                using T = std::remove_pointer_t<decltype(link.saved)>;
                *link.saved = staged.at(i++).template value<T>();
            },
            any);
    return true;
}

void setSearchCriteria()
{
    for (const AnyLink &any : kLinks)
        std::visit(
            [](const auto &link) {
                // The language name has no session twin and is left as loaded.
                if (link.session)
                    *link.session = *link.saved;
            },
            any);
}

Criteria sessionCriteria()
{
    Criteria criteria;
    for (const AnyLink &any : kLinks)
        std::visit(
            [&](const auto &link) {
                // Entries without a Criteria member, such as dbSeconds or the fonts, do not pick
                // words and are skipped.
                if (link.picks)
                    criteria.*link.picks = *link.session;
            },
            any);
    return criteria;
}

void setBoth(qint64 &session, qint64 value) { setBothCopies(session, value); }
void setBoth(bool &session, bool value) { setBothCopies(session, value); }
void setBoth(QString &session, const QString &value) { setBothCopies(session, value); }

QStringList columns()
{
    // Table order, which readRow selects in and restore assigns in, so StoredRow::values line up
    // with these names.
    QStringList names;
    for (const AnyLink &any : kLinks)
        std::visit([&](const auto &link) { names << QLatin1String(link.column); }, any);
    return names;
}

namespace {

// Runs a prepared UPDATE of the codes row with its values bound, the row's key
// last; false with the message to show when the engine refuses or no row
// changed.
bool updateRow(const QSqlDatabase &db, const QStringList &assignments, const QVariantList &values,
               const QVariant &key, QString *message)
{
    QSqlQuery update(db);
    if (!update.prepare(QStringLiteral("UPDATE codes SET ") + assignments.join(QStringLiteral(", "))
                        + QStringLiteral(" WHERE dbSequenceCode = ?"))) {
        *message = app::engineMessage(update.lastError());
        return false;
    }
    // Placeholders are bound in order: the values for SET first, then the key for the WHERE
    // clause's final placeholder.
    for (const QVariant &value : values)
        update.addBindValue(value);
    update.addBindValue(key);
    if (!update.exec()) {
        *message = app::engineMessage(update.lastError());
        return false;
    }
    // Read before finish() releases the result. Zero rows means no row carries this key and is
    // reported as having no preferences.
    const int changed = update.numRowsAffected();
    update.finish();
    if (changed != 1) {
        *message = noPreferencesMessage();
        return false;
    }
    return true;
}

// Reads the table's columns of the row with this key as the engine holds them.
bool readRow(const QSqlDatabase &db, const QVariant &key, StoredRow *row, QString *message)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // An explicit column list rather than * keeps the values in columns() order, which restore
    // relies on.
    if (!query.prepare(QStringLiteral("SELECT ") + columns().join(QStringLiteral(", "))
                       + QStringLiteral(" FROM codes WHERE dbSequenceCode = ?"))) {
        *message = app::engineMessage(query.lastError());
        return false;
    }
    query.addBindValue(key);
    if (!query.exec()) {
        *message = app::engineMessage(query.lastError());
        return false;
    }
    if (!query.next()) {
        const QSqlError error = query.lastError();
        *message = error.isValid() ? app::engineMessage(error) : noPreferencesMessage();
        return false;
    }
    row->key = key;
    row->values.clear();
    // Values stay as the engine returns them, NULLs and types included, so restore writes back
    // exactly what was there.
    for (int i = 0; i < query.record().count(); ++i)
        row->values << query.value(i);
    query.finish();
    return true;
}

} // namespace

bool write(const QSqlDatabase &db, QString *message, StoredRow *before)
{
    app::Transaction transaction(db);
    if (!transaction.begin(message))
        return false;

    QSqlQuery first(db);
    first.setForwardOnly(true);
    // Fetches the key of one codes row so that the UPDATE below touches that row alone.
    if (!first.exec(QStringLiteral("SELECT dbSequenceCode FROM codes LIMIT 1"))) {
        *message = app::engineMessage(first.lastError());
        return false;
    }
    if (!first.next()) {
        const QSqlError error = first.lastError();
        *message = error.isValid() ? app::engineMessage(error) : noPreferencesMessage();
        return false;
    }
    const QVariant key = first.value(0);
    first.finish();
    // before is filled inside the same transaction and before the update, so it holds the row as
    // it stood.
    if (before && !readRow(db, key, before, message))
        return false;

    // Only the program's own column names stand in the statement; every value
    // is bound.
    QStringList assignments;
    QVariantList values;
    for (const AnyLink &any : kLinks)
        std::visit(
            [&](const auto &link) {
                // Session copy for most entries; the saved copy for dbDirection (written Saved)
                // and for the language name (no session twin).
                const auto &value = (link.session && link.written == Written::Session)
                                        ? *link.session
                                        : *link.saved;
                // A value with one copy only (the language name) is written
                // only when it says something.
                if (!link.session && isUnset(value))
                    return;
                assignments << QLatin1String(link.column) + QStringLiteral(" = ?");
                // Values are bound as text, e.g. true as "1" and 24 as "24".
                values << asText(value);
            },
            any);
    if (!updateRow(db, assignments, values, key, message))
        return false;
    return transaction.commit(message);
}

bool restore(const QSqlDatabase &db, const StoredRow &row, QString *message)
{
    app::Transaction transaction(db);
    if (!transaction.begin(message))
        return false;
    QStringList assignments;
    // Unlike write, every column is assigned, an empty language name included, so the row returns
    // to exactly what readRow saw.
    for (const QString &column : columns())
        assignments << column + QStringLiteral(" = ?");
    // row.values must be in columns() order, as readRow fills them.
    if (!updateRow(db, assignments, row.values, row.key, message))
        return false;
    return transaction.commit(message);
}

Snapshot::Snapshot()
{
    for (const AnyLink &any : kLinks)
        std::visit(
            [this](const auto &link) {
                m_saved << QVariant::fromValue(*link.saved);
                // Entries without a session twin get an invalid QVariant, keeping both lists as
                // long as kLinks so one index serves both.
                m_session << (link.session ? QVariant::fromValue(*link.session) : QVariant());
            },
            any);
}

void Snapshot::restore() const
{
    qsizetype i = 0;
    for (const AnyLink &any : kLinks)
        std::visit(
            [&](const auto &link) {
                using T = std::remove_pointer_t<decltype(link.saved)>;
                *link.saved = m_saved.at(i).template value<T>();
                if (link.session)
                    *link.session = m_session.at(i).template value<T>();
                ++i;
            },
            any);
}

} // namespace savedcriteria

/*
 * Loads the saved preferences from the codes table's first row, one column at a time, through a
 * table of links. Each link names a column, the Saved member it fills, the Pref variable in
 * globals the value is stored in, and the session variable it is later copied to. read converts
 * the whole row into a local copy and hands it out only when every column was found. store then
 * writes the copy into the Pref variables, and setSearchCriteria copies those into the session
 * variables. setSearchCriteria reads the Pref variables, so it sees a database's values only after
 * load or store has run.
 */
#include "drill/savedcriteria.h"

#include "app/globals.h"
#include "app/textutil.h"
#include "app/enginemessage.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <variant>

namespace savedcriteria {

namespace {

using namespace globals;

// One column of codes: the member of the copy it fills, the saved variable
// the copy goes to, and the session variable (none for the language).
template <class T> struct Link {
    const char *column;
    // A pointer to a member of Saved, so the same table drives both filling a copy and copying it
    // out.
    T Saved::*field;
    T *saved;
    // Null only for the language name, which setSearchCriteria then skips.
    T *session;
};
using AnyLink = std::variant<Link<QString>, Link<qint64>, Link<bool>>;

// The columns in the order they are read.
const AnyLink kLinks[] = {
    Link<QString>{"dbLanguageName", &Saved::languageName, &pLanguageName, nullptr},
    Link<qint64>{"dbSayWord", &Saved::sayWord, &intSayWordPref, &intSayWord},
    Link<qint64>{"dbSayWordFrequency", &Saved::sayWordFrequency, &intSayWordFrequencyPref,
                 &intSayWordFrequency},
    Link<qint64>{"dbSayMeaning", &Saved::sayMeaning, &intSayMeaningPref, &intSayMeaning},
    Link<qint64>{"dbSayIgnore", &Saved::sayIgnore, &intSayIgnorePref, &intSayIgnore},
    Link<qint64>{"dbHighDiff", &Saved::highDiff, &intHighDiffPref, &intHighDiff},
    Link<qint64>{"dbLowDiff", &Saved::lowDiff, &intLowDiffPref, &intLowDiff},
    Link<bool>{"dbSearchFrequency", &Saved::searchFrequency, &bolSearchFrequencyPref,
               &bolSearchFrequency},
    Link<qint64>{"dbHighFreq", &Saved::highFreq, &intHighFreqPref, &intHighFreq},
    Link<qint64>{"dbLowFreq", &Saved::lowFreq, &intLowFreqPref, &intLowFreq},
    Link<bool>{"dbSearchChapter", &Saved::searchChapter, &bolSearchChapterPref,
               &bolSearchChapter},
    Link<qint64>{"dbHighChpt", &Saved::highChpt, &intHighChptPref, &intHighChpt},
    Link<qint64>{"dbLowChpt", &Saved::lowChpt, &intLowChptPref, &intLowChpt},
    Link<bool>{"dbSearchType", &Saved::searchType, &bolSearchTypePref, &bolSearchType},
    Link<bool>{"dbNoun", &Saved::noun, &bolNounPref, &bolNoun},
    Link<bool>{"dbAdj", &Saved::adj, &bolAdjPref, &bolAdj},
    Link<bool>{"dbVerb", &Saved::verb, &bolVerbPref, &bolVerb},
    Link<bool>{"dbPrep", &Saved::prep, &bolPrepPref, &bolPrep},
    Link<bool>{"dbOther", &Saved::other, &bolOtherPref, &bolOther},
    Link<bool>{"dbGram", &Saved::gram, &bolGramPref, &bolGram},
    Link<bool>{"dbStem", &Saved::stem, &bolStemPref, &bolStem},
    Link<bool>{"dbSetDiffAuto", &Saved::setDiffAuto, &bolSetDiffAutoPref, &bolSetDiffAuto},
    Link<qint64>{"dbSeconds", &Saved::seconds, &intSecondsPref, &intSeconds},
    Link<bool>{"dbDirection", &Saved::direction, &bolDirectionPref, &bolDirection},
    Link<QString>{"dbFontOfForeign", &Saved::fontOfForeign, &pFontOfForeignPref,
                  &pFontOfForeign},
    Link<qint64>{"dbSizeOfForeign", &Saved::sizeOfForeign, &intSizeOfForeignPref,
                 &intSizeOfForeign},
    Link<QString>{"dbColorOfForeign", &Saved::colorOfForeign, &pColorOfForeignPref,
                  &pColorOfForeign},
    Link<QString>{"dbFontOfMeaning", &Saved::fontOfMeaning, &pFontOfMeaningPref,
                  &pFontOfMeaning},
    Link<qint64>{"dbSizeOfMeaning", &Saved::sizeOfMeaning, &intSizeOfMeaningPref,
                 &intSizeOfMeaning},
    Link<qint64>{"dbSizeOfParts", &Saved::sizeOfParts, &intSizeOfPartsPref, &intSizeOfParts},
    Link<QString>{"dbPrintFontOfMeaning", &Saved::printFontOfMeaning,
                  &pPrintFontOfMeaningPref, &pPrintFontOfMeaning},
    Link<qint64>{"dbPrintSizeOfMeaning", &Saved::printSizeOfMeaning,
                 &intPrintSizeOfMeaningPref, &intPrintSizeOfMeaning},
};

void convert(const QVariant &value, QString *out) { *out = value.toString(); }
// The column's value is taken as text and turned into the number that text begins with, whatever
// type the engine stored it as.
void convert(const QVariant &value, qint64 *out) { *out = text::toInteger(value.toString()); }
// A flag is on only for the number 1: "1" gives true, while "2", "0", "-1" and empty text all give
// false.
void convert(const QVariant &value, bool *out) { *out = text::toInteger(value.toString()) == 1; }

// A size left at 0 or a colour left empty falls back to a fixed value.
void applyFallbacks(Saved &s)
{
    // Only exactly 0 counts as unset, so a negative size read from the row is kept.
    const auto fallback = [](qint64 &size, qint64 value) {
        if (size == 0)
            size = value;
    };
    // For example, a dbSizeOfForeign of 0 becomes 144, while 12 stays 12.
    fallback(s.sizeOfForeign, 144);
    if (s.colorOfForeign.isEmpty())
        s.colorOfForeign = QStringLiteral("Blue");
    fallback(s.sizeOfMeaning, 48);
    fallback(s.sizeOfParts, 36);
    fallback(s.printSizeOfMeaning, 24);
}

} // namespace

QString noPreferencesMessage()
{
    return QStringLiteral("You do not have any preferences. This shouldn't happen.");
}

bool read(const QSqlDatabase &db, Saved *saved, QString *message)
{
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // Every column is fetched and then looked up by name, so extra columns are ignored and the
    // order of columns in the table does not matter.
    if (!query.exec(QStringLiteral("select * from CODES"))) {
        *message = app::engineMessage(query.lastError());
        return false;
    }
    if (!query.next()) {
        const QSqlError error = query.lastError();
        *message = error.isValid() ? app::engineMessage(error) : noPreferencesMessage();
        query.finish();
        return false;
    }
    const QSqlRecord record = query.record();
    Saved copy;
    for (const AnyLink &any : kLinks) {
        const bool found = std::visit(
            [&](const auto &link) {
                // The lambda is generic, so the convert overload is chosen by the type of the
                // Saved member the link points at.
                const int index = record.indexOf(QLatin1String(link.column));
                // One missing column stops the whole read, and the message names that column.
                if (index < 0) {
                    *message = QStringLiteral("The preferences of this database are incomplete: "
                                              "the column ")
                               + QLatin1String(link.column) + QStringLiteral(" is missing.");
                    return false;
                }
                convert(query.value(index), &(copy.*link.field));
                return true;
            },
            any);
        // Returning here leaves *saved untouched; the half-filled local copy is discarded.
        if (!found) {
            query.finish();
            return false;
        }
    }
    query.finish();
    // Fall-backs are applied before the copy is handed out, so the caller never sees a size left
    // at 0 or an empty colour.
    applyFallbacks(copy);
    *saved = copy;
    return true;
}

void store(const Saved &saved)
{
    // Every link is written, the language name included, because its saved pointer is never null.
    for (const AnyLink &any : kLinks)
        std::visit([&](const auto &link) { *link.saved = saved.*link.field; }, any);
}

void setSearchCriteria()
{
    for (const AnyLink &any : kLinks)
        std::visit(
            [](const auto &link) {
                if (link.session)
                    *link.session = *link.saved;
            },
            any);
}

bool load(const QSqlDatabase &db, QString *message)
{
    Saved saved;
    // When read fails, no global is touched and the message is passed on to the caller.
    if (!read(db, &saved, message))
        return false;
    store(saved);
    return true;
}

} // namespace savedcriteria

#pragma once
// The saved copy of the criteria: read from a database's codes row, stored in
// the Pref variables of globals, and copied into the session copy.
#include <QSqlDatabase>
#include <QString>

namespace savedcriteria {

// One codes row as the program uses it, with the fall-backs for sizes and a
// colour left at zero or empty already applied.
struct Saved {
    QString languageName;
    qint64 sayWord = 0, sayWordFrequency = 0, sayMeaning = 0, sayIgnore = 0;
    qint64 highDiff = 0, lowDiff = 0;
    bool searchFrequency = false;
    qint64 highFreq = 0, lowFreq = 0;
    bool searchChapter = false;
    qint64 highChpt = 0, lowChpt = 0;
    bool searchType = false;
    bool noun = false, adj = false, verb = false, prep = false, other = false, gram = false,
         stem = false;
    bool setDiffAuto = false;
    qint64 seconds = 0;
    bool direction = false;
    QString fontOfForeign;
    qint64 sizeOfForeign = 0;
    QString colorOfForeign;
    QString fontOfMeaning;
    qint64 sizeOfMeaning = 0, sizeOfParts = 0;
    QString printFontOfMeaning;
    qint64 printSizeOfMeaning = 0;
};

// The text shown when the codes table has no row.
QString noPreferencesMessage();

// Reads the first row of codes into a copy. Integer columns are the number
// their text begins with; a flag is on only when that number is exactly 1;
// text columns are taken as they are. Returns false with the message to show
// when the query fails (the engine's message), when there is no row, or when
// the row lacks one of the columns read; the copy is then left as it was.
bool read(const QSqlDatabase &db, Saved *saved, QString *message);

// Stores a copy into the saved variables of globals and pLanguageName.
void store(const Saved &saved);

// Copies the saved variables into the session copy (all but pLanguageName,
// which has no session twin).
void setSearchCriteria();

// read, then store: the saved variables change only when the whole row was read.
bool load(const QSqlDatabase &db, QString *message);

} // namespace savedcriteria

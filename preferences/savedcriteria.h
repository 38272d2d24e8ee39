#pragma once
// The saved preferences of a database and the two copies of the criteria.
// One table (savedcriteria.cpp) names every criterion once: its column of the
// codes row, its saved variable (suffix Pref), its session twin in globals and,
// for the criteria that pick the words, its member of Criteria. Loading a row,
// copying the saved copy into the session copy, gathering the session's
// Criteria and writing the row all run from that table.
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

namespace savedcriteria {

// The criteria that pick the words of a session, as one value: the selection
// statement and the printed lists read them.
struct Criteria {
    qint64 lowDiff = 0, highDiff = 0;
    bool searchFrequency = false;
    qint64 lowFreq = 0, highFreq = 0;
    bool searchChapter = false;
    qint64 lowChpt = 0, highChpt = 0;
    bool searchType = false;
    bool noun = false, adj = false, verb = false, prep = false, other = false, stem = false,
         gram = false;

    bool operator==(const Criteria &) const = default;
};

// The text shown when the codes table has no row.
QString noPreferencesMessage();

// Reads the first row of codes into the saved variables and pLanguageName.
// Integer columns are the number their text begins with; a flag is on only
// when that number is exactly 1; text columns are taken as they are; a size
// left at 0 or a colour left empty takes its fixed fall-back. Returns false
// with the message to show when the query fails (the engine's message), when
// there is no row, or when the row lacks one of the columns; nothing has
// changed then.
bool load(const QSqlDatabase &db, QString *message);

// Copies the saved variables into the session copy (all but pLanguageName,
// which has no session twin).
void setSearchCriteria();

// The session copy of the criteria that pick the words, as it stands now.
Criteria sessionCriteria();

// Gives a criterion's session variable and the saved twin the table names for
// it the same value, as an accepted entry of the saved-preferences window
// does. A variable the table does not hold is a fault of the program: it
// throws platform::MissingObjectError and changes nothing.
void setBoth(qint64 &session, qint64 value);
void setBoth(bool &session, bool value);
void setBoth(QString &session, const QString &value);

// The columns of the codes row that the table describes, in table order.
QStringList columns();

// The columns of the codes row that the table describes, exactly as the
// engine holds them (their types and NULLs too), with the row's key.
struct StoredRow {
    QVariant key;        // the row's dbSequenceCode
    QVariantList values; // in the order of columns()
};

// Writes the criteria into the first codes row: one bound UPDATE keyed by its
// dbSequenceCode, in one transaction. Each column takes the session copy,
// except dbDirection, which takes the saved copy (no window edits it), and
// dbLanguageName, which takes pLanguageName and is left alone when that is
// empty. Values go in as text: flags "1"/"0", numbers in decimal digits.
// Returns false with the message to show when the engine refuses, when there
// is no row or when no row changed; the row is then as it was. With before,
// the row's values as they stood are read into it in the same transaction,
// so that restore can put them back should the store have to be undone.
bool write(const QSqlDatabase &db, QString *message, StoredRow *before = nullptr);

// Puts a row that write read back as it was: one bound UPDATE keyed by its
// dbSequenceCode, in one transaction. Returns false with the message to show
// when the engine refuses or no row changed; the row is then as it was.
bool restore(const QSqlDatabase &db, const StoredRow &row, QString *message);

// Both copies of every criterion and the language name as they stand, to be
// put back when a store is refused half-way.
class Snapshot {
public:
    Snapshot();
    void restore() const;

private:
    QVariantList m_saved, m_session;
};

} // namespace savedcriteria

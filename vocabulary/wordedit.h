#pragma once
// The rules of the word editor, kept apart from its window: the list of words,
// a word's row loaded into values, the test that finds a pending edit, and the
// checks and the update that write one word. Every statement binds the key and
// every value.
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace wordedit {

// The rows of the difficulty and type popups, in order.
QStringList difficultyRows();
QStringList typeRows();

// The row of the type popup that bears a stored letter's caption (N, A, V, P,
// O, S, G, U, either case; G is row 5, S row 6); -1 for any other text.
int typeRow(const QString &stored);
// The upper-case letter of a row of the type popup; empty for no row.
QString typeLetter(int row);

// The number a stored difficulty reads as: the decimal number its text
// begins with, not cut to a whole number; 0 for empty or other text.
double difficultyValue(const QString &stored);
// The row of the difficulty popup a stored difficulty shows: its value less
// one, cut toward zero; -1 (no row) when that is not a row (empty, 0, above 5).
int difficultyRow(const QString &stored);

// The cells of a loaded row, in this order.
enum Cell {
    Sequence, Word, Meaning, PrincipalParts, Difficulty, Type, Chapter, Frequency,
    SetDiffWordAuto, Counter, SayWordFile, GK, CellCount
};

// Every word of table flash in sequence order: each word's key and its text.
// The texts are kept as one block of UTF-8 and made into strings only when
// asked for, so that a list of 100,000 words is read in the engine's time.
class WordList {
public:
    qsizetype size() const { return m_sequences.size(); }
    bool isEmpty() const { return m_sequences.isEmpty(); }
    qint64 sequence(qsizetype row) const { return m_sequences.value(row); }
    const QList<qint64> &sequences() const { return m_sequences; }
    QString word(qsizetype row) const;
    QStringList words() const;

    void append(qint64 sequence, const char *utf8, qsizetype size);
    void clear();

private:
    QList<qint64> m_sequences;
    QByteArray m_text;
    QList<qsizetype> m_ends; // where each word's bytes end in m_text
};

// Reads the list; false with the engine's message when the query fails.
bool readWordList(const QSqlDatabase &db, WordList *list, QString *error);

// The word's row as text, one cell per column in the order of Cell (a NULL
// column gives a null string). False with the engine's message, or with a
// text of our own when no row has the key.
bool loadWord(const QSqlDatabase &db, const QString &sequence, QStringList *cells,
              QString *error);

// The values a word was shown with.
struct Loaded {
    QString word, meaning, principalParts, difficulty, type, say, chapter, gk;
    int typeLine = 0; // the type popup's row once the word was shown
};
Loaded loadedFrom(const QStringList &cells, int typeLine);

// What the controls hold now.
struct Shown {
    QString word, principalParts, meaning;
    int difficultyRow = -1;
    int typeRow = 0;
    bool typePicked = false; // a row of the type popup was chosen for this word
    QString say, chapter, gk;
};

// The fields in the order the pending-edit test compares them.
enum class Field { None, Word, PrincipalParts, Meaning, Difficulty, Type, Say, Chapter, GK };

// The first field whose control differs from the value it was shown with.
// Texts are compared exactly: a change of letter case is an edit. A stored
// difficulty that names no popup row, with no row chosen, is no edit.
Field firstDifference(const Shown &shown, const Loaded &loaded);

// The eight columns a save writes, in the order of the update.
struct Columns {
    QString word, principalParts, meaning, difficulty, type, say, chapter, gk;
};
// The values a save writes: the texts as they stand (a field left as it was
// keeps its stored value, NULL included), the difficulty as the digits of
// the chosen row + 1 ("0" for none), the type as the letter of the chosen row,
// except that a stored type that is none of the eight letters stays when no
// row was chosen for the word.
Columns columnsToWrite(const Shown &shown, const Loaded &loaded);

enum class SaveResult { Saved, EmptyWord, EmptyChapter, FetchFailed, EmptyMeaning, UpdateFailed };

struct SaveOutcome {
    SaveResult result = SaveResult::Saved;
    QString message; // what the user is told; empty when saved
};

// Checks the word, the chapter, that the row can be fetched and the meaning,
// in that order, then updates the eight columns of the row. Only Saved lets
// the editor leave the word.
SaveOutcome saveWord(const QSqlDatabase &db, const QString &sequence, const Shown &shown,
                     const Loaded &loaded);

// The message of a failed lookup of the word to show.
QString lookupMessage(const QString &engineMessage);

} // namespace wordedit

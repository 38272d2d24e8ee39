// The word editor's rules without its window: the popups' tables, the
// pending-edit test, the values a save writes, and the checks and the update
// against a real SQLite file.
#include "app/globals.h"
#include "support/fixture.h"
#include "vocabulary/wordedit.h"

#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

using namespace wordedit;

// Registered so that Field and SaveResult can serve as columns in the data tables.
Q_DECLARE_METATYPE(wordedit::Field)
Q_DECLARE_METATYPE(wordedit::SaveResult)

namespace {

// The values a word shows right after loading, as the window would hold them.
Shown shownAsLoaded(const Loaded &loaded)
{
    // Copies the loaded strings as they are. The difficulty row goes through difficultyRow(), and
    // the type row is the loaded typeLine, so firstDifference finds nothing until a test changes a
    // field.
    Shown shown;
    shown.word = loaded.word;
    shown.principalParts = loaded.principalParts;
    shown.meaning = loaded.meaning;
    shown.difficultyRow = difficultyRow(loaded.difficulty);
    shown.typeRow = loaded.typeLine;
    shown.say = loaded.say;
    shown.chapter = loaded.chapter;
    shown.gk = loaded.gk;
    return shown;
}

Loaded sampleLoaded()
{
    Loaded loaded;
    loaded.word = "logos";
    loaded.meaning = "word";
    loaded.principalParts = "logou";
    loaded.difficulty = "3";
    loaded.type = "N";
    loaded.typeLine = 0;
    loaded.say = "logos1";
    loaded.chapter = "2";
    loaded.gk = "3364";
    return loaded;
}

// Reads every column of every row in key order. Comparing this text before and after a save proves
// whether anything was written.
const char *const kRow = "SELECT dbSequence, dbChapter, dbGK, dbDifficulty, dbFrequency, dbType, "
                         "dbSetDiffWordAuto, dbCounter, dbWord, dbSayWordFile, dbMeaning, "
                         "dbPrincipalParts FROM flash ORDER BY dbSequence";

} // namespace

// Each test builds its database at the same path inside one temporary folder, and cleanup closes
// the connection afterward.
class TestWordEdit : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QString path;

    // Opens a database of three words as db; the third has the key 10.
    void openThreeWords()
    {
        // The first word gets a null say-file, and the second gets a lower-case type, counter 6
        // and difficulty 2. The other columns take the fixture's defaults.
        QVERIFY(fixture::createDatabase(
            path, {{.chapter = "1", .word = "alpha", .meaning = "first", .sayWordFile = QString()},
                   {.chapter = "2", .type = "v", .word = "beta", .meaning = "second",
                    .counter = "6", .difficulty = "2"},
                   {.chapter = "3", .word = "gamma", .meaning = "third"}}));
        globals::db = fixture::open(path);
        // With keys 1, 2 and 10, numeric order (1, 2, 10) differs from text order, where "10"
        // sorts before "2".
        QSqlQuery(globals::db).exec("UPDATE flash SET dbSequence = 10 WHERE dbSequence = 3");
    }

private slots:
    void init() { path = dir.filePath("words.sqlite"); }
    void cleanup() { fixture::close(globals::db); }

    void typeRows_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("saved");
        // The columns are: the stored letter, its popup row, that row's caption, and the letter a
        // save writes back. Lower case loads onto the upper-case row.
        QTest::newRow("N") << "N" << 0 << "Noun" << "N";
        QTest::newRow("A") << "A" << 1 << "Adjective" << "A";
        QTest::newRow("V") << "V" << 2 << "Verb" << "V";
        QTest::newRow("P") << "P" << 3 << "Preposition" << "P";
        QTest::newRow("O") << "O" << 4 << "Other part of speech" << "O";
        QTest::newRow("G is row 5") << "G" << 5 << "Grammar" << "G";
        QTest::newRow("S is row 6") << "S" << 6 << "Stem" << "S";
        QTest::newRow("U") << "U" << 7 << "Unknown" << "U";
        QTest::newRow("lower case loads") << "n" << 0 << "Noun" << "N";
        QTest::newRow("lower g") << "g" << 5 << "Grammar" << "G";
        // Anything but one known letter gives row −1, an empty caption and an empty letter.
        QTest::newRow("empty") << "" << -1 << "" << "";
        QTest::newRow("other letter") << "X" << -1 << "" << "";
        QTest::newRow("two letters") << "NV" << -1 << "" << "";
    }
    void typeRows()
    {
        QFETCH(QString, stored);
        QFETCH(int, row);
        QFETCH(QString, caption);
        QFETCH(QString, saved);
        QCOMPARE(typeRow(stored), row);
        // value(−1) gives an empty string, which is why the unmapped rows expect an empty caption.
        QCOMPARE(wordedit::typeRows().value(row), caption);
        QCOMPARE(typeLetter(row), saved);
    }

    void difficultyRows_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("row");
        // Values 1 to 5 map to rows 0 to 4. A leading whole number decides, so "2.5" and "2
        // (medium)" both land on row 1.
        QTest::newRow("1") << "1" << 0;
        QTest::newRow("5") << "5" << 4;
        QTest::newRow("empty") << "" << -1;
        QTest::newRow("0") << "0" << -1;
        QTest::newRow("above 5") << "6" << -1;
        QTest::newRow("fraction") << "2.5" << 1;
        QTest::newRow("text") << "hard" << -1;
        QTest::newRow("number then text") << "2 (medium)" << 1;
        QTest::newRow("negative") << "-3" << -1;
    }
    void difficultyRows()
    {
        QFETCH(QString, stored);
        QFETCH(int, row);
        QCOMPARE(difficultyRow(stored), row);
        // The popup always has five rows.
        QCOMPARE(wordedit::difficultyRows().size(), 5);
    }

    // The first difference in the order of the test; texts exactly.
    void firstDifference_data()
    {
        QTest::addColumn<QString>("storedDifficulty");
        QTest::addColumn<QString>("change");
        QTest::addColumn<Field>("field");
        // The change column is a comma-separated list of name=value assignments. The expected
        // field is the first that differs, checked in the order these rows list.
        QTest::newRow("untouched") << "3" << "" << Field::None;
        QTest::newRow("letter case is an edit") << "3" << "word=Logos" << Field::Word;
        QTest::newRow("word before gk") << "3" << "gk=1,word=x" << Field::Word;
        QTest::newRow("parts") << "3" << "parts=logoi" << Field::PrincipalParts;
        QTest::newRow("parts before meaning") << "3" << "meaning=x,parts=y"
                                              << Field::PrincipalParts;
        QTest::newRow("meaning case") << "3" << "meaning=Word" << Field::Meaning;
        QTest::newRow("difficulty") << "3" << "difficulty=4" << Field::Difficulty;
        QTest::newRow("type") << "3" << "type=5" << Field::Type;
        QTest::newRow("say") << "3" << "say=x" << Field::Say;
        QTest::newRow("chapter") << "3" << "chapter=3" << Field::Chapter;
        QTest::newRow("gk emptied") << "3" << "gk=" << Field::GK;
        // A stored difficulty with no row counts as unchanged while no row is chosen.
        QTest::newRow("empty difficulty, no row") << "" << "" << Field::None;
        QTest::newRow("difficulty 0, no row") << "0" << "" << Field::None;
        QTest::newRow("difficulty 7, no row") << "7" << "" << Field::None;
        QTest::newRow("difficulty 7, row chosen") << "7" << "difficulty=5" << Field::Difficulty;
        // Row 1 stands for 2, which never equals the stored 2.5.
        QTest::newRow("difficulty 2.5 is never equal") << "2.5" << "" << Field::Difficulty;
    }
    void firstDifference()
    {
        QFETCH(QString, storedDifficulty);
        QFETCH(QString, change);
        QFETCH(Field, field);
        Loaded loaded = sampleLoaded();
        loaded.difficulty = storedDifficulty;
        Shown shown = shownAsLoaded(loaded);
        // SkipEmptyParts makes an empty change apply nothing.
        for (const QString &assignment : change.split(',', Qt::SkipEmptyParts)) {
            const QString name = assignment.section('=', 0, 0);
            // Everything after the first '=' is the value, so "gk=" empties the field.
            const QString value = assignment.section('=', 1);
            if (name == "word") shown.word = value;
            if (name == "parts") shown.principalParts = value;
            if (name == "meaning") shown.meaning = value;
            // A difficulty value becomes a zero-based row; difficulty=4 gives row 3.
            if (name == "difficulty") shown.difficultyRow = value.toInt() - 1;
            if (name == "type") shown.typeRow = value.toInt();
            if (name == "say") shown.say = value;
            if (name == "chapter") shown.chapter = value;
            if (name == "gk") shown.gk = value;
        }
        QCOMPARE(wordedit::firstDifference(shown, loaded), field);
    }

    // Picking the row the popup shows is an edit only for a stored type that
    // has no row.
    void typePickedOnItsOwnRow_data()
    {
        QTest::addColumn<QString>("storedType");
        QTest::addColumn<bool>("picked");
        QTest::addColumn<Field>("field");
        QTest::newRow("proper type, picked") << "N" << true << Field::None;
        QTest::newRow("improper type, not picked") << "X" << false << Field::None;
        QTest::newRow("improper type, picked") << "X" << true << Field::Type;
        QTest::newRow("empty type, picked") << "" << true << Field::Type;
    }
    void typePickedOnItsOwnRow()
    {
        QFETCH(QString, storedType);
        QFETCH(bool, picked);
        QFETCH(Field, field);
        Loaded loaded = sampleLoaded();
        loaded.type = storedType;
        loaded.typeLine = 0;
        Shown shown = shownAsLoaded(loaded);
        shown.typePicked = picked;
        QCOMPARE(wordedit::firstDifference(shown, loaded), field);
    }

    // The type and difficulty a save writes.
    void columnsToWrite_data()
    {
        QTest::addColumn<QString>("storedType");
        QTest::addColumn<int>("typeLine");
        QTest::addColumn<int>("chosenRow");
        QTest::addColumn<bool>("picked");
        QTest::addColumn<QString>("type");
        // Lower case is written back upper case. An unpicked improper or empty type is kept as
        // stored. A pick writes the chosen row's letter: row 3 gives P and row 6 gives S.
        QTest::newRow("lower case stored upper") << "n" << 0 << 0 << false << "N";
        QTest::newRow("row changed") << "N" << 0 << 5 << true << "G";
        QTest::newRow("empty type kept") << "" << 3 << 3 << false << "";
        QTest::newRow("improper type kept") << "X" << 6 << 6 << false << "X";
        QTest::newRow("empty type, row picked") << "" << 3 << 3 << true << "P";
        QTest::newRow("empty type, other row") << "" << 3 << 6 << true << "S";
    }
    void columnsToWrite()
    {
        QFETCH(QString, storedType);
        QFETCH(int, typeLine);
        QFETCH(int, chosenRow);
        QFETCH(bool, picked);
        QFETCH(QString, type);
        Loaded loaded = sampleLoaded();
        loaded.type = storedType;
        loaded.typeLine = typeLine;
        // An empty difficulty has no row, so the save writes "0".
        loaded.difficulty = "";
        Shown shown = shownAsLoaded(loaded);
        shown.typeRow = chosenRow;
        shown.typePicked = picked;
        // Meaning is changed so that there is an edit, and it is checked to pass straight into the
        // columns.
        shown.meaning = "changed";
        const Columns columns = wordedit::columnsToWrite(shown, loaded);
        QCOMPARE(columns.type, type);
        QCOMPARE(columns.difficulty, QString("0")); // no row chosen
        QCOMPARE(columns.meaning, QString("changed"));
    }

    // The words in numeric key order, each with its key.
    void wordList()
    {
        openThreeWords();
        WordList list;
        QString error;
        QVERIFY(readWordList(globals::db, &list, &error));
        QCOMPARE(list.sequences(), QList<qint64>({1, 2, 10}));
        QCOMPARE(list.words(), QStringList({"alpha", "beta", "gamma"}));
        // word() takes a list index; index 2 is the word with key 10.
        QCOMPARE(list.word(2), QString("gamma"));
        // With the table gone, the read fails. It empties the list and hands back the driver's
        // error text.
        QSqlQuery(globals::db).exec("DROP TABLE flash");
        QVERIFY(!readWordList(globals::db, &list, &error));
        QVERIFY(list.isEmpty());
        QCOMPARE(error, QString("no such table: flash"));
    }

    // A key is bound, never written into the statement.
    void keysAreBound()
    {
        openThreeWords();
        const QStringList before = fixture::rowsAsText(path, kRow);
        QStringList cells;
        QString error;
        QVERIFY(loadWord(globals::db, "10", &cells, &error));
        QCOMPARE(cells.size(), int(CellCount));
        QCOMPARE(cells[Word], QString("gamma"));
        QCOMPARE(cells[Chapter], QString("3"));
        // Spliced into SQL, this text would match every row. Bound as a value, it matches none.
        const QString injected = "1' OR '1'='1";
        QVERIFY(!loadWord(globals::db, injected, &cells, &error));
        // lookupMessage puts two carriage returns before the bracketed reason.
        QCOMPARE(lookupMessage(error),
                 QString("Unable to look up the word in the database.\r\r(no word has this key)"));
        Loaded loaded = loadedFrom(cells, 0);
        Shown shown = shownAsLoaded(loaded);
        shown.meaning = "changed";
        // The save with the same key fails at its fetch and never reaches the update.
        const SaveOutcome outcome = saveWord(globals::db, injected, shown, loaded);
        QCOMPARE(outcome.result, SaveResult::FetchFailed);
        QCOMPARE(outcome.message,
                 QString("Unable to retrieve this word from the database (no word has this key)."));
        // Not a single cell of the table has changed.
        QCOMPARE(fixture::rowsAsText(path, kRow), before);
    }

    // The checks in the order word, chapter, fetch, meaning; nothing written.
    void refusals_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("chapter");
        QTest::addColumn<QString>("meaning");
        QTest::addColumn<QString>("key");
        QTest::addColumn<SaveResult>("result");
        QTest::addColumn<QString>("message");
        // The word check runs first even with the valid key 2. Key 99 fails the fetch before the
        // empty meaning is looked at, and key 2 with an empty meaning reaches the meaning check.
        QTest::newRow("word") << "" << "" << "" << "2" << SaveResult::EmptyWord
                              << "You must enter a word.";
        QTest::newRow("chapter") << "w" << "" << "" << "99" << SaveResult::EmptyChapter
                                 << "You must enter a chapter.";
        QTest::newRow("fetch before meaning")
            << "w" << "1" << "" << "99" << SaveResult::FetchFailed
            << "Unable to retrieve this word from the database (no word has this key).";
        QTest::newRow("meaning") << "w" << "1" << "" << "2" << SaveResult::EmptyMeaning
                                 << "You must enter a meaning.";
    }
    void refusals()
    {
        QFETCH(QString, word);
        QFETCH(QString, chapter);
        QFETCH(QString, meaning);
        QFETCH(QString, key);
        QFETCH(SaveResult, result);
        QFETCH(QString, message);
        openThreeWords();
        const QStringList before = fixture::rowsAsText(path, kRow);
        Loaded loaded = sampleLoaded();
        Shown shown = shownAsLoaded(loaded);
        shown.word = word;
        shown.chapter = chapter;
        shown.meaning = meaning;
        const SaveOutcome outcome = saveWord(globals::db, key, shown, loaded);
        QCOMPARE(outcome.result, result);
        QCOMPARE(outcome.message, message);
        QCOMPARE(fixture::rowsAsText(path, kRow), before);
    }

    // Only the eight columns change; key, frequency, flag and counter stay, a
    // NULL that the user left alone stays NULL, emptied text is empty text.
    void saveWritesEightColumns()
    {
        openThreeWords();
        QStringList cells;
        QString error;
        QVERIFY(loadWord(globals::db, "2", &cells, &error));
        // The stored type "v" maps to row 2.
        Loaded loaded = loadedFrom(cells, typeRow(cells[Type]));
        // The first word's null say-file must load as a null string.
        QVERIFY(cells[SayWordFile].isNull());
        Shown shown = shownAsLoaded(loaded);
        shown.word = "Beta";
        shown.meaning = "second\rline";
        // Row 4 is written as difficulty 5.
        shown.difficultyRow = 4;
        shown.gk = "";
        shown.chapter = "2a";
        QCOMPARE(saveWord(globals::db, "2", shown, loaded).result, SaveResult::Saved);
        const QStringList rows = fixture::rowsAsText(path, kRow);
        // The cells follow kRow: key 2, chapter 2a, empty gk, difficulty 5, unchanged frequency,
        // type V, unchanged flag, counter 6, Beta, say-file still NULL, the meaning with its \r,
        // and principal parts.
        QCOMPARE(rows.value(1), QString("2|2a||5|10|V|1|6|Beta|NULL|second\rline|"));
        // The first word is untouched because the update is limited to key 2.
        QCOMPARE(rows.value(0), QString("1|1|0|5|10|N|1|4|alpha|NULL|first|"));
    }

    // An update the engine refuses, or one that changes no row, fails.
    void updateFailures_data()
    {
        QTest::addColumn<QString>("trigger");
        QTest::addColumn<QString>("message");
        // RAISE(ABORT) makes SQLite refuse the update with the given text. RAISE(IGNORE) skips the
        // row, so the statement succeeds but changes no rows.
        QTest::newRow("refused") << "SELECT RAISE(ABORT, 'word locked')"
                                 << "Unable to update the database for this word (word locked).";
        QTest::newRow("no row changed") << "SELECT RAISE(IGNORE)"
                                        << "Unable to update the database for this word (no row was updated).";
    }
    void updateFailures()
    {
        QFETCH(QString, trigger);
        QFETCH(QString, message);
        openThreeWords();
        // The trigger fires before every update on the table, covering the save below.
        QVERIFY(QSqlQuery(globals::db)
                    .exec("CREATE TRIGGER refuse BEFORE UPDATE ON flash BEGIN " + trigger
                          + "; END"));
        const QStringList before = fixture::rowsAsText(path, kRow);
        QStringList cells;
        QString error;
        QVERIFY(loadWord(globals::db, "1", &cells, &error));
        Loaded loaded = loadedFrom(cells, 0);
        Shown shown = shownAsLoaded(loaded);
        shown.meaning = "changed";
        const SaveOutcome outcome = saveWord(globals::db, "1", shown, loaded);
        QCOMPARE(outcome.result, SaveResult::UpdateFailed);
        QCOMPARE(outcome.message, message);
        // In both cases the table is left as it was.
        QCOMPARE(fixture::rowsAsText(path, kRow), before);
    }
};

QTEST_MAIN(TestWordEdit)
#include "tst_wordedit.moc"

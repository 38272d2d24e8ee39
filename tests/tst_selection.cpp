/*
 * Checks how drill selection turns saved criteria into an SQL statement, runs that statement
 * against a small word database, and reorders a selection with mix. Criteria values come from the
 * helpers below, which nest because each takes a Criteria by value and returns it changed. The
 * statement tests compare the text from selection::build, with its values written in, and count
 * the bound values. The selected tests write dozenWords to a database file for each data row, run
 * the statement, and compare the sequence numbers it returns. The mix tests first use the Scripted
 * double's shuffle and then drop the double so the random one runs.
 */
#include "drill/selection.h"
#include "app/globals.h"
#include "platform/doubles/scripted.h"
#include "support/fixture.h"
#include "support/testmain.h"

#include <algorithm>

using savedcriteria::Criteria;

// Registers Criteria as a metatype so it can be held in QTest data columns and read back with
// QFETCH.
Q_DECLARE_METATYPE(Criteria)

namespace {

// Sets only the difficulty bounds. The difficulty-only rows show that the type, frequency and
// chapter searches stay off in a Criteria made this way.
Criteria difficulty(qint64 low, qint64 high)
{
    Criteria c;
    c.lowDiff = low;
    c.highDiff = high;
    return c;
}

// Turns on the type search and ticks one flag for each of N, A, V, P, O, S and G found in letters.
// The test is case-sensitive and ignores order, so "VN" and "NV" tick the same two flags. An empty
// string leaves every flag off.
Criteria withTypes(Criteria c, const QString &letters)
{
    c.searchType = true;
    c.noun = letters.contains('N');
    c.adj = letters.contains('A');
    c.verb = letters.contains('V');
    c.prep = letters.contains('P');
    c.other = letters.contains('O');
    c.stem = letters.contains('S');
    c.gram = letters.contains('G');
    return c;
}

// Turns on the frequency search with the bounds low and high, both inclusive.
Criteria withFrequency(Criteria c, qint64 low, qint64 high)
{
    c.searchFrequency = true;
    c.lowFreq = low;
    c.highFreq = high;
    return c;
}

// Turns on the chapter search. The bounds are plain qint64, so negative numbers pass straight
// through to the statement.
Criteria withChapter(Criteria c, qint64 low, qint64 high)
{
    c.searchChapter = true;
    c.lowChpt = low;
    c.highChpt = high;
    return c;
}

// A dozen words: every type letter, an empty type, lower-case letters, a
// chapter of two digits and a difficulty outside 1 to 5.
//   seq:      1  2  3  4   5  6  7   8  9  10 11  12    13
//   chapter:  3  1  2  1   3  2  1   2  1  2  1   10    2
//   type:     N  A  V  P   O  S  G   U  -  n  v   N     N
//   freq:   100 50 20 500  5 70 300 40 60 80 90 1000   25
//   diff:     1  2  3  4   5  2  3   4  2  3  1   2     10
QList<fixture::Word> dozenWords()
{
    // The four lists are read in step by index i, so each must hold 13 entries. The expected
    // results below treat position plus one as the word's sequence.
    const QStringList chapter = {"3", "1", "2", "1", "3", "2", "1", "2", "1", "2", "1", "10", "2"};
    const QStringList type = {"N", "A", "V", "P", "O", "S", "G", "U", "", "n", "v", "N", "N"};
    const QStringList freq = {"100", "50", "20", "500", "5", "70", "300",
                              "40",  "60", "80", "90",  "1000", "25"};
    const QStringList diff = {"1", "2", "3", "4", "5", "2", "3", "4", "2", "3", "1", "2", "10"};
    QList<fixture::Word> words;
    for (int i = 0; i < chapter.size(); ++i)
        words.append({.chapter = chapter[i], .type = type[i], .frequency = freq[i],
                      .word = QStringLiteral("w%1").arg(i + 1), .difficulty = diff[i]});
    return words;
}

} // namespace

// QTest calls init before and cleanup after every test function and every data row, so each case
// gets its own Scripted double.
class TestSelection : public QObject {
    Q_OBJECT
    std::unique_ptr<platform::Scripted> scripted;

private slots:
    void init() { scripted = std::make_unique<platform::Scripted>(); }
    void cleanup() { scripted.reset(); }

    // The statement with its values written in reads exactly as the program's
    // selection has always read; the values themselves are bound.
    void statement_data()
    {
        QTest::addColumn<Criteria>("criteria");
        QTest::addColumn<QString>("written");
        QTest::addColumn<int>("boundValues");
        // Difficulty bounds are written quoted, while frequency and chapter bounds are written
        // bare. Each active range binds two values and type letters bind none, so the count is two
        // per range.
        const QString head = "select rowID,* from FLASH where ( dbDifficulty between '1' and '5'  )";
        QTest::newRow("difficulty only, no order")
            << difficulty(1, 5) << head << 2;
        // Negative bounds keep their sign, and the chapter range adds two bound values, making 4.
        QTest::newRow("negative bounds")
            << withChapter(difficulty(-2, 3), -7, -1)
            << "select rowID,* from FLASH where ( dbDifficulty between '-2' and '3'  )"
               " and ( dbChapter between -7 and -1 )"
            << 4;
        // The frequency clause comes before the chapter clause. Three ranges bind 6 values.
        QTest::newRow("frequency before chapter")
            << withChapter(withFrequency(difficulty(1, 5), 10, 200), 1, 3)
            << head + " and ( dbFrequency between 10 and 200 ) and ( dbChapter between 1 and 3 )"
            << 6;
        // Only a type search adds the order by clause. The rows without one end at the difficulty
        // or range clauses.
        QTest::newRow("nouns and verbs, ordered")
            << withTypes(difficulty(1, 5), "VN")
            << head + " and ( dbType = 'N' or dbType = 'V' ) order by dbChapter,dbSequence" << 2;
        // Letters given in reverse still come out in the order N, A, V, P, O, S, G, each as its
        // own alternative joined by or.
        QTest::newRow("every type in its order")
            << withTypes(difficulty(1, 5), "GSOPVAN")
            << head + " and ( dbType = 'N' or dbType = 'A' or dbType = 'V' or dbType = 'P'"
                      " or dbType = 'O' or dbType = 'S' or dbType = 'G' )"
                      " order by dbChapter,dbSequence"
            << 2;
        // A type search with no flag ticked matches only an empty dbType, not every type.
        QTest::newRow("no type ticked selects the empty type")
            << withTypes(difficulty(1, 5), "")
            << head + " and ( dbType = '' ) order by dbChapter,dbSequence" << 2;
        // With every criterion on, the clauses run difficulty, frequency, chapter, then type. Only
        // the three ranges count as bound values.
        QTest::newRow("all criteria")
            << withTypes(withChapter(withFrequency(difficulty(2, 4), 0, 99999), 12, 12), "P")
            << "select rowID,* from FLASH where ( dbDifficulty between '2' and '4'  )"
               " and ( dbFrequency between 0 and 99999 ) and ( dbChapter between 12 and 12 )"
               " and ( dbType = 'P' ) order by dbChapter,dbSequence"
            << 6;
    }
    void statement()
    {
        QFETCH(Criteria, criteria);
        QFETCH(QString, written);
        QFETCH(int, boundValues);
        // build returns the statement text with ? placeholders plus its list of values. withValues
        // writes those values back into the text for comparison.
        const selection::Statement s = selection::build(criteria);
        QCOMPARE(s.withValues(), written);
        QCOMPARE(s.values.size(), boundValues);
        // Counting ? as well as the values checks that each placeholder has exactly one value.
        QCOMPARE(s.sql.count('?'), boundValues);
        // No number of the criteria stands in the text itself.
        QVERIFY(!s.sql.contains(QRegularExpression("[0-9]")));
    }

    void selected_data()
    {
        QTest::addColumn<Criteria>("criteria");
        QTest::addColumn<QList<qint64>>("sequences");
        using L = QList<qint64>;
        // w13 has difficulty 10. As a number that is outside 1 to 5, but as text '10' sorts
        // between '1' and '5', so w13 must be missing here.
        QTest::newRow("difficulty compared as a number")
            << difficulty(1, 5) << L{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
        // Both bounds count: w2, w6, w9 and w12 have difficulty 2, and w4 and w8 have difficulty
        // 4.
        QTest::newRow("difficulty bounds inclusive")
            << difficulty(2, 4) << L{2, 3, 4, 6, 7, 8, 9, 10, 12};
        // w2 (frequency 50) and w1 (frequency 100) sit exactly on the bounds and are kept. w13
        // (frequency 25) fails both frequency and difficulty.
        QTest::newRow("frequency bounds inclusive")
            << withFrequency(difficulty(1, 5), 50, 100) << L{1, 2, 6, 9, 10, 11};
        // w12 is in chapter 10. A text comparison would place "10" before "2" and drop it, but as
        // a number it sits on the upper bound and is kept.
        QTest::newRow("chapter compared as a number")
            << withChapter(difficulty(1, 5), 2, 10) << L{1, 3, 5, 6, 8, 10, 12};
        // w10 (n) and w11 (v) are lower case and do not match, and w13 fails difficulty. Ordered
        // by chapter, then sequence: w3 in chapter 2, w1 in chapter 3, w12 in chapter 10.
        QTest::newRow("nouns and verbs by chapter, not lower case")
            << withTypes(difficulty(1, 5), "NV") << L{3, 1, 12};
        // Chapter 1 gives w2, w4, w7; chapter 2 gives w3, w6; chapter 3 gives w1, w5; chapter 10
        // gives w12. w8 (U) and w9 (empty type) match no ticked letter.
        QTest::newRow("every type, never U or empty")
            << withTypes(difficulty(1, 5), "NAVPOSG") << L{2, 4, 7, 3, 6, 1, 5, 12};
        QTest::newRow("no type ticked") << withTypes(difficulty(1, 5), "") << L{9};
        // Difficulty 2 to 4 with frequency 20 to 300 leaves w2, w3, w6, w7, w8, w9 and w10, and
        // chapters 1 to 2 keep all of them. The type search then drops U, the empty type and n,
        // leaving w2, w7 in chapter 1 and w3, w6 in chapter 2.
        QTest::newRow("all criteria")
            << withTypes(withChapter(withFrequency(difficulty(2, 4), 20, 300), 1, 2), "NAVPOSG")
            << L{2, 7, 3, 6};
        // Only w5 has difficulty 5, and it is in chapter 3, so nothing matches.
        QTest::newRow("nothing found") << withChapter(difficulty(5, 5), 1, 1) << L{};
    }
    void selected()
    {
        QFETCH(Criteria, criteria);
        QFETCH(QList<qint64>, sequences);
        const QString path = scripted->root.filePath("dozen.sqlite");
        // Writes this row's database from dozenWords before opening it.
        QVERIFY(fixture::createDatabase(path, dozenWords()));
        QSqlDatabase db = fixture::open(path);
        const selection::Result result = selection::run(db, selection::build(criteria));
        // Closes the connection before the checks, so a failing QVERIFY cannot return with it
        // still open.
        fixture::close(db);
        QVERIFY(result.ok);
        QCOMPARE(result.sequences, sequences);
    }

    void failingQueryGivesTheEnginesMessage()
    {
        const QString path = scripted->root.filePath("empty.sqlite");
        // Nothing is written to this file first, so the query finds no FLASH table. run then
        // reports failure with the database engine's own message.
        QSqlDatabase db = fixture::open(path);
        const selection::Result result = selection::run(db, selection::build(difficulty(1, 5)));
        fixture::close(db);
        QVERIFY(!result.ok);
        QCOMPARE(result.error, QStringLiteral("no such table: FLASH"));
    }

    void statementFromSession()
    {
        // sessionCriteria reads these globals: difficulty 3 to 4, and a type search with only G
        // ticked. The frequency and chapter searches are off, so they stay out of the statement.
        globals::intLowDiff = 3;
        globals::intHighDiff = 4;
        globals::bolSearchType = true;
        globals::bolNoun = globals::bolAdj = globals::bolVerb = globals::bolPrep = false;
        globals::bolOther = globals::bolStem = false;
        globals::bolGram = true;
        globals::bolSearchFrequency = globals::bolSearchChapter = false;
        QCOMPARE(selection::build(savedcriteria::sessionCriteria()).withValues(),
                 "select rowID,* from FLASH where ( dbDifficulty between '3' and '4'  )"
                 " and ( dbType = 'G' ) order by dbChapter,dbSequence");
    }

    void mixTouchesOnlyTheSelection()
    {
        // The scripted shuffle reverses what it is given.
        QList<qint64> list = {10, 11, 12, 13, 14, 15};
        // Under the reversing double, a last index of 3 reverses elements 0 to 3 and leaves 14 and
        // 15 where they are.
        selection::mix(list, 3);
        QCOMPARE(list, (QList<qint64>{13, 12, 11, 10, 14, 15}));
        QList<qint64> one = {10, 11};
        // A last index of 0 covers a single element, so nothing moves.
        selection::mix(one, 0);
        QCOMPARE(one, (QList<qint64>{10, 11}));
        QList<qint64> none = {10, 11};
        // A last index of -1 covers no element at all.
        selection::mix(none, -1);
        QCOMPARE(none, (QList<qint64>{10, 11}));
    }

    void mixIsAPermutation()
    {
        scripted.reset(); // the real random shuffle
        QList<qint64> list;
        // Builds 200 distinct values, the multiples of 3. Mixing up to the last index, 199, covers
        // the whole list.
        for (qint64 i = 0; i < 200; ++i)
            list << i * 3;
        const QList<qint64> before = list;
        selection::mix(list, 199);
        QVERIFY(list != before);
        // Sorting gives back the original list, which shows mix only reordered the values: none
        // was lost, duplicated or changed.
        std::sort(list.begin(), list.end());
        QCOMPARE(list, before);
    }
};

LEXORUNDA_TEST_MAIN(TestSelection)
#include "tst_selection.moc"

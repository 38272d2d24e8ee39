/*
 * Supplies the data-driven rows for the five criteria checks. addRows declares six columns and
 * adds one row per case, and values turns a row's compact fields into a criteria::CheckValues for
 * the check under test. A row whose message is empty expects every check to hold; any other row
 * names the message of the first check that refuses it. The rows with several broken fields fix
 * the order of the checks: difficulty, types, chapter, frequency, seconds.
 */
#include "criteriacases.h"

#include <QtTest>

namespace criteriacases {

void addRows()
{
    QTest::addColumn<qint64>("high");      // difficulty, 0 = no button on
    QTest::addColumn<qint64>("low");
    QTest::addColumn<QString>("types");    // letters of the boxes that are on
    QTest::addColumn<QStringList>("ranges"); // high/low chapter, high/low frequency
    QTest::addColumn<QString>("seconds");
    QTest::addColumn<QString>("message");  // empty: every check holds

    // Chapter 10 over 1 and frequency 99999 over 0, so both range checks hold in every row that
    // uses these.
    const QStringList ok = {"10", "1", "99999", "0"};
    QTest::newRow("all hold") << 5ll << 1ll << "N" << ok << "2" << "";
    QTest::newRow("equal bounds") << 3ll << 3ll << "N" << QStringList{"5", "5", "100", "100"}
                                  << "9" << "";
    QTest::newRow("difficulty reversed") << 2ll << 3ll << "N" << ok << "2" << kDifficulty;
    // A missing high button (0) under a low of 2 is refused, while 2 over a missing low (0) holds,
    // and so does 0 over 0. 0 is compared like any other value.
    QTest::newRow("no high button, low 2") << 0ll << 2ll << "N" << ok << "2" << kDifficulty;
    QTest::newRow("high 2, no low button") << 2ll << 0ll << "N" << ok << "2" << "";
    QTest::newRow("no button in either") << 0ll << 0ll << "N" << ok << "2" << "";
    QTest::newRow("no type") << 5ll << 1ll << "" << ok << "2" << kTypes;
    QTest::newRow("only stem") << 5ll << 1ll << "S" << ok << "2" << "";
    // Both chapters empty holds; the next rows show that an empty field compares as 0: empty over
    // 3 is refused, 0 over empty holds.
    QTest::newRow("chapters empty") << 5ll << 1ll << "N" << QStringList{"", "", "9", "1"}
                                    << "2" << "";
    QTest::newRow("high chapter empty, low 3")
        << 5ll << 1ll << "N" << QStringList{"", "3", "9", "1"} << "2" << kChapter;
    QTest::newRow("low chapter empty") << 5ll << 1ll << "N" << QStringList{"0", "", "9", "1"}
                                       << "2" << "";
    // -1 under 0 is refused, so negative chapters are compared as numbers and not treated as
    // empty.
    QTest::newRow("negative high chapter")
        << 5ll << 1ll << "N" << QStringList{"-1", "0", "9", "1"} << "2" << kChapter;
    // 7.9 is cut to 7, and 7 over 7 holds; in the next row 6.9 becomes 6, under 7, and is refused.
    QTest::newRow("frequency fractions cut") << 5ll << 1ll << "N"
                                             << QStringList{"9", "1", "7.9", "7"} << "2" << "";
    QTest::newRow("frequency 6.9 below 7")
        << 5ll << 1ll << "N" << QStringList{"9", "1", "6.9", "7"} << "2" << kFrequency;
    // -2.5 is cut toward zero to -2, equal to the low of -2, so the check holds.
    QTest::newRow("negative fractions toward zero")
        << 5ll << 1ll << "N" << QStringList{"9", "1", "-2.5", "-2"} << "2" << "";
    // "1e3" reads as 1000, which is over 999.
    QTest::newRow("exponent reads as its value")
        << 5ll << 1ll << "N" << QStringList{"1e3", "999", "9", "1"} << "2" << "";
    // "nan" reads as 0, under the low chapter of 1, so the chapter message is expected.
    QTest::newRow("nan reads as 0")
        << 5ll << 1ll << "N" << QStringList{"nan", "1", "9", "1"} << "2" << kChapter;
    // The high saturates to the largest 64-bit value and the low to the smallest, so high over low
    // holds.
    QTest::newRow("beyond 64 bits saturates")
        << 5ll << 1ll << "N"
        << QStringList{"99999999999999999999999", "-99999999999999999999999", "9", "1"}
        << "2" << "";
    // 0, empty, 0.5 and letters are all refused, and 1 is the first value that holds.
    QTest::newRow("seconds 0") << 5ll << 1ll << "N" << ok << "0" << kSeconds;
    QTest::newRow("seconds empty") << 5ll << 1ll << "N" << ok << "" << kSeconds;
    QTest::newRow("seconds below one") << 5ll << 1ll << "N" << ok << "0.5" << kSeconds;
    QTest::newRow("seconds letters") << 5ll << 1ll << "N" << ok << "x" << kSeconds;
    QTest::newRow("seconds 1") << 5ll << 1ll << "N" << ok << "1" << "";
    // The types and the reversed chapters are both broken; the types message shows that the types
    // are checked first.
    QTest::newRow("types before chapter")
        << 5ll << 1ll << "" << QStringList{"1", "9", "9", "1"} << "2" << kTypes;
    QTest::newRow("everything broken: difficulty first")
        << 1ll << 5ll << "" << QStringList{"1", "9", "1", "9"} << "0" << kDifficulty;
    QTest::newRow("chapter before frequency and seconds")
        << 5ll << 1ll << "V" << QStringList{"1", "9", "1", "9"} << "0" << kChapter;
    QTest::newRow("frequency before seconds")
        << 5ll << 1ll << "V" << QStringList{"9", "1", "1", "9"} << "0" << kFrequency;
}

// Each of the seven letters N, A, O, V, P, G and S switches on one box, in any order and whatever
// other characters are present. The ranges list must hold at least four entries, taken in the
// order high chapter, low chapter, high frequency, low frequency.
criteria::CheckValues values(qint64 high, qint64 low, const QString &types,
                             const QStringList &ranges, const QString &seconds)
{
    criteria::CheckValues v;
    v.highDifficulty = high;
    v.lowDifficulty = low;
    v.noun = types.contains('N');
    v.adjective = types.contains('A');
    v.other = types.contains('O');
    v.verb = types.contains('V');
    v.preposition = types.contains('P');
    v.grammar = types.contains('G');
    v.stem = types.contains('S');
    v.highChapter = ranges[0];
    v.lowChapter = ranges[1];
    v.highFrequency = ranges[2];
    v.lowFrequency = ranges[3];
    v.seconds = seconds;
    return v;
}

} // namespace criteriacases

#include "criteria/criteriarules.h"
#include "platform/layout.h"
#include "support/testmain.h"

using criteria::Check;
using criteria::CheckValues;

namespace {

const QString kDifficulty =
    "The high difficulty must be the same or higher than the low difficulty.";
const QString kTypes = "You must select at least one type of word.";
const QString kChapter = "The high chapter must be the same or higher than the low chapter.";
const QString kFrequency = "The high frequency must be the same or higher than the low frequency.";
const QString kSeconds = "Automatic mode requires that you enter the number of seconds.";

// Values that pass every check; each row changes what it is about.
CheckValues passing()
{
    CheckValues v;
    v.highDifficulty = 5;
    v.lowDifficulty = 1;
    v.noun = true;
    v.highChapter = "10";
    v.lowChapter = "1";
    v.highFrequency = "99999";
    v.lowFrequency = "0";
    v.seconds = "2";
    return v;
}

} // namespace

class TestCriteriaChecks : public QObject {
    Q_OBJECT

private slots:
    void firstRefusal_data()
    {
        QTest::addColumn<qint64>("high");      // difficulty, 0 = no button on
        QTest::addColumn<qint64>("low");
        QTest::addColumn<QString>("types");    // letters of the boxes that are on
        QTest::addColumn<QStringList>("ranges"); // high/low chapter, high/low frequency
        QTest::addColumn<QString>("seconds");
        QTest::addColumn<QString>("message");  // empty: every check holds

        const QStringList ok = {"10", "1", "99999", "0"};
        QTest::newRow("all hold") << 5ll << 1ll << "N" << ok << "2" << "";
        QTest::newRow("equal bounds") << 3ll << 3ll << "N" << QStringList{"5", "5", "100", "100"}
                                      << "9" << "";
        QTest::newRow("difficulty reversed") << 2ll << 3ll << "N" << ok << "2" << kDifficulty;
        QTest::newRow("no high button, low 2") << 0ll << 2ll << "N" << ok << "2" << kDifficulty;
        QTest::newRow("high 2, no low button") << 2ll << 0ll << "N" << ok << "2" << "";
        QTest::newRow("no button in either") << 0ll << 0ll << "N" << ok << "2" << "";
        QTest::newRow("no type") << 5ll << 1ll << "" << ok << "2" << kTypes;
        QTest::newRow("only stem") << 5ll << 1ll << "S" << ok << "2" << "";
        QTest::newRow("chapters empty") << 5ll << 1ll << "N" << QStringList{"", "", "9", "1"}
                                        << "2" << "";
        QTest::newRow("high chapter empty, low 3")
            << 5ll << 1ll << "N" << QStringList{"", "3", "9", "1"} << "2" << kChapter;
        QTest::newRow("low chapter empty") << 5ll << 1ll << "N" << QStringList{"0", "", "9", "1"}
                                           << "2" << "";
        QTest::newRow("negative high chapter")
            << 5ll << 1ll << "N" << QStringList{"-1", "0", "9", "1"} << "2" << kChapter;
        QTest::newRow("frequency fractions cut") << 5ll << 1ll << "N"
                                                 << QStringList{"9", "1", "7.9", "7"} << "2" << "";
        QTest::newRow("frequency 6.9 below 7")
            << 5ll << 1ll << "N" << QStringList{"9", "1", "6.9", "7"} << "2" << kFrequency;
        QTest::newRow("negative fractions toward zero")
            << 5ll << 1ll << "N" << QStringList{"9", "1", "-2.5", "-2"} << "2" << "";
        QTest::newRow("exponent reads as its value")
            << 5ll << 1ll << "N" << QStringList{"1e3", "999", "9", "1"} << "2" << "";
        QTest::newRow("nan reads as 0")
            << 5ll << 1ll << "N" << QStringList{"nan", "1", "9", "1"} << "2" << kChapter;
        QTest::newRow("beyond 64 bits saturates")
            << 5ll << 1ll << "N"
            << QStringList{"99999999999999999999999", "-99999999999999999999999", "9", "1"}
            << "2" << "";
        QTest::newRow("seconds 0") << 5ll << 1ll << "N" << ok << "0" << kSeconds;
        QTest::newRow("seconds empty") << 5ll << 1ll << "N" << ok << "" << kSeconds;
        QTest::newRow("seconds below one") << 5ll << 1ll << "N" << ok << "0.5" << kSeconds;
        QTest::newRow("seconds letters") << 5ll << 1ll << "N" << ok << "x" << kSeconds;
        QTest::newRow("seconds 1") << 5ll << 1ll << "N" << ok << "1" << "";
        QTest::newRow("types before chapter")
            << 5ll << 1ll << "" << QStringList{"1", "9", "9", "1"} << "2" << kTypes;
        QTest::newRow("everything broken: difficulty first")
            << 1ll << 5ll << "" << QStringList{"1", "9", "1", "9"} << "0" << kDifficulty;
        QTest::newRow("chapter before frequency and seconds")
            << 5ll << 1ll << "V" << QStringList{"1", "9", "1", "9"} << "0" << kChapter;
        QTest::newRow("frequency before seconds")
            << 5ll << 1ll << "V" << QStringList{"9", "1", "1", "9"} << "0" << kFrequency;
    }
    void firstRefusal()
    {
        QFETCH(qint64, high);
        QFETCH(qint64, low);
        QFETCH(QString, types);
        QFETCH(QStringList, ranges);
        QFETCH(QString, seconds);
        QFETCH(QString, message);
        CheckValues v;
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
        QCOMPARE(criteria::firstRefusal(v).value_or(QString()), message);
    }

    void eachTypeBoxAloneSuffices()
    {
        for (bool CheckValues::*box : {&CheckValues::noun, &CheckValues::adjective,
                                       &CheckValues::other, &CheckValues::verb,
                                       &CheckValues::preposition, &CheckValues::grammar,
                                       &CheckValues::stem}) {
            CheckValues v = passing();
            v.noun = false;
            v.*box = true;
            QVERIFY(!criteria::firstRefusal(v));
        }
    }

    void oneCheckJudgesOnlyItsOwnControls()
    {
        CheckValues v = passing();
        v.noun = false;           // the word-type check refuses
        v.highChapter = "1";      // and so does the chapter check
        v.lowChapter = "9";
        QCOMPARE(criteria::firstRefusal(v, {Check::Difficulty}), std::nullopt);
        QCOMPARE(criteria::firstRefusal(v, {Check::Chapter}), std::optional<QString>(kChapter));
        QCOMPARE(criteria::firstRefusal(v, {Check::Seconds, Check::WordTypes}),
                 std::optional<QString>(kTypes));
    }

    void fontRow_data()
    {
        QTest::addColumn<QStringList>("families");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("row");
        const QStringList fonts = {"Arial", "Times New Roman", "Gentium"};
        QTest::newRow("exact") << fonts << "Gentium" << 2;
        QTest::newRow("other case") << fonts << "times new roman" << 1;
        QTest::newRow("not installed") << fonts << "Palatino" << 0;
        QTest::newRow("empty name") << fonts << "" << 0;
        QTest::newRow("last match wins") << QStringList{"Serif", "Sans", "SERIF"} << "serif" << 2;
        QTest::newRow("no fonts") << QStringList{} << "Arial" << -1;
    }
    void fontRow()
    {
        QFETCH(QStringList, families);
        QFETCH(QString, name);
        QTEST(criteria::fontRow(families, name), "row");
    }

    void listRows_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("expected");
        QTest::newRow("colour Blue") << criteria::colourRow("Blue") << 2;
        QTest::newRow("colour BLACK") << criteria::colourRow("BLACK") << 0;
        QTest::newRow("colour empty") << criteria::colourRow("") << -1;
        QTest::newRow("colour unknown") << criteria::colourRow("purple") << -1;
        QTest::newRow("size 60") << criteria::meaningSizeRow(60) << 2;
        QTest::newRow("size 128") << criteria::meaningSizeRow(128) << 6;
        QTest::newRow("size 144") << criteria::meaningSizeRow(144) << -1;
        QTest::newRow("size 0") << criteria::meaningSizeRow(0) << -1;
        QTest::newRow("repeat 1") << criteria::repeatRow(1) << 0;
        QTest::newRow("repeat 0") << criteria::repeatRow(0) << 1;
        QTest::newRow("repeat 2") << criteria::repeatRow(2) << 1;
    }
    void listRows()
    {
        QFETCH(int, row);
        QTEST(row, "expected");
    }

    void centredOver_data()
    {
        QTest::addColumn<QRect>("mainWindow");
        QTest::addColumn<QPoint>("topLeft");
        QTest::newRow("even") << QRect(20, 60, 1080, 600) << QPoint(290, 86);
        QTest::newRow("odd width rounds down") << QRect(20, 60, 1081, 601) << QPoint(290, 86);
        QTest::newRow("off the left edge") << QRect(-300, 60, 1080, 600) << QPoint(-30, 86);
        QTest::newRow("smaller than the window") << QRect(0, 0, 100, 100) << QPoint(-220, -224);
    }
    void centredOver()
    {
        QFETCH(QRect, mainWindow);
        QTEST(platform::centredOver(mainWindow, QSize(541, 548)), "topLeft");
    }
};

LEXORUNDA_TEST_MAIN(TestCriteriaChecks)
#include "tst_criteriachecks.moc"

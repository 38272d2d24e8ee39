/*
 * Checks the pure rules behind the search-criteria window with Qt Test. It covers which refusal
 * criteria::firstRefusal gives for a set of CheckValues, optionally limited to chosen checks, and
 * how the font, colour, meaning-size and repeat popups map a stored value to a row. It also checks
 * where platform::centredOver puts a 541 by 548 window. Each data-driven test pairs a _data slot
 * that declares columns and rows with a slot that fetches them, and passing() gives a baseline
 * that single tests break one field at a time.
 */
#include "criteria/criteriarules.h"
#include "platform/layout.h"
#include "support/criteriacases.h"
#include "support/testmain.h"

using criteria::Check;
using criteria::CheckValues;

namespace {

using criteriacases::kChapter;
using criteriacases::kTypes;

// Values that pass every check; each row changes what it is about.
CheckValues passing()
{
    CheckValues v;
    v.highDifficulty = 5;
    v.lowDifficulty = 1;
    v.noun = true;
    // Chapters, frequencies and seconds are held as text, the way a field gives them, and 10 over
    // 1 keeps the chapter range in order.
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
    void firstRefusal_data() { criteriacases::addRows(); }
    void firstRefusal()
    {
        QFETCH(qint64, high);
        QFETCH(qint64, low);
        QFETCH(QString, types);
        QFETCH(QStringList, ranges);
        QFETCH(QString, seconds);
        QFETCH(QString, message);
        const CheckValues v = criteriacases::values(high, low, types, ranges, seconds);
        // value_or turns "no refusal" into an empty string, so a row with an empty message expects
        // every check to pass.
        QCOMPARE(criteria::firstRefusal(v).value_or(QString()), message);
    }

    void eachTypeBoxAloneSuffices()
    {
        // Pointers to members let one loop try each of the seven type boxes. Noun is cleared first
        // and then one box is set, so exactly one box is on each time and no refusal may come.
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
        // v breaks both the word-type and chapter checks, so the result depends only on which
        // checks are named. Difficulty alone passes, Chapter alone gives kChapter, and Seconds
        // with WordTypes gives kTypes because seconds of 2 passes.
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
        // Matching ignores case, and an unmatched or empty name falls to row 0. With several
        // matches the last one wins: serif matches rows 0 and 2 here, giving 2. Only an empty list
        // gives -1.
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
        // Rows are computed while the table is built and only compared in listRows. Colour
        // matching ignores case, and any repeat count other than 1 lands on row 1.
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
        // The expected points fit left + width/2 − 541/2 and top + height/2 − 548/2 with integer
        // halves: 20 + 540 − 270 = 290 and 60 + 300 − 274 = 86. Widths 1081 and 601 halve to the
        // same values, and nothing holds the result on screen.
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

/*
 * Checks the drill's word navigation in data-driven QtTest cases: forward and back steps over
 * indexes 0 through last, with whether each step wraps, and hasCurrentWord, which takes its inputs
 * from globals that the test sets before each call.
 */
#include "drill/navigation.h"
#include "app/globals.h"
#include "support/testmain.h"

class TestNavigation : public QObject {
    Q_OBJECT
private slots:
    void steps_data()
    {
        QTest::addColumn<qint64>("index");
        QTest::addColumn<qint64>("last");
        QTest::addColumn<qint64>("forwardIndex");
        QTest::addColumn<bool>("forwardWraps");
        QTest::addColumn<qint64>("backIndex");
        QTest::addColumn<bool>("backWraps");
        // Each row gives index and last, then the expected forward index and wrap flag, then the
        // back index and wrap flag; a step past either end wraps to the other end, e.g. back from
        // 0 with last 4 gives 4 and wraps.
        QTest::newRow("middle") << qint64(2) << qint64(4) << qint64(3) << false << qint64(1) << false;
        QTest::newRow("first") << qint64(0) << qint64(4) << qint64(1) << false << qint64(4) << true;
        QTest::newRow("last") << qint64(4) << qint64(4) << qint64(0) << true << qint64(3) << false;
        // With index 0 as the only one, both directions land on 0 again and both count as a wrap.
        QTest::newRow("one word") << qint64(0) << qint64(0) << qint64(0) << true << qint64(0) << true;
    }
    void steps()
    {
        QFETCH(qint64, index);
        QFETCH(qint64, last);
        const navigation::Step forward = navigation::forward(index, last);
        const navigation::Step back = navigation::back(index, last);
        QTEST(forward.index, "forwardIndex");
        QTEST(forward.wrapped, "forwardWraps");
        QTEST(back.index, "backIndex");
        QTEST(back.wrapped, "backWraps");
    }

    void hasCurrentWord_data()
    {
        QTest::addColumn<qint64>("numberOfWords");
        QTest::addColumn<qint64>("counter");
        QTest::addColumn<int>("arraySize");
        QTest::addColumn<bool>("expected");
        // True is expected only when the counter is 0 or more and at most numberOfWords, and the
        // array has more than numberOfWords entries.
        QTest::newRow("one word") << qint64(0) << qint64(0) << 1 << true;
        QTest::newRow("last of three") << qint64(2) << qint64(2) << 3 << true;
        QTest::newRow("empty selection") << qint64(-1) << qint64(0) << 2 << false;
        QTest::newRow("index past the selection") << qint64(2) << qint64(3) << 5 << false;
        QTest::newRow("selection larger than the array") << qint64(4) << qint64(3) << 3 << false;
        QTest::newRow("negative index") << qint64(2) << qint64(-1) << 3 << false;
    }
    void hasCurrentWord()
    {
        QFETCH(qint64, numberOfWords);
        QFETCH(qint64, counter);
        QFETCH(int, arraySize);
        globals::intNumberOfWords = numberOfWords;
        globals::intRandomCounter = counter;
        // Only the array's size matters here; every entry is the same value 7.
        globals::arrRandom = QList<qint64>(arraySize, 7);
        QTEST(navigation::hasCurrentWord(), "expected");
    }
};

LEXORUNDA_TEST_MAIN(TestNavigation)
#include "tst_navigation.moc"

// The start and the end of a session in the main window.
#include "drill/lifecycle.h"
#include "support/testmain.h"

class TestLifecycle : public QObject {
    Q_OBJECT

private slots:
    void globalErrorText_data()
    {
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing object") << lifecycle::kNilObjectHeading << "No menu";
        QTest::newRow("input/output, empty message") << lifecycle::kIOHeading << "";
    }
    void globalErrorText()
    {
        QFETCH(QString, heading);
        QFETCH(QString, message);
        const QString text = lifecycle::globalErrorText(heading, message);
        QVERIFY(text.startsWith(heading + "\r\n\r\nPlease contact "));
        QVERIFY(text.endsWith(".\r\r(" + message + ")"));
    }

    void windowPosition_data()
    {
        QTest::addColumn<qint64>("top");
        QTest::addColumn<qint64>("left");
        QTest::addColumn<QPoint>("placed");
        // Two screens side by side, the second lower down.
        QTest::newRow("on the first screen") << qint64(60) << qint64(20) << QPoint(20, 60);
        QTest::newRow("on the second screen") << qint64(500) << qint64(2000) << QPoint(2000, 500);
        QTest::newRow("title bar partly on a screen")
            << qint64(-20) << qint64(-1000) << QPoint(-1000, -20);
        QTest::newRow("above every screen") << qint64(-40) << qint64(100) << QPoint(10, 50);
        QTest::newRow("right of every screen") << qint64(300) << qint64(3500) << QPoint(10, 50);
        QTest::newRow("below the first, beside the second")
            << qint64(1100) << qint64(100) << QPoint(10, 50);
        QTest::newRow("beyond the integers")
            << qint64(1) << std::numeric_limits<qint64>::max() << QPoint(10, 50);
    }
    void windowPosition()
    {
        QFETCH(qint64, top);
        QFETCH(qint64, left);
        QFETCH(QPoint, placed);
        const QList<QRect> screens = {QRect(0, 0, 1920, 1080), QRect(1920, 200, 1280, 1024)};
        QCOMPARE(lifecycle::windowPosition(top, left, 1080, 30, screens), placed);
    }
};

LEXORUNDA_TEST_MAIN(TestLifecycle)
#include "tst_lifecycle.moc"

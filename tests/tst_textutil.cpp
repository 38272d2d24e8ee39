/*
 * Checks the text helpers that turn a string into a 64-bit integer, with and without a clamping
 * range, and split raw bytes into lines. The data functions pair each input with its expected
 * result, and QtTest runs the matching test function once per row.
 */
#include "app/textutil.h"
#include "support/testmain.h"

#include <limits>

class TestTextUtil : public QObject {
    Q_OBJECT
private slots:
    void toInteger_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<qint64>("expected");
        // These limits are the expected results when a value falls outside qint64 in either
        // direction.
        const qint64 max = std::numeric_limits<qint64>::max();
        const qint64 min = std::numeric_limits<qint64>::min();
        QTest::newRow("digits") << "75" << qint64(75);
        // The fraction is dropped toward zero, so 60.9 gives 60 and -5.7 gives -5, not -6.
        QTest::newRow("fraction cut") << "60.9" << qint64(60);
        QTest::newRow("negative fraction toward zero") << "-5.7" << qint64(-5);
        // Reading stops at the first character that cannot continue a number and keeps what came
        // before it; with nothing before it, as in "abc" or "", the result is 0.
        QTest::newRow("trailing letters") << "12a" << qint64(12);
        QTest::newRow("letters") << "abc" << qint64(0);
        QTest::newRow("empty") << "" << qint64(0);
        QTest::newRow("leading blanks") << "  42" << qint64(42);
        QTest::newRow("plus sign") << "+7" << qint64(7);
        QTest::newRow("exponent") << "1e3" << qint64(1000);
        // An exponent marker with no digits after it is not taken, so "3e" reads as 3.
        QTest::newRow("exponent without digits") << "3e" << qint64(3);
        // Unlike a finite value that overflows, nan and inf give 0 rather than a limit.
        QTest::newRow("nan") << "nan" << qint64(0);
        QTest::newRow("inf") << "inf" << qint64(0);
        QTest::newRow("huge exponent") << "1e400" << max;
        QTest::newRow("negative huge exponent") << "-1e400" << min;
        QTest::newRow("tiny") << "1e-400" << qint64(0);
        // Beyond or below a double's range, whatever the exponent's sign.
        const QString zeros(400, QLatin1Char('0'));
        // The mantissa alone has 401 digits, so dividing by ten still leaves it out of range; in
        // the same way 0.(400 zeros)1 times 10^5 is still far below 1 and gives 0.
        QTest::newRow("huge with negative exponent") << "1" + zeros + "e-1" << max;
        QTest::newRow("negative huge with negative exponent") << "-1" + zeros + "e-1" << min;
        QTest::newRow("tiny with positive exponent") << "0." + zeros + "1e5" << qint64(0);
        // Ten to the thirty overflows qint64 even though it has no exponent, so it is clamped to
        // max.
        QTest::newRow("ten to the thirty") << "1000000000000000000000000000000" << max;
        QTest::newRow("exactly max") << "9223372036854775807" << max;
        QTest::newRow("dot alone") << "." << qint64(0);
        // A comma is not read as a decimal separator, so "1,5" stops at 1.
        QTest::newRow("comma stops") << "1,5" << qint64(1);
        QTest::newRow("minus alone") << "-" << qint64(0);
    }
    void toInteger()
    {
        QFETCH(QString, input);
        QFETCH(qint64, expected);
        QCOMPARE(text::toInteger(input), expected);
    }

    void clamped()
    {
        // With bounds 1 and 1000, 5000 comes back as 1000 and -3 as 1; an unreadable string also
        // yields the lower bound.
        QCOMPARE(text::toInteger(QStringLiteral("5000"), 1, 1000), qint64(1000));
        QCOMPARE(text::toInteger(QStringLiteral("-3"), 1, 1000), qint64(1));
        QCOMPARE(text::toInteger(QStringLiteral("x"), 1, 1000), qint64(1));
    }

    void splitLines_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QList<QByteArray>>("lines");
        using L = QList<QByteArray>;
        // CR, LF and CR LF each end a line; a terminator at the very end adds no empty line, and
        // text after the last terminator still forms a line.
        QTest::newRow("CR") << QByteArray("a\rb\r") << L{"a", "b"};
        QTest::newRow("LF") << QByteArray("a\nb\n") << L{"a", "b"};
        QTest::newRow("CR LF counts once") << QByteArray("a\r\nb\r\n") << L{"a", "b"};
        QTest::newRow("no end") << QByteArray("a\rb") << L{"a", "b"};
        // In "a\r\r\nb" the first CR ends "a" and the CR LF that follows ends an empty line; LF
        // followed by CR is two terminators, not one.
        QTest::newRow("empty lines kept") << QByteArray("a\r\r\nb") << L{"a", "", "b"};
        QTest::newRow("LF CR is two") << QByteArray("a\n\rb") << L{"a", "", "b"};
        // Empty input yields no lines at all, not a single empty line.
        QTest::newRow("empty") << QByteArray() << L{};
    }
    void splitLines()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QList<QByteArray>, lines);
        QCOMPARE(text::splitLines(bytes), lines);
    }
};

LEXORUNDA_TEST_MAIN(TestTextUtil)
#include "tst_textutil.moc"

// Long texts: layOutLines() breaks every text exactly as Qt's
// word-boundary-or-anywhere wrapping does, also inside runs without a place
// to break, hasLongRun() finds such runs, and a list's delegate hands the
// style only the beginnings of very long lines.
#include "platform/longtextdelegate.h"
#include "platform/textlines.h"
#include "support/testmain.h"

#include <QTextLayout>

namespace {

// The lines of a text as (start, length) pairs.
using Lines = QList<QPair<int, int>>;

// The pixel size keeps the glyph widths independent of the screen's resolution, and qtLines and
// ourLines both use this font, so any difference between their lines comes from the breaking and
// not from the measuring.
QFont testFont()
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(18);
    return font;
}

// The lines Qt's own wrapping gives.
Lines qtLines(const QString &text, qreal width)
{
    // The wrap mode is set explicitly on Qt's layout, so this reference wrapping is the mode
    // layOutLines is expected to match.
    QTextLayout layout(text, testFont());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    Lines lines;
    layout.beginLayout();
    // Each line is given the full width, and the loop ends once Qt returns an invalid line, which
    // happens when the text is used up.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        lines.append({line.textStart(), line.textLength()});
    }
    layout.endLayout();
    return lines;
}

Lines ourLines(const QString &text, qreal width)
{
    // No text option is set here, so the wrap mode must come from layOutLines itself, as
    // keepsAlignment checks.
    QTextLayout layout(text, testFont());
    Lines lines;
    const int made = platform::layOutLines(layout, width, [&](QTextLine &line) {
        lines.append({line.textStart(), line.textLength()});
        return true;
    });
    // If the count layOutLines returns disagrees with the number of lines passed to the callback,
    // an empty list is returned, so the comparison fails for any text on which Qt makes lines.
    if (made != lines.size())
        return {};
    return lines;
}

// Repeating one letter makes a run with no place to break in it, except for characters such as
// ideographs that can break anywhere.
QString run(int length, QChar c = QLatin1Char('x')) { return QString(length, c); }

} // namespace

// Qt Test runs each slot that has a _data partner once per row of that data.
class TestTextLines : public QObject {
    Q_OBJECT
private slots:
    void sameLinesAsQt_data()
    {
        QTest::addColumn<QString>("text");
        const QString words = QStringLiteral("the meaning of a word, with a few words more ");
        QTest::newRow("ordinary words") << words.repeated(8);
        QTest::newRow("empty") << QString();
        QTest::newRow("a run alone") << run(3000);
        QTest::newRow("words, a run, words") << words + run(2500) + QLatin1Char(' ') + words;
        QTest::newRow("a run glued to a word")
            << words + run(2000) + QStringLiteral("word more words");
        // The rows cover each kind of break place: blanks, hyphens, tabs and a forced line
        // separator; non-breaking spaces and the soft hyphen inside runs; ideographs that break
        // between any two characters; and an accent pair that must stay on one line.
        QTest::newRow("blanks before a run") << QStringLiteral("   ") + run(2000);
        QTest::newRow("runs split by hyphens")
            << run(900) + QLatin1Char('-') + run(900) + QLatin1Char('-') + run(900);
        QTest::newRow("runs split by single blanks")
            << run(1200) + QLatin1Char(' ') + run(5) + QLatin1Char(' ') + run(1200);
        QTest::newRow("run with non-breaking spaces")
            << run(700) + QChar(0x00a0) + run(700) + QChar(0x00a0) + run(700);
        QTest::newRow("run with a soft hyphen") << run(1500) + QChar(0x00ad) + run(1500);
        QTest::newRow("run with a tab") << run(1500) + QLatin1Char('\t') + run(1500);
        QTest::newRow("run, line separator, run")
            << run(1500) + QChar(QChar::LineSeparator) + run(1500);
        QTest::newRow("Greek run") << run(2500, QChar(0x03b1));
        QTest::newRow("ideographs") << run(2500, QChar(0x6587));
        QTest::newRow("accented run") << QStringLiteral("e\u0301").repeated(1500);
        QTest::newRow("a word of some hundred letters, then words")
            << run(400) + QLatin1Char(' ') + words.repeated(20);
        QTest::newRow("run with digits and marks")
            << QStringLiteral("ab1.2,c;d").repeated(300);
    }
    void sameLinesAsQt()
    {
        QFETCH(QString, text);
        // A width of 1 is narrower than any glyph, and 6000 holds many words per line, so both
        // extremes of the breaking are compared with Qt.
        for (const qreal width : {1.0, 60.0, 200.0, 395.0, 1000.0, 6000.0}) {
            const Lines expected = qtLines(text, width);
            const Lines ours = ourLines(text, width);
            QVERIFY2(ours == expected,
                     qPrintable(QStringLiteral("width %1: %2 lines, Qt %3")
                                    .arg(width)
                                    .arg(ours.size())
                                    .arg(expected.size())));
        }
    }

    // A long run is broken inside into full lines, and every character is
    // on a line.
    void longRunWrapsWhole()
    {
        const QString text = run(200000);
        const Lines lines = ourLines(text, 300);
        // The bound is loose: any plausible glyph width at 300 pixels gives far more than 100
        // lines for 200000 letters.
        QVERIFY(lines.size() > 100);
        int next = 0;
        // Each line has to start where the one before it ended and hold at least one character, so
        // no part of the text is skipped or repeated.
        for (const auto &[start, length] : lines) {
            QCOMPARE(start, next);
            QVERIFY(length > 0);
            next = start + length;
        }
        QCOMPARE(next, text.size());
    }

    // Once `placed` says no more, the rest of the text is not laid out.
    void stopsWhenAsked()
    {
        QTextLayout layout(run(100000), testFont());
        int seen = 0;
        // The callback returns true, true, then false, so the line on which it says no is still
        // counted and laid out: three lines, not two.
        const int made = platform::layOutLines(layout, 200, [&](QTextLine &) { return ++seen < 3; });
        QCOMPARE(made, 3);
        QCOMPARE(layout.lineCount(), 3);
        // The third line ends well short of the text's end, which shows the rest was never laid
        // out.
        QVERIFY(layout.lineAt(2).textStart() + layout.lineAt(2).textLength() < 100000);
    }

    // The layout's alignment stays; its wrap mode is the one described.
    void keepsAlignment()
    {
        QTextLayout layout(run(5000), testFont());
        QTextOption option(Qt::AlignHCenter);
        layout.setTextOption(option);
        platform::layOutLines(layout, 200, [](QTextLine &) { return true; });
        // Only the wrap mode of the layout's option is replaced; the alignment set before the call
        // is still there afterwards.
        QCOMPARE(layout.textOption().alignment(), Qt::AlignHCenter);
        QCOMPARE(layout.textOption().wrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
    }

    void hasLongRun_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("expected");
        QTest::newRow("empty") << QString() << false;
        QTest::newRow("ordinary words")
            << QStringLiteral("a meaning with words ").repeated(200) << false;
        // The two rows either side of kLongRun fix the threshold: a run of exactly that length
        // counts as long.
        QTest::newRow("one short of long") << run(int(platform::kLongRun) - 1) << false;
        QTest::newRow("exactly long") << run(int(platform::kLongRun)) << true;
        QTest::newRow("long after words") << QStringLiteral("some words ") + run(5000) << true;
        QTest::newRow("long before words") << run(5000) + QStringLiteral(" some words") << true;
        // Two 900-letter halves count as short, so a run is measured only between break places and
        // not across the whole text.
        QTest::newRow("halves split by a blank") << run(900) + QLatin1Char(' ') + run(900) << false;
        QTest::newRow("halves split by a hyphen") << run(900) + QLatin1Char('-') + run(900) << false;
        QTest::newRow("Greek letters") << run(3000, QChar(0x03b1)) << true;
        // Ideographs are a break place between each pair of characters, so even 3000 of them form
        // no run.
        QTest::newRow("ideographs break anywhere") << run(3000, QChar(0x6587)) << false;
    }
    void hasLongRun()
    {
        QFETCH(QString, text);
        QFETCH(bool, expected);
        QCOMPARE(platform::hasLongRun(text), expected);
    }

    void shownText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        const int n = int(platform::LongTextDelegate::kShown);
        const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80");
        QTest::newRow("short") << "a word\rand more" << "a word\rand more";
        QTest::newRow("exactly the limit") << run(n) << run(n);
        QTest::newRow("one line too long") << run(n + 1) << run(n);
        QTest::newRow("very long") << run(1000000) << run(n);
        QTest::newRow("every line cut, line ends kept")
            << run(n + 5) + "\r\n" + run(3) + "\r" + run(n * 2) + QChar(QChar::LineSeparator)
                   + run(n + 1, 'y') + "\n"
            << run(n) + "\r\n" + run(3) + "\r" + run(n) + QChar(QChar::LineSeparator)
                   + run(n, 'y') + "\n";
        // The limit applies to each line and not to the text: this text is three times kShown
        // long, yet it comes back whole because each of its lines is only two characters.
        QTest::newRow("short lines of a long text")
            << QString("ab\r").repeated(n) << QString("ab\r").repeated(n);
        // The two-unit pair begins at index n-1, so cutting at n would split it; the whole pair is
        // dropped and the result is n-1 characters long.
        QTest::newRow("a pair is not split")
            << run(n - 1) + smile + "tail" << run(n - 1);
    }
    void shownText()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QCOMPARE(platform::LongTextDelegate::shownText(text), expected);
    }
};

LEXORUNDA_TEST_MAIN(TestTextLines)
#include "tst_textlines.moc"

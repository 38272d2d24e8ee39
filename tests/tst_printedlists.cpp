// The two printed lists drawn on the recording canvas: every text, its
// position, font and page. The canvas's line height is 11.5 (11 once cut to a
// whole number) and every character is 6 wide, so a meaning wider than the
// wrap width takes ceil(width / wrap) lines.
#include "app/globals.h"
#include "platform/doubles/printing.h"
#include "reports/pagelayout.h"
#include "support/fixture.h"
#include "support/testmain.h"

#include <QSqlQuery>
#include <QTemporaryDir>

using namespace reports;
using savedcriteria::Criteria;
using platform::DrawCall;
using platform::Recording;
using platform::RecordingCanvas;

namespace {

constexpr qreal H = 11; // the canvas's line height, cut to a whole number

Criteria someCriteria()
{
    Criteria c;
    c.lowDiff = 2;
    c.highDiff = 4;
    c.lowChpt = 3;
    c.highChpt = 9;
    c.lowFreq = 10;
    c.highFreq = 500;
    return c;
}

PrintSettings settingsOf(qint64 size)
{
    PrintSettings s;
    s.wordFont = QStringLiteral("WordFont");
    s.meaningFont = QStringLiteral("MeaningFont");
    s.size = size;
    s.date = QStringLiteral("02/01/2026");
    s.time = QStringLiteral("10:30");
    s.criteria = someCriteria();
    return s;
}

QList<Entry> entries(int count, const QString &meaning = QStringLiteral("meaning"))
{
    QList<Entry> list;
    for (int i = 0; i < count; ++i)
        list.append({QStringLiteral("w%1").arg(i), meaning});
    return list;
}

struct Printed {
    std::shared_ptr<Recording> rec = std::make_shared<Recording>();
    bool ok = true;
    QString error;
};

Printed errorList(const QList<Entry> &misses, qint64 size = 12,
                  RecordingCanvas::Metrics metrics = {})
{
    Printed p;
    RecordingCanvas canvas(p.rec, metrics);
    ErrorList list;
    list.totalWords = 20;
    list.checked = 7;
    list.errors = misses.size();
    list.misses = misses;
    drawErrorList(canvas, settingsOf(size), list);
    return p;
}

// The word list drawn from a database holding one word per entry, in order.
Printed wordList(const QList<Entry> &words, qint64 size = 12, RecordingCanvas::Metrics metrics = {},
                 QList<qint64> sequences = {})
{
    Printed p;
    QTemporaryDir dir;
    QList<fixture::Word> rows;
    for (const Entry &e : words)
        rows.append({.word = e.word, .meaning = e.meaning});
    const QString path = dir.filePath("words.sqlite");
    if (!fixture::createDatabase(path, rows))
        return p;
    QSqlDatabase db = fixture::open(path);
    if (sequences.isEmpty())
        for (qint64 i = 1; i <= words.size(); ++i)
            sequences << i;
    RecordingCanvas canvas(p.rec, metrics);
    p.ok = drawWordList(canvas, settingsOf(size), db, sequences, &p.error);
    fixture::close(db);
    return p;
}

// The meaning lines drawn (at the meaning column), page by page.
QList<const DrawCall *> meaningDraws(const Recording &rec, qreal meaningX)
{
    QList<const DrawCall *> draws;
    for (const DrawCall &d : rec.draws)
        if (d.x == meaningX)
            draws << &d;
    return draws;
}

QList<int> linesPerPage(const Recording &rec, qreal meaningX)
{
    QList<int> counts;
    for (const DrawCall *d : meaningDraws(rec, meaningX)) {
        while (counts.size() < d->page)
            counts << 0;
        ++counts[d->page - 1];
    }
    return counts;
}

} // namespace

class TestPrintedLists : public QObject {
    Q_OBJECT

private slots:
    // --- The rules both lists share

    void criteriaBlock_data()
    {
        QTest::addColumn<QList<bool>>("flags"); // noun adj verb prep other stem gram
        QTest::addColumn<QString>("typeLine");
        QTest::newRow("none") << QList<bool>{0, 0, 0, 0, 0, 0, 0} << QString();
        QTest::newRow("grammar only") << QList<bool>{0, 0, 0, 0, 0, 0, 1} << "Grammar forms";
        QTest::newRow("nouns and grammar")
            << QList<bool>{1, 0, 0, 0, 0, 0, 1} << "Nouns, Grammar forms";
        QTest::newRow("all") << QList<bool>{1, 1, 1, 1, 1, 1, 1}
                             << "Nouns, Adjectives, Verbs, Prepositions, Other, Stems, Grammar forms";
    }
    void criteriaBlock()
    {
        QFETCH(QList<bool>, flags);
        QFETCH(QString, typeLine);
        Criteria c = someCriteria();
        c.noun = flags[0];
        c.adj = flags[1];
        c.verb = flags[2];
        c.prep = flags[3];
        c.other = flags[4];
        c.stem = flags[5];
        c.gram = flags[6];
        QString expected = "Difficulty from 2 through 4\rChapter from 3 through 9\r"
                           "Frequency from 10 through 500";
        if (!typeLine.isEmpty())
            expected += "\rWord types: " + typeLine;
        QCOMPARE(reports::criteriaBlock("Difficulty from ", c), expected);
    }

    void meaningLines_data()
    {
        QTest::addColumn<QString>("meaning");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("no mark") << "a word" << QStringList{"a word"};
        QTest::newRow("one mark") << "a<br />b" << QStringList{"a", "b"};
        QTest::newRow("three marks: every one breaks")
            << "a<br />b<br />c<br />d" << QStringList{"a", "b", "c", "d"};
        QTest::newRow("leading mark: empty first line") << "<br />x" << QStringList{"", "x"};
        QTest::newRow("trailing mark") << "x<br />" << QStringList{"x"};
        QTest::newRow("capitals") << "A<BR />b" << QStringList{"A", "b"};
        QTest::newRow("no blank is no mark") << "a<br/>b" << QStringList{"a<br/>b"};
        QTest::newRow("empty part between") << "a<br /><br />c" << QStringList{"a", "c"};
        QTest::newRow("empty") << "" << QStringList{""};
    }
    void meaningLines()
    {
        QFETCH(QString, meaning);
        QFETCH(QStringList, lines);
        QCOMPARE(reports::meaningLines(meaning), lines);
    }

    void printedWord_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("printed");
        QTest::newRow("plain") << "logos" << "logos";
        QTest::newRow("one blank") << " logos" << "logos";
        QTest::newRow("two blanks") << "  logos" << " logos";
        QTest::newRow("blank and long") << " " + QString(150, 'x') << QString(100, 'x');
        QTest::newRow("long") << QString(150, 'x') << QString(150, 'x');
    }
    void printedWord()
    {
        QFETCH(QString, word);
        QFETCH(QString, printed);
        QCOMPARE(reports::printedWord(word), printed);
    }

    // --- The error list

    void errorListHeadingBlock()
    {
        const Printed p = errorList(entries(3));
        const Recording &rec = *p.rec;
        QCOMPARE(rec.calls.mid(0, 4),
                 (QStringList{"font MeaningFont", "size 12", "colour #000000", "height"}));
        const QList<DrawCall> &d = rec.draws;
        QCOMPARE(d[0].text, "Vocabulary error list, printed on 02/01/2026  (10:30)");
        QCOMPARE(QPointF(d[0].x, d[0].y), QPointF(50, 54));
        QCOMPARE(d[1].text, "Page 1");
        QCOMPARE(QPointF(d[1].x, d[1].y), QPointF(500, 54));
        // The words-checked figure is the number of meanings revealed.
        QCOMPARE(d[2].text, "Total words: 20. Number of words checked: 7. Number of errors: 3.");
        QCOMPARE(d[2].y, 54 + 2 * H);
        QCOMPARE(d[3].text, "Words missed from the range of a difficulty from 2 through 4\r"
                            "Chapter from 3 through 9\rFrequency from 10 through 500");
        QCOMPARE(d[3].y, 54 + 4 * H);
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(d[i].wrap, 0.0);
            QCOMPARE(d[i].font, "MeaningFont");
        }
        // Each entry: the word in the word font, then its meaning in the
        // meaning font on the same y, one line height and 4 apart.
        for (int i = 0; i < 3; ++i) {
            const DrawCall &word = d[4 + 2 * i];
            const DrawCall &meaning = d[5 + 2 * i];
            QCOMPARE(word.text, QStringLiteral("w%1").arg(i));
            QCOMPARE(word.font, "WordFont");
            QCOMPARE(QPointF(word.x, word.y), QPointF(50, 54 + 10 * H + i * (H + 4)));
            QCOMPARE(word.wrap, 0.0);
            QCOMPARE(meaning.font, "MeaningFont");
            QCOMPARE(QPointF(meaning.x, meaning.y), QPointF(200, word.y));
            QCOMPARE(meaning.wrap, 350.0);
            QCOMPARE(word.size, 12.0);
        }
        QCOMPARE(d.size(), 10);
        QCOMPARE(rec.nextPages, 1); // the final page advance
        QCOMPARE(rec.calls.last(), "next page");
    }

    // The page breaks of both lists, in both layouts: the first page and the
    // later ones hold a fixed number of meaning lines.
    void pageBreaks_data()
    {
        QTest::addColumn<bool>("words");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<qreal>("meaningX");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("later");
        QTest::newRow("errors, compact") << false << qint64(10) << 170.0 << 49 << 54;
        QTest::newRow("errors, other") << false << qint64(12) << 200.0 << 41 << 46;
        QTest::newRow("words, compact") << true << qint64(10) << 170.0 << 45 << 51;
        QTest::newRow("words, other") << true << qint64(24) << 200.0 << 37 << 43;
    }
    void pageBreaks()
    {
        QFETCH(bool, words);
        QFETCH(qint64, size);
        QFETCH(qreal, meaningX);
        QFETCH(int, first);
        QFETCH(int, later);
        const QList<Entry> list = entries(first + later + 3);
        const Printed p = words ? wordList(list, size) : errorList(list, size);
        const Recording &rec = *p.rec;
        QCOMPARE(linesPerPage(rec, meaningX), (QList<int>{first, later, 3}));
        // Later pages: the continuation heading, the page number, and the
        // first entry two line heights below.
        for (int page : {2, 3}) {
            const QStringList texts = rec.textsOn(page);
            QCOMPARE(texts.mid(0, 2), (QStringList{"(02/01/2026; 10:30)", QStringLiteral("Page %1").arg(page)}));
        }
        const QList<const DrawCall *> meanings = meaningDraws(rec, meaningX);
        QCOMPARE(meanings[first]->y, 54 + 2 * H);
        QCOMPARE(meanings[first]->wrap, meaningX == 170 ? 380.0 : 350.0);
        const DrawCall *continuation = rec.find("(02/01/2026; 10:30)");
        QCOMPARE(QPointF(continuation->x, continuation->y), QPointF(50, 54));
        QCOMPARE(continuation->font, "MeaningFont");
        QCOMPARE(rec.nextPages, 3);
    }

    // The first entry stands a fixed distance below the criteria block,
    // whether the block has three lines or four.
    void entriesBelowTheCriteriaBlock_data()
    {
        QTest::addColumn<bool>("words");
        QTest::addColumn<bool>("types");
        QTest::addColumn<qreal>("firstEntryY");
        QTest::newRow("errors, three lines") << false << false << 54 + 10 * H;
        QTest::newRow("errors, four lines") << false << true << 54 + 10 * H;
        QTest::newRow("words, three lines") << true << false << 54 + 9 * H;
        QTest::newRow("words, four lines") << true << true << 54 + 9 * H;
    }
    void entriesBelowTheCriteriaBlock()
    {
        QFETCH(bool, words);
        QFETCH(bool, types);
        QFETCH(qreal, firstEntryY);
        PrintSettings settings = settingsOf(12);
        settings.criteria.noun = types;
        settings.criteria.gram = types;
        Printed p;
        RecordingCanvas canvas(p.rec, {});
        const QList<Entry> list{{"alpha", "first"}};
        QTemporaryDir dir;
        if (words) {
            const QString path = dir.filePath("words.sqlite");
            QVERIFY(fixture::createDatabase(path, {{.word = "alpha", .meaning = "first"}}));
            QSqlDatabase db = fixture::open(path);
            QVERIFY(drawWordList(canvas, settings, db, {1}, nullptr));
            fixture::close(db);
        } else {
            drawErrorList(canvas, settings, {20, 7, 1, list});
        }
        const DrawCall *block = p.rec->find(reports::criteriaBlock(
            words ? "Difficulty from " : "Words missed from the range of a difficulty from ",
            settings.criteria));
        QVERIFY(block);
        QCOMPARE(block->text.endsWith("\rWord types: Nouns, Grammar forms"), types);
        QCOMPARE(p.rec->find("alpha")->y, firstEntryY);
        QCOMPARE(p.rec->find("first")->y, firstEntryY);
    }

    // When the last entry fills a page, the break still happens: the next
    // page carries only its heading, and the final page advance follows.
    void lastEntryFillsAPage()
    {
        const Printed p = errorList(entries(41));
        QCOMPARE(p.rec->textsOn(2), (QStringList{"(02/01/2026; 10:30)", "Page 2"}));
        QCOMPARE(p.rec->nextPages, 2);
    }

    // A page that breaks between two parts of a meaning: the later part goes
    // on under the next page's heading, without its word.
    void pageBreakInsideAMeaning()
    {
        QList<Entry> list = entries(40);
        list.append(Entry{"split", "a<br />b"});
        const Printed p = errorList(list);
        QCOMPARE(p.rec->textsOn(1).mid(p.rec->textsOn(1).size() - 2), (QStringList{"split", "a"}));
        QCOMPARE(p.rec->textsOn(2), (QStringList{"(02/01/2026; 10:30)", "Page 2", "b"}));
        QCOMPARE(p.rec->find("b")->y, 54 + 2 * H);
        QCOMPARE(p.rec->nextPages, 2);
    }

    // A meaning with marks prints each part on its own line, the word beside
    // the first; every part counts as a line of the page.
    void marksSplitTheMeaning()
    {
        const Printed p = errorList({{" logos", "a<br />b<BR />c<br />d"}, {"kai", "and"}});
        const QList<DrawCall> d = p.rec->draws.mid(4);
        QStringList texts;
        for (const DrawCall &call : d)
            texts << call.text;
        QCOMPARE(texts, (QStringList{"logos", "a", "b", "c", "d", "kai", "and"}));
        const qreal top = 54 + 10 * H;
        for (int i = 0; i < 4; ++i)
            QCOMPARE(d[1 + i].y, top + i * (H + 4));
        QCOMPARE(d[5].y, top + 4 * (H + 4));
    }

    // A meaning that wraps takes the room of all its lines, split or not; it
    // still counts as one line of the page.
    void wrappedMeaningTakesItsRoom_data()
    {
        QTest::addColumn<QString>("meaning");
        QTest::addColumn<qreal>("advance");
        // 350 wide at 6 a character: 58 characters fit on a line.
        QTest::newRow("one line") << QString(58, 'm') << H + 4;
        QTest::newRow("two lines") << QString(59, 'm') << 2 * H + 4;
        QTest::newRow("three lines") << QString(150, 'm') << 3 * H + 4;
        QTest::newRow("a part of three lines")
            << "short<br />" + QString(150, 'm') << (H + 4) + (3 * H + 4);
        // 200,000 letters without a place to break: 3,429 lines, none cut.
        QTest::newRow("a very long run") << QString(200000, 'm') << 3429 * H + 4;
    }
    void wrappedMeaningTakesItsRoom()
    {
        QFETCH(QString, meaning);
        QFETCH(qreal, advance);
        QList<Entry> list{{"first", meaning}};
        list += entries(40);
        const Printed p = errorList(list);
        const DrawCall *next = p.rec->find("w0");
        QCOMPARE(next->y, 54 + 10 * H + advance);
        // The first page still holds 41 meaning lines, wrapped or not.
        QCOMPARE(linesPerPage(*p.rec, 200).first(), 41);
    }

    // On a page too short for its lines, a page ends before a line would run
    // past the bottom: nothing overlaps and nothing falls off.
    void bottomOfThePageBreaks()
    {
        RecordingCanvas::Metrics short_;
        short_.pageHeight = 400;
        QList<Entry> list = entries(30);
        list[5].meaning = QString(200, 'm');            // four lines
        list[12].meaning = "a<br />" + QString(130, 'b'); // one line and three
        for (const Printed &p : {errorList(list, 12, short_), wordList(list, 12, short_)}) {
            const QList<const DrawCall *> meanings = meaningDraws(*p.rec, 200);
            QCOMPARE(meanings.size(), 31);
            for (qsizetype i = 0; i < meanings.size(); ++i) {
                const DrawCall &m = *meanings[i];
                const int lines = int(std::ceil(m.text.size() * 6 / 350.0));
                QVERIFY2(m.y + lines * H <= 400, qPrintable(m.text));
                if (i > 0 && meanings[i - 1]->page == m.page) {
                    const DrawCall &before = *meanings[i - 1];
                    const int beforeLines = int(std::ceil(before.text.size() * 6 / 350.0));
                    QVERIFY(m.y >= before.y + beforeLines * H);
                }
            }
            // 31 lines stay below the lines a page holds: only the bottom
            // of the page broke it.
            QVERIFY(p.rec->nextPages >= 2);
        }
    }

    // --- The word list

    void wordListHeadingAndEntries()
    {
        const QList<Entry> words{{"alpha", "first"}, {" beta", "second"}, {"gamma", "third"}};
        // In drill order, a word whose row is gone left out.
        const Printed p = wordList(words, 10, {}, {3, 99, 1, 2});
        QVERIFY(p.ok);
        const QList<DrawCall> &d = p.rec->draws;
        QCOMPARE(d[0].text, "Vocabulary list, printed on 02/01/2026  (10:30; 4 words)");
        QCOMPARE(QPointF(d[0].x, d[0].y), QPointF(50, 54));
        QCOMPARE(d[1].text, "Page 1");
        QCOMPARE(d[2].text, "Difficulty from 2 through 4\rChapter from 3 through 9\r"
                            "Frequency from 10 through 500");
        QCOMPARE(d[2].y, 54 + 2 * H);
        QStringList texts;
        for (const DrawCall &call : d.mid(3))
            texts << call.text;
        QCOMPARE(texts, (QStringList{"gamma", "third", "alpha", "first", "beta", "second"}));
        QCOMPARE(d[3].y, 54 + 9 * H);
        QCOMPARE(QPointF(d[4].x, d[4].y), QPointF(170, 54 + 9 * H));
        QCOMPARE(d[4].wrap, 380.0);
        QCOMPARE(d[5].y, 54 + 9 * H + H + 4);
        QCOMPARE(p.rec->nextPages, 1);
    }

    // An empty selection prints the heading with the count 0, the page
    // number and the criteria, then the final page advance.
    void emptyWordList()
    {
        Printed empty;
        RecordingCanvas canvas(empty.rec, {});
        QTemporaryDir dir;
        QVERIFY(fixture::createDatabase(dir.filePath("x.sqlite")));
        QSqlDatabase db = fixture::open(dir.filePath("x.sqlite"));
        QVERIFY(drawWordList(canvas, settingsOf(12), db, {}, nullptr));
        fixture::close(db);
        QCOMPARE(empty.rec->textsOn(1),
                 (QStringList{"Vocabulary list, printed on 02/01/2026  (10:30; 0 words)", "Page 1",
                              "Difficulty from 2 through 4\rChapter from 3 through 9\r"
                              "Frequency from 10 through 500"}));
        QCOMPARE(empty.rec->nextPages, 1);
    }

    // A failed read stops the list at once, without the final page advance.
    void failedReadStops()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("x.sqlite");
        QVERIFY(fixture::createDatabase(path));
        QSqlDatabase db = fixture::open(path);
        QSqlQuery(db).exec("DROP TABLE flash");
        Printed p;
        RecordingCanvas canvas(p.rec, {});
        QVERIFY(!drawWordList(canvas, settingsOf(12), db, {1}, &p.error));
        fixture::close(db);
        QVERIFY2(p.error.contains("flash"), qPrintable(p.error));
        QCOMPARE(p.rec->nextPages, 0);
        QCOMPARE(p.rec->draws.size(), 3);
    }
};

LEXORUNDA_TEST_MAIN(TestPrintedLists)
#include "tst_printedlists.moc"

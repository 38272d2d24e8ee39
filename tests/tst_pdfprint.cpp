// One real print: File > Print with the printer dialog choosing a PDF file,
// drawn by QPainter on QPrinter and read back with pdftotext.
#include "app/globals.h"
#include "platform/doubles/printing.h"
#include "platform/doubles/scripted.h"
#include "platform/printing.h"
#include "reports/pagelayout.h"
#include "reports/printcommands.h"
#include "support/files.h"
#include "support/fixture.h"
#include "support/session.h"
#include "support/testmain.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

using namespace globals;

namespace {

QString pdfText(const QString &pdf)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The number of pages of a PDF file, as pdfinfo reads it; -1 when unreadable.
int pdfPages(const QString &pdf)
{
    QProcess process;
    process.start(QStringLiteral("pdfinfo"), {pdf});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return -1;
    for (const QString &line : QString::fromUtf8(process.readAllStandardOutput()).split('\n'))
        if (line.startsWith(QLatin1String("Pages:")))
            return line.mid(6).trimmed().toInt();
    return -1;
}

} // namespace

class TestPdfPrint : public QObject {
    Q_OBJECT

private slots:
    void wordListToPdf()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("words.sqlite");
        QList<fixture::Word> words;
        for (int i = 1; i <= 60; ++i)
            words.append({.word = QStringLiteral("word%1").arg(i),
                          .meaning = QStringLiteral("meaning number %1<br />second line").arg(i)});
        words[0].meaning = QStringLiteral("the meaning of the first word is long enough to wrap "
                                          "over more than one line of the meaning column, and "
                                          "it goes on");
        QVERIFY(fixture::createDatabase(path, words));
        platform::Scripted scripted;
        platform::ScriptedPrinting printing;
        session::start(path);
        pFontOfForeign = pPrintFontOfMeaning = QStringLiteral("DejaVu Sans");
        intPrintSizeOfMeaning = 12;
        const QString pdf = dir.filePath("list.pdf");
        printing.makeCanvas = [&] { return platform::pdfCanvas(pdf); };
        scripted.answers << platform::Answer::Action;
        reports::printWordList();
        QCOMPARE(scripted.shown.size(), 1); // the question, and no failure

        const QString text = pdfText(pdf);
        QVERIFY2(text.contains("Vocabulary list, printed on"), qPrintable(text));
        QVERIFY(text.contains("60 words)"));
        QVERIFY(text.contains("Page 1"));
        QVERIFY(text.contains("Page 2"));
        QVERIFY(text.contains("word17"));
        QVERIFY(text.contains("meaning number 17"));
        // (The printed "ffi" and "fi" are ligatures: those words are not
        // looked for.)
        QVERIFY(text.contains("from 1 through 5"));
        QVERIFY(text.contains("long enough"));
        // Every entry is on some page, the last one too.
        QVERIFY(text.contains("word60"));
        QVERIFY(text.contains("meaning number 60"));
        session::end();
    }

    // A file that cannot be written is reported when the job ends.
    void unwritableFileIsReported()
    {
        QTemporaryDir dir;
        QVERIFY(files::write(dir.filePath("plain"), "x"));
        const QString pdf = dir.filePath("plain/list.pdf");
        std::unique_ptr<platform::PageCanvas> canvas = platform::pdfCanvas(pdf);
        canvas->setTextFont(QStringLiteral("DejaVu Sans"));
        canvas->drawText(QStringLiteral("nothing"), 50, 54, 0);
        canvas->nextPage();
        QString error;
        QVERIFY(!canvas->finish(&error));
        QVERIFY2(error.contains(QStringLiteral("plain")), qPrintable(error));
    }

    // Every list ends with a page advance; the page it opens holds nothing and
    // leaves no blank sheet. An advance followed by text still starts a page.
    void emptyLastPageIsNotPrinted_data()
    {
        QTest::addColumn<int>("pagesDrawn");
        QTest::newRow("one page") << 1;
        QTest::newRow("three pages") << 3;
    }
    void emptyLastPageIsNotPrinted()
    {
        QFETCH(int, pagesDrawn);
        QTemporaryDir dir;
        const QString pdf = dir.filePath("pages.pdf");
        std::unique_ptr<platform::PageCanvas> canvas = platform::pdfCanvas(pdf);
        canvas->setTextFont(QStringLiteral("DejaVu Sans"));
        for (int page = 1; page <= pagesDrawn; ++page) {
            canvas->drawText(QStringLiteral("Page %1").arg(page), 500, 54, 0);
            canvas->nextPage();
        }
        QVERIFY(canvas->finish(nullptr));
        canvas.reset();
        QCOMPARE(pdfPages(pdf), pagesDrawn);
        QVERIFY(pdfText(pdf).contains(QStringLiteral("Page %1").arg(pagesDrawn)));
    }

    // The canvas's units are points of the printable area.
    void pointsOfThePrintableArea()
    {
        QTemporaryDir dir;
        std::unique_ptr<platform::PageCanvas> canvas = platform::pdfCanvas(dir.filePath("x.pdf"));
        canvas->setTextFont(QStringLiteral("DejaVu Sans"));
        canvas->setTextSize(12);
        const qreal height = canvas->textHeight();
        QVERIFY2(height > 12 && height < 16, qPrintable(QString::number(height)));
        // Whole points: the lists advance by whole text heights, one per line,
        // exactly as far as the canvas spaces wrapped lines.
        QCOMPARE(height, qreal(qint64(height)));
        const qreal width = canvas->stringWidth(QStringLiteral("mmmmmmmmmm"));
        QVERIFY2(width > 60 && width < 140, qPrintable(QString::number(width)));
        QCOMPARE(canvas->lineCount(QStringLiteral("a\rb\r\nc"), 0), 3);
        QCOMPARE(canvas->lineCount(QString(40, 'm') + " " + QString(40, 'm'), width * 5), 2);
        QVERIFY(canvas->pageHeight() > 600 && canvas->pageHeight() < 842);
        QVERIFY(canvas->finish(nullptr));
    }

    // A meaning that is one run of letters without a place to break prints
    // whole in both lists, broken anywhere into lines of the meaning column,
    // and the next entry stands below all of it.
    void longRunIsPrintedWholeAndWrapped_data()
    {
        QTest::addColumn<bool>("wordList");
        QTest::newRow("error list") << false;
        QTest::newRow("word list") << true;
    }
    void longRunIsPrintedWholeAndWrapped()
    {
        QFETCH(bool, wordList);
        // Letters without f, i and l, which print as ligatures.
        const QString letters = QStringLiteral("abcdeghjkmnopqrstuvwxyz");
        QString run;
        while (run.size() < 1500)
            run += letters;
        const QList<reports::Entry> entries{{QStringLiteral("first"), run},
                                            {QStringLiteral("second"), QStringLiteral("after")}};
        QTemporaryDir dir;
        const QString pdf = dir.filePath("list.pdf");
        std::unique_ptr<platform::PageCanvas> canvas = platform::pdfCanvas(pdf);
        reports::PrintSettings settings;
        settings.wordFont = settings.meaningFont = QStringLiteral("DejaVu Sans");
        if (wordList) {
            const QString path = dir.filePath("words.sqlite");
            QVERIFY(fixture::createDatabase(path, {{.word = entries[0].word, .meaning = run},
                                                   {.word = entries[1].word, .meaning = "after"}}));
            QSqlDatabase db = fixture::open(path);
            QString error;
            QVERIFY2(reports::drawWordList(*canvas, settings, db, {1, 2}, &error), qPrintable(error));
            fixture::close(db);
        } else {
            reports::ErrorList list;
            list.misses = entries;
            reports::drawErrorList(*canvas, settings, list);
        }
        QVERIFY(canvas->finish(nullptr));
        canvas.reset();

        const QString text = pdfText(pdf);
        const QRegularExpression pieces(QStringLiteral("[%1]{10,}").arg(letters));
        QString printed;
        int lines = 0;
        qsizetype longest = 0;
        qsizetype lastPiece = -1;
        for (auto it = pieces.globalMatch(text); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            printed += m.captured();
            longest = std::max(longest, m.capturedLength());
            lastPiece = m.capturedStart();
            ++lines;
        }
        QCOMPARE(printed, run);
        QVERIFY2(lines >= 15 && longest <= 100, qPrintable(text));
        QVERIFY(text.indexOf(QStringLiteral("after")) > lastPiece);
    }
};

LEXORUNDA_TEST_MAIN(TestPdfPrint)
#include "tst_pdfprint.moc"

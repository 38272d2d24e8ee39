// One real print: File > Print with the printer dialog choosing a PDF file,
// drawn by QPainter on QPrinter and read back with pdftotext.
#include "app/globals.h"
#include "platform/doubles/printing.h"
#include "platform/doubles/scripted.h"
#include "platform/printing.h"
#include "reports/pagelayout.h"
#include "reports/printcommands.h"
#include "support/filesizelimit.h"
#include "support/files.h"
#include "support/fixture.h"
#include "support/session.h"
#include "support/testmain.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cerrno>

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

// Draws pages of text on a PDF canvas of path and ends the job.
bool printPages(const QString &path, QString *error, int pages = 2)
{
    std::unique_ptr<platform::PageCanvas> canvas = platform::pdfCanvas(path);
    canvas->setTextFont(QStringLiteral("DejaVu Sans"));
    for (int page = 1; page <= pages; ++page) {
        for (int line = 0; line < 40; ++line)
            canvas->drawText(QStringLiteral("Page %1 line %2 of the list").arg(page).arg(line), 50,
                             54 + line * 16, 0);
        canvas->nextPage();
    }
    return canvas->finish(error);
}

// The names of a folder's entries.
QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                  | QDir::NoDotAndDotDot);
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

    // A PDF file is put in place whole: the old file goes only when the new
    // one is complete, and a failed write leaves it byte for byte, with the
    // system's reason and no other file beside it.
    void oldFileStaysWhenTheWriteFails_data()
    {
        QTest::addColumn<qint64>("sizeLimit"); // 0: none
        QTest::addColumn<int>("pages");
        QTest::addColumn<QString>("reason");
        QTest::newRow("written") << qint64(0) << 2 << QString();
        QTest::newRow("cut at the start") << qint64(100) << 2 << qt_error_string(EFBIG);
        QTest::newRow("cut in the pages") << qint64(3000) << 2 << qt_error_string(EFBIG);
        // (Qt then refuses the later pages.)
        QTest::newRow("cut, many pages") << qint64(3000) << 40 << qt_error_string(EFBIG);
    }
    void oldFileStaysWhenTheWriteFails()
    {
        QFETCH(qint64, sizeLimit);
        QFETCH(int, pages);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString pdf = dir.filePath("list.pdf");
        const QByteArray old = "the old list, which must stay when the new one fails";
        QVERIFY(files::write(pdf, old));
        QVERIFY(
            QFile::setPermissions(pdf, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        QString error;
        bool printed = false;
        {
            std::optional<FileSizeLimit> limit;
            if (sizeLimit > 0)
                limit.emplace(sizeLimit);
            printed = printPages(pdf, &error, pages);
        }
        QCOMPARE(entries(dir.path()), QStringList{"list.pdf"});
        if (reason.isEmpty()) {
            QVERIFY2(printed, qPrintable(error));
            QCOMPARE(pdfPages(pdf), 2);
            QVERIFY(pdfText(pdf).contains("Page 2 line 39 of the list"));
            // The new file keeps the old one's permissions.
            QCOMPARE(QFileInfo(pdf).permissions() & 0x7077,
                     QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
        } else {
            QVERIFY(!printed);
            QVERIFY2(error.contains(pdf) && error.contains(reason), qPrintable(error));
            QCOMPARE(files::read(pdf), old);
        }
    }

    // A name that is not a regular file (a device, a folder) is never
    // replaced nor written: the print is refused and says why.
    void onlyARegularFileIsReplaced_data()
    {
        QTest::addColumn<QString>("target"); // "@" is the test's folder
        QTest::addColumn<QString>("reason");
        QTest::newRow("device") << "/dev/full"
                                << "it is not a regular file";
        QTest::newRow("folder") << "@/folder.pdf"
                                << "it is a folder";
    }
    void onlyARegularFileIsReplaced()
    {
        QFETCH(QString, target);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        target.replace("@", dir.path());
        QVERIFY(QDir().mkpath(dir.filePath("folder.pdf")));
        const QString folder = QFileInfo(target).absolutePath();
        const QStringList before = entries(folder);
        QString error;
        QVERIFY(!printPages(target, &error));
        QVERIFY2(error.contains(target) && error.contains(reason), qPrintable(error));
        QCOMPARE(entries(folder), before);
        QVERIFY(QFileInfo(target).exists() && !QFileInfo(target).isFile());
    }

    // File > Print to a file that cannot be written shows the list's
    // message with the system's reason.
    void failedWordListIsReported()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("words.sqlite");
        QVERIFY(fixture::createDatabase(path, {{.word = "alpha", .meaning = "first"}}));
        platform::Scripted scripted;
        platform::ScriptedPrinting printing;
        session::start(path);
        const QString pdf = dir.filePath("list.pdf");
        QVERIFY(files::write(pdf, "old"));
        printing.makeCanvas = [&] { return platform::pdfCanvas(pdf); };
        scripted.answers << platform::Answer::Action;
        {
            FileSizeLimit limit(200);
            reports::printWordList();
        }
        session::end();
        QCOMPARE(scripted.shown.size(), 2);
        QVERIFY2(scripted.shown.last().startsWith("The word list could not be printed.")
                     && scripted.shown.last().contains(qt_error_string(EFBIG)),
                 qPrintable(scripted.shown.last()));
        QCOMPARE(files::read(pdf), QByteArray("old"));
        QCOMPARE(entries(dir.path()).filter("list.pdf"), QStringList{"list.pdf"});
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

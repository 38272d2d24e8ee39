// The printed lists. Every page begins with a heading line at y 54 and the
// page number at x 500; the words stand at x 50 and their meanings in a
// column to their right. A page holds a fixed number of lines (the heading
// block counts as several), and it also ends early when the next line would
// run past the bottom of the printable area.
#include "reports/pagelayout.h"
#include "app/enginemessage.h"
#include "app/globals.h"
#include "platform/printing.h"

#include <QLocale>
#include <QRegularExpression>
#include <QSqlQuery>
#include <algorithm>

namespace reports {

namespace {

// The x position of the heading line, the heading block and the words.
constexpr qreal kLeft = 50;
// The y position where every page's first line is drawn; heading and newPage reset y to it.
constexpr qreal kTop = 54;
constexpr qreal kPageNumberX = 500;
// Extra vertical gap added after each meaning line, on top of its wrapped height.
constexpr qreal kBelowMeaning = 4;
// The line count a continuation page starts from: its date and time line plus the blank line below
// it, matching the 2 * m_height advance in newPage.
constexpr qint64 kLinesAfterContinuation = 2;

// Separates the lines that criteriaBlock builds.
const QString kCR = QStringLiteral("\r");

// One run of a list over its pages.
class Pages {
public:
    // The line height is measured once, in the meaning font at the print size, and truncated to a
    // whole number. Every later advance uses this value.
    Pages(platform::PageCanvas &canvas, const PrintSettings &settings, const Layout &layout)
        : m_canvas(canvas), m_settings(settings), m_layout(layout)
    {
        m_canvas.setTextFont(settings.meaningFont);
        m_canvas.setTextSize(qreal(settings.size));
        m_canvas.setTextColor(Qt::black);
        m_height = qint64(m_canvas.textHeight());
    }

    qint64 lineHeight() const { return m_height; }
    // Public so that the draw functions can step down between the heading lines before entries
    // start.
    qreal y = kTop;

    // The first page's heading line and page number.
    void heading(const QString &text)
    {
        y = kTop;
        m_canvas.drawText(text, kLeft, y, 0);
        drawPageNumber();
    }

    // A text of the heading block at the left, without wrapping.
    void block(const QString &text) { m_canvas.drawText(text, kLeft, y, 0); }

    // The heading block is done: entries start here with this line count.
    void startEntries(qint64 lineCount)
    {
        // The page count begins at the lines the heading block used (7 for the error list).
        // m_entriesTop marks where the first entry stands, for makeRoom.
        m_count = lineCount;
        m_entriesTop = y;
    }

    void entry(const Entry &entry)
    {
        // Each meaning line is placed separately. Only the first carries the word, so one entry
        // can cross a page break between its meaning lines.
        const QStringList lines = meaningLines(entry.meaning);
        const QString word = printedWord(entry.word);
        for (qsizetype i = 0; i < lines.size(); ++i) {
            // Sizes are measured in the meaning font, which the word's line
            // shares in size.
            m_canvas.setTextFont(m_settings.meaningFont);
            const int taken = m_canvas.lineCount(lines[i], m_layout.wrapWidth);
            // The first line needs room for whichever is taller: the wrapped meaning or the word.
            const int needed = i == 0 ? std::max(taken, m_canvas.lineCount(word, 0)) : taken;
            makeRoom(needed);
            if (i == 0) {
                m_canvas.setTextFont(m_settings.wordFont);
                m_canvas.drawText(word, kLeft, y, 0);
                m_canvas.setTextFont(m_settings.meaningFont);
            }
            m_canvas.drawText(lines[i], m_layout.meaningX, y, m_layout.wrapWidth);
            // A meaning line that wrapped takes the room of all its lines,
            // but counts as one line of the page.
            y += taken * m_height + kBelowMeaning;
            // Worked example for a word list not at size 10 (limit 44): the count starts at 8, and
            // the break follows the line drawn at count 44. That gives 37 lines on page 1, and 43
            // on each later page, which starts at 2.
            if (m_count >= m_layout.linesPerPage)
                newPage();
            else
                ++m_count;
        }
    }

    // Ends the last page through the canvas.
    void finalPage() { m_canvas.nextPage(); }

private:
    // A new page when lines of this many heights would run past the bottom
    // of the printable area, unless nothing stands on this page yet.
    void makeRoom(int lines)
    {
        // The y > m_entriesTop test means the first line on a page is always drawn, even when it
        // is taller than the room left. Without it, such a line would start new pages without end.
        if (y > m_entriesTop && y + lines * m_height > m_canvas.pageHeight())
            newPage();
    }

    // A continuation page shows the print date and time instead of the heading, keeps the page
    // number at the right and restarts the count at kLinesAfterContinuation.
    void newPage()
    {
        m_canvas.nextPage();
        ++m_page;
        y = kTop;
        m_canvas.drawText(QStringLiteral("(") + m_settings.date + QStringLiteral("; ")
                              + m_settings.time + QStringLiteral(")"),
                          kLeft, y, 0);
        drawPageNumber();
        y += 2 * m_height;
        m_count = kLinesAfterContinuation;
        m_entriesTop = y;
    }

    void drawPageNumber()
    {
        // Drawn on the same y as the line it shares, at the fixed x of 500.
        m_canvas.drawText(QStringLiteral("Page ") + QString::number(m_page), kPageNumberX, y, 0);
    }

    platform::PageCanvas &m_canvas;
    const PrintSettings &m_settings;
    // The layout is copied, while the canvas and settings are only referenced; a Pages must not
    // outlive either of them.
    const Layout m_layout;
    qint64 m_height = 0;
    qint64 m_page = 1;
    qint64 m_count = 0;
    qreal m_entriesTop = kTop;
};

} // namespace

// Lists the chosen word types in a fixed order, joined with commas. With none chosen the result is
// empty and criteriaBlock leaves the Word types line out.
QString typeList(const savedcriteria::Criteria &c)
{
    const std::pair<bool, const char *> types[] = {
        {c.noun, "Nouns"},  {c.adj, "Adjectives"}, {c.verb, "Verbs"},         {c.prep, "Prepositions"},
        {c.other, "Other"}, {c.stem, "Stems"},     {c.gram, "Grammar forms"}};
    QStringList names;
    for (const auto &[on, name] : types)
        if (on)
            names << QLatin1String(name);
    return names.join(QStringLiteral(", "));
}

QString criteriaBlock(const QString &difficultyOpening, const savedcriteria::Criteria &c)
{
    // For example, lowDiff 1 and highDiff 5 after the opening "Difficulty from " gives "Difficulty
    // from 1 through 5", followed by the chapter and frequency lines.
    QString block = difficultyOpening + QString::number(c.lowDiff) + QStringLiteral(" through ")
                    + QString::number(c.highDiff) + kCR + QStringLiteral("Chapter from ")
                    + QString::number(c.lowChpt) + QStringLiteral(" through ")
                    + QString::number(c.highChpt) + kCR + QStringLiteral("Frequency from ")
                    + QString::number(c.lowFreq) + QStringLiteral(" through ")
                    + QString::number(c.highFreq);
    const QString types = typeList(c);
    if (!types.isEmpty())
        block += kCR + QStringLiteral("Word types: ") + types;
    return block;
}

QStringList meaningLines(const QString &meaning)
{
    // Splits on "<br />" in any case. The first part is always kept, even when empty, so every
    // entry yields at least one line and its word is printed. Later empty parts are dropped, so
    // "a<br /><BR />b" gives "a" and "b".
    static const QRegularExpression mark(QStringLiteral("<br />"),
                                         QRegularExpression::CaseInsensitiveOption);
    const QStringList parts = meaning.split(mark);
    QStringList lines{parts.first()};
    for (qsizetype i = 1; i < parts.size(); ++i)
        if (!parts[i].isEmpty())
            lines << parts[i];
    return lines;
}

QString printedWord(const QString &word)
{
    // A leading space is dropped and at most 100 characters after it are kept. A word without one
    // is returned whole.
    if (word.startsWith(QLatin1Char(' ')))
        return word.mid(1, 100);
    return word;
}

Layout errorListLayout(qint64 printSize)
{
    // Print size 10 takes the first layout; every other size takes the second.
    return printSize == 10 ? Layout{170, 380, 55} : Layout{200, 350, 47};
}

Layout wordListLayout(qint64 printSize)
{
    return printSize == 10 ? Layout{170, 380, 52} : Layout{200, 350, 44};
}

PrintSettings sessionPrintSettings(const QDateTime &moment)
{
    // Date and time use the system locale's short format. The word font is the display foreign
    // font, while the meaning font and size are the print settings.
    const QLocale locale = QLocale::system();
    PrintSettings s;
    s.wordFont = globals::pFontOfForeign;
    s.meaningFont = globals::pPrintFontOfMeaning;
    s.size = globals::intPrintSizeOfMeaning;
    s.date = locale.toString(moment.date(), QLocale::ShortFormat);
    s.time = locale.toString(moment.time(), QLocale::ShortFormat);
    s.criteria = savedcriteria::sessionCriteria();
    return s;
}

ErrorList sessionErrorList()
{
    using namespace globals;
    ErrorList list;
    list.totalWords = intNumberOfWords + 1;
    list.checked = intSessionTotal;
    list.errors = intSessionErrors;
    // The count is clamped to the array's size and to zero, so a negative count or one larger than
    // arrErrors reads no row past the array.
    const qint64 rows = std::clamp<qint64>(intSessionErrors, 0, arrErrors.size());
    for (qint64 i = 0; i < rows; ++i)
        list.misses.append({arrErrors[i].value(1), arrErrors[i].value(2)});
    return list;
}

void drawErrorList(platform::PageCanvas &canvas, const PrintSettings &settings,
                   const ErrorList &list)
{
    // The heading block is the heading line, two lines down, the totals, two lines down, the
    // criteria block and six lines down. That block counts as 7 lines of the first page.
    Pages pages(canvas, settings, errorListLayout(settings.size));
    const qint64 h = pages.lineHeight();
    pages.heading(QStringLiteral("Vocabulary error list, printed on ") + settings.date
                  + QStringLiteral("  (") + settings.time + QStringLiteral(")"));
    pages.y += 2 * h;
    pages.block(QStringLiteral("Total words: ") + QString::number(list.totalWords)
                + QStringLiteral(". Number of words checked: ") + QString::number(list.checked)
                + QStringLiteral(". Number of errors: ") + QString::number(list.errors)
                + QStringLiteral("."));
    pages.y += 2 * h;
    pages.block(criteriaBlock(QStringLiteral("Words missed from the range of a difficulty from "),
                              settings.criteria));
    pages.y += 6 * h;
    pages.startEntries(7);
    for (const Entry &miss : list.misses)
        pages.entry(miss);
    pages.finalPage();
}

bool drawWordList(platform::PageCanvas &canvas, const PrintSettings &settings, QSqlDatabase db,
                  const QList<qint64> &sequences, QString *dbError)
{
    // The word list has no totals line; its heading block counts as 8 lines, and its heading
    // carries the number of requested sequences.
    Pages pages(canvas, settings, wordListLayout(settings.size));
    const qint64 h = pages.lineHeight();
    pages.heading(QStringLiteral("Vocabulary list, printed on ") + settings.date
                  + QStringLiteral("  (") + settings.time + QStringLiteral("; ")
                  + QString::number(sequences.size()) + QStringLiteral(" words)"));
    pages.y += 2 * h;
    pages.block(criteriaBlock(QStringLiteral("Difficulty from "), settings.criteria));
    pages.y += 7 * h;
    pages.startEntries(8);

    QSqlQuery query(db);
    // Forward-only, because each row is read once; one prepared statement is bound again for each
    // sequence.
    query.setForwardOnly(true);
    // Fills dbError only when the caller passed one, and always returns false so that a failure
    // ends the drawing at once.
    const auto failed = [&] {
        if (dbError)
            *dbError = app::engineMessage(query.lastError());
        return false;
    };
    if (!query.prepare(
            QStringLiteral("select dbWord,dbMeaning from flash where dbSequence = ?")))
        return failed();
    for (const qint64 sequence : sequences) {
        query.bindValue(0, sequence);
        if (!query.exec())
            return failed();
        // A sequence with no matching row is skipped and the list continues; only a query error
        // stops it. finish() releases the result before the entry is drawn.
        if (query.next()) {
            const Entry entry{query.value(0).toString(), query.value(1).toString()};
            query.finish();
            pages.entry(entry);
        } else if (query.lastError().isValid()) {
            return failed();
        }
    }
    pages.finalPage();
    return true;
}

} // namespace reports

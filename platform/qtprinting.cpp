// The Qt implementation of printing: QPageSetupDialog and QPrintDialog, and a
// page canvas that draws with QPainter on the chosen QPrinter.
#include "platform/printing.h"
#include "platform/seams.h"
#include "platform/textlines.h"

#include <QDir>
#include <QFont>
#include <QFontMetricsF>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextLayout>
#include <cmath>

namespace platform {

namespace {

// The canvas works in points; the painter in the printer's device pixels. The
// font keeps its size in points, which the printer's resolution turns into
// device pixels, so only positions and widths are scaled here. (QPainter
// draws a lone CR as a blank, so the canvas breaks the lines itself.)
// A new page is begun only when something is drawn on it: the page that a
// print's last page advance opens stays empty and is not sent as a blank
// sheet.
class QtPageCanvas : public PageCanvas {
public:
    explicit QtPageCanvas(std::unique_ptr<QPrinter> printer) : m_printer(std::move(printer))
    {
        m_scale = m_printer->resolution() / 72.0;
        m_font.setPointSizeF(12);
        if (!m_painter.begin(m_printer.get()))
            fail();
        else
            m_painter.setPen(Qt::black);
    }

    ~QtPageCanvas() override
    {
        if (m_painter.isActive())
            m_painter.end();
    }

    void setTextFont(const QString &family) override { m_font.setFamily(family); }
    void setTextSize(qreal points) override
    {
        if (points > 0)
            m_font.setPointSizeF(points);
    }
    void setTextColor(const QColor &colour) override
    {
        if (m_painter.isActive())
            m_painter.setPen(colour);
    }

    qreal textHeight() override { return lineStep() / m_scale; }

    qreal stringWidth(const QString &text) override
    {
        qreal widest = 0;
        const QFontMetricsF fm = metrics();
        for (const QString &line : canvasLines(text))
            widest = std::max(widest, fm.horizontalAdvance(line));
        return widest / m_scale;
    }

    int lineCount(const QString &text, qreal wrapWidth) override
    {
        int count = 0;
        for (const LaidOut &line : laidOut(text, wrapWidth))
            count += line.lines;
        return count;
    }

    void drawText(const QString &text, qreal x, qreal y, qreal wrapWidth) override
    {
        if (!m_painter.isActive())
            return;
        if (m_pageWaiting) {
            m_pageWaiting = false;
            if (!m_printer->newPage()) {
                fail();
                return;
            }
        }
        m_painter.setFont(m_font);
        const qreal step = lineStep();
        qreal top = y * m_scale;
        // Lines that would stand below the printable area are not on the
        // sheet: they are left out instead of drawn and cut away.
        const QRectF sheet(QPointF(0, 0), m_printer->pageRect(QPrinter::DevicePixel).size());
        for (const LaidOut &line : laidOut(text, wrapWidth)) {
            if (top < sheet.bottom())
                line.layout->draw(&m_painter, QPointF(x * m_scale, top), {}, sheet);
            top += line.lines * step;
        }
    }

    qreal pageHeight() override { return m_printer->pageRect(QPrinter::Point).height(); }

    void nextPage() override
    {
        if (m_pageWaiting && m_painter.isActive() && !m_printer->newPage())
            fail();
        m_pageWaiting = true;
    }

    bool finish(QString *error) override
    {
        if (m_painter.isActive() && !m_painter.end())
            fail();
        if (!m_failure.isEmpty() && error)
            *error = m_failure;
        return m_failure.isEmpty();
    }

private:
    QFontMetricsF metrics() const { return QFontMetricsF(m_font, m_printer.get()); }
    // The distance from one line to the next: the font's height rounded up to
    // whole points, so that a list that advances by whole text heights, one
    // per line, moves exactly as far as the lines drawn (a wrapped meaning
    // never reaches into the entry below it).
    qreal lineStep() const { return std::ceil(metrics().height() / m_scale) * m_scale; }

    // One line of a text laid out, and how many lines it took.
    struct LaidOut {
        std::shared_ptr<QTextLayout> layout;
        int lines = 1;
    };

    // The lines of a text laid out in the current font. A list measures an
    // entry's text and then draws the same text: the last text's layout is
    // kept for that, so that a long meaning is laid out once.
    const QList<LaidOut> &laidOut(const QString &text, qreal wrapWidth)
    {
        if (m_laidOutText == text && m_laidOutFont == m_font && m_laidOutWidth == wrapWidth)
            return m_laidOut;
        m_laidOut.clear();
        for (const QString &line : canvasLines(text)) {
            auto layout = std::make_shared<QTextLayout>(line, m_font, m_printer.get());
            const int lines = layOut(*layout, wrapWidth);
            m_laidOut.append({layout, lines});
        }
        m_laidOutText = text;
        m_laidOutFont = m_font;
        m_laidOutWidth = wrapWidth;
        return m_laidOut;
    }
    QList<LaidOut> m_laidOut;
    QString m_laidOutText;
    QFont m_laidOutFont;
    qreal m_laidOutWidth = -1;

    // Lays out one line of text, its lines one text height apart; returns how
    // many lines it took.
    int layOut(QTextLayout &layout, qreal wrapWidth) const
    {
        const qreal step = lineStep();
        int lines = 0;
        const auto place = [&lines, step](QTextLine &line) {
            line.setPosition(QPointF(0, lines * step));
            ++lines;
            return true;
        };
        if (wrapWidth > 0) {
            // Broken between words, or anywhere inside a word wider than the
            // column, in time that grows with the text also for a very long
            // word.
            platform::layOutLines(layout, wrapWidth * m_scale, place);
        } else {
            QTextOption option;
            option.setWrapMode(QTextOption::NoWrap);
            layout.setTextOption(option);
            layout.beginLayout();
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                line.setLineWidth(1e9);
                place(line);
            }
            layout.endLayout();
        }
        return std::max(lines, 1);
    }

    void fail()
    {
        if (!m_failure.isEmpty())
            return;
        if (m_printer->outputFormat() == QPrinter::PdfFormat)
            m_failure = QStringLiteral("The file %1 could not be written.")
                            .arg(QDir::toNativeSeparators(m_printer->outputFileName()));
        else
            m_failure = QStringLiteral("The printer %1 reported an error.")
                            .arg(m_printer->printerName());
    }

    std::unique_ptr<QPrinter> m_printer;
    QPainter m_painter;
    QFont m_font;
    qreal m_scale = 1;
    bool m_pageWaiting = false; // a next page asked for, begun at the next text drawn
    QString m_failure;
};

class QtPrinting : public Printing {
public:
    std::optional<PageSetup> pageSetupDialog() override
    {
        QPrinter printer(QPrinter::HighResolution);
        QPageSetupDialog dialog(&printer, nullptr);
        if (dialog.exec() != QDialog::Accepted)
            return std::nullopt;
        return PageSetup{printer.pageLayout()};
    }

    std::unique_ptr<PageCanvas> printerDialog(const PageSetup *setup) override
    {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        if (setup)
            printer->setPageLayout(setup->layout);
        QPrintDialog dialog(printer.get(), nullptr);
        // Every page is printed: the dialog offers no page range.
        dialog.setOptions(dialog.options() & ~QAbstractPrintDialog::PrintPageRange
                          & ~QAbstractPrintDialog::PrintCurrentPage
                          & ~QAbstractPrintDialog::PrintSelection);
        if (dialog.exec() != QDialog::Accepted)
            return nullptr;
        return std::make_unique<QtPageCanvas>(std::move(printer));
    }
};

Printing *g_installed = nullptr;

} // namespace

QStringList canvasLines(const QString &text)
{
    return displayText(text).split(QLatin1Char('\n'));
}

Printing &printing()
{
    static QtPrinting qtPrinting;
    return g_installed ? *g_installed : qtPrinting;
}

void install(Printing *seam) { g_installed = seam; }

std::unique_ptr<PageCanvas> pdfCanvas(const QString &path, const PageSetup *setup)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(path);
    if (setup)
        printer->setPageLayout(setup->layout);
    return std::make_unique<QtPageCanvas>(std::move(printer));
}

} // namespace platform

// The Qt implementation of printing: QPageSetupDialog and QPrintDialog, and a
// page canvas that draws with QPainter on the chosen QPrinter.
#include "platform/printing.h"
#include "platform/seams.h"
#include "platform/stagedfile.h"
#include "platform/textlines.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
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

// A PDF file is drawn into a temporary file beside the chosen one and takes
// its place only once the job has ended and the file is found complete: a
// print that fails or is killed leaves the old file as it was. After a write
// that fails (a full disk) Qt's PDF writer may refuse later pages, but
// QPainter::end() still succeeds and the printer's state shows no error, so
// the finished file itself is checked.
class PdfFileOutput {
public:
    // The file that is replaced: links resolved, so that a link keeps
    // pointing at the list.
    const QString &target() const { return m_target; }
    const QString &temporary() const { return m_file.temporaryPath(); }

    // Makes the temporary file for the chosen path; false with the reason
    // when there is none. Only a regular file is replaced: a device, a pipe
    // or a folder of that name is refused, never renamed over.
    bool prepare(const QString &chosen, QString *reason)
    {
        const QFileInfo target(finalTarget(QFileInfo(chosen).absoluteFilePath()));
        m_target = target.filePath();
        if (target.exists() && !target.isFile()) {
            *reason = target.isDir() ? QStringLiteral("it is a folder")
                                     : QStringLiteral("it is not a regular file");
            return false;
        }
        // The program's own name, beside the target on the same disk, so the
        // finished file is put in place by one rename.
        return m_file.create(target.filePath(),
                             temporaryName(target.fileName(), QStringLiteral(".lexorunda-print-")),
                             reason);
    }

    // Checks the written temporary file and puts it in the target's place;
    // false with the reason (the temporary is then removed).
    bool commit(QString *reason)
    {
        if (!isComplete(reason)) {
            discard();
            return false;
        }
        return m_file.place(reason);
    }

    // The system's reason why the temporary could not be written whole: the
    // writer hid it, so a little more is written to learn it.
    QString writeFailure() const
    {
        QFile file(temporary());
        if (file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
            const QByteArray block(4096, ' ');
            for (int written = 0; written < 256; ++written)
                if (file.write(block) != block.size())
                    break;
            if (file.error() != QFileDevice::NoError && !file.errorString().isEmpty())
                return file.errorString();
        }
        return QStringLiteral("the file was not written whole");
    }

    void discard() { m_file.discard(); }

private:
    // A complete file ends with "%%EOF" after "startxref" and the position
    // of its cross-reference table, and that position holds "xref": a write
    // lost anywhere before the end moves the table or cuts the end off.
    bool isComplete(QString *reason)
    {
        QFile file(temporary());
        if (!file.open(QIODevice::ReadOnly)) {
            *reason = file.errorString();
            return false;
        }
        const qint64 size = file.size();
        const qint64 tailStart = std::max<qint64>(0, size - 64);
        QByteArray tail;
        if (file.seek(tailStart))
            tail = file.read(size - tailStart);
        const QByteArray mark = QByteArrayLiteral("startxref");
        const qsizetype at = tail.lastIndexOf(mark);
        bool ok = false;
        if (at >= 0 && tail.trimmed().endsWith(QByteArrayLiteral("%%EOF"))) {
            const QByteArray number = tail.mid(at + mark.size());
            const qint64 position = number.left(number.indexOf("%%EOF")).trimmed().toLongLong(&ok);
            ok = ok && position >= 0 && position < size && file.seek(position)
                 && file.read(4) == QByteArrayLiteral("xref");
        }
        if (!ok)
            *reason = writeFailure();
        return ok;
    }

    QString m_target;
    StagedFile m_file;
};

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
        if (m_printer->outputFormat() == QPrinter::PdfFormat
            && !m_printer->outputFileName().isEmpty()) {
            m_output = std::make_unique<PdfFileOutput>();
            QString reason;
            if (!m_output->prepare(m_printer->outputFileName(), &reason)) {
                fail(reason);
                return;
            }
            m_printer->setOutputFileName(m_output->temporary());
        }
        if (!m_painter.begin(m_printer.get()))
            fail();
        else
            m_painter.setPen(Qt::black);
    }

    ~QtPageCanvas() override
    {
        if (m_painter.isActive())
            m_painter.end();
        // A job that was not finished leaves no file (the temporary goes).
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
        if (m_output) {
            // The file takes the old one's place only when Qt reported no
            // error and the file is complete. Qt gives no reason for a
            // failed page (a full disk): the file is asked for it.
            if (!m_output->temporary().isEmpty()) {
                QString reason;
                if (!m_failure.isEmpty() || m_printer->printerState() == QPrinter::Error) {
                    m_failure.clear();
                    fail(m_output->writeFailure());
                    m_output->discard();
                } else if (!m_output->commit(&reason)) {
                    fail(reason);
                }
            }
            m_output.reset();
        }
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

    // Records the first failure; reason is the system's words, when known.
    void fail(const QString &reason = QString())
    {
        if (!m_failure.isEmpty())
            return;
        if (m_printer->outputFormat() == QPrinter::PdfFormat)
            m_failure = QStringLiteral("The file %1 could not be written%2.")
                            .arg(QDir::toNativeSeparators(m_output ? m_output->target()
                                                                   : m_printer->outputFileName()),
                                 reason.isEmpty() ? QString() : QStringLiteral(": ") + reason);
        else
            m_failure = QStringLiteral("The printer %1 reported an error.")
                            .arg(m_printer->printerName());
    }

    std::unique_ptr<QPrinter> m_printer;
    // The temporary file of a PDF file until the job ends.
    std::unique_ptr<PdfFileOutput> m_output;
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

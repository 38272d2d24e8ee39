/*
 * Test doubles for printing. RecordingCanvas logs each call as a short string in a shared
 * Recording and keeps each drawn text with its font, size, colour and page. Widths and line counts
 * come from fixed per-character Metrics, not from a real font. ScriptedPrinting passes itself to
 * install while it lives, answers the dialogs from queues, and makes one recording canvas per
 * printer job.
 */
#include "platform/doubles/printing.h"

#include <cmath>

namespace platform {

// Pages are numbered as nextPage counted them on the canvas.
QStringList Recording::textsOn(int page) const
{
    QStringList texts;
    for (const DrawCall &draw : draws)
        if (draw.page == page)
            texts << draw.text;
    return texts;
}

// Returns the first match, pointing into draws, so later draws may move it.
const DrawCall *Recording::find(const QString &text) const
{
    for (const DrawCall &draw : draws)
        if (draw.text == text)
            return &draw;
    return nullptr;
}

RecordingCanvas::RecordingCanvas(std::shared_ptr<Recording> recording, Metrics metrics)
    : m_recording(std::move(recording)), m_metrics(metrics)
{
}

void RecordingCanvas::setTextFont(const QString &family)
{
    m_font = family;
    m_recording->calls << QStringLiteral("font ") + family;
}

void RecordingCanvas::setTextSize(qreal points)
{
    m_size = points;
    m_recording->calls << QStringLiteral("size ") + QString::number(points);
}

void RecordingCanvas::setTextColor(const QColor &colour)
{
    m_colour = colour;
    m_recording->calls << QStringLiteral("colour ") + colour.name();
}

qreal RecordingCanvas::textHeight()
{
    m_recording->calls << QStringLiteral("height");
    return m_metrics.lineHeight;
}

// Longest line times charWidth: lines of 2 and 3 units at charWidth 7 give 21.
qreal RecordingCanvas::stringWidth(const QString &text)
{
    m_recording->calls << QStringLiteral("width");
    qsizetype widest = 0;
    for (const QString &line : canvasLines(text))
        widest = std::max(widest, line.size());
    return qreal(widest) * m_metrics.charWidth;
}

// Each line takes ceil(width / wrapWidth) rows and at least one; a wrapWidth of zero or less means
// no wrapping. For 10 units at charWidth 6 with wrapWidth 25, that is ceil(2.4) = 3.
int RecordingCanvas::lineCount(const QString &text, qreal wrapWidth)
{
    int count = 0;
    for (const QString &line : canvasLines(text)) {
        const qreal width = qreal(line.size()) * m_metrics.charWidth;
        count += wrapWidth > 0 ? std::max(1, int(std::ceil(width / wrapWidth))) : 1;
    }
    return count;
}

void RecordingCanvas::drawText(const QString &text, qreal x, qreal y, qreal wrapWidth)
{
    m_recording->calls << QStringLiteral("draw");
    // Keeps the font, size, colour and page in force when the text is drawn.
    m_recording->draws.append({text, x, y, wrapWidth, m_font, m_size, m_colour, m_page});
}

qreal RecordingCanvas::pageHeight() { return m_metrics.pageHeight; }

void RecordingCanvas::nextPage()
{
    m_recording->calls << QStringLiteral("next page");
    ++m_recording->nextPages;
    ++m_page;
}

bool RecordingCanvas::finish(QString *error)
{
    m_recording->calls << QStringLiteral("finish");
    m_recording->finished = true;
    // Any failure text set before finish makes it fail, after marking the recording finished.
    if (!failure.isEmpty() && error)
        *error = failure;
    return failure.isEmpty();
}

ScriptedPrinting::ScriptedPrinting() { install(this); }

ScriptedPrinting::~ScriptedPrinting() { install(static_cast<Printing *>(nullptr)); }

std::optional<PageSetup> ScriptedPrinting::pageSetupDialog()
{
    dialogs << QStringLiteral("page setup");
    // With no queued answer the dialog is accepted; each queued answer is used once, in order.
    if (!pageSetupAnswers.isEmpty() && !pageSetupAnswers.dequeue())
        return std::nullopt;
    return PageSetup{};
}

std::unique_ptr<PageCanvas> ScriptedPrinting::printerDialog(const PageSetup *setup)
{
    dialogs << (setup ? QStringLiteral("printer+setup") : QStringLiteral("printer"));
    if (!printerAnswers.isEmpty() && !printerAnswers.dequeue())
        return nullptr;
    if (makeCanvas)
        return makeCanvas();
    auto recording = std::make_shared<Recording>();
    jobs << recording;
    auto canvas = std::make_unique<RecordingCanvas>(recording, metrics);
    canvas->failure = failure;
    return canvas;
}

} // namespace platform

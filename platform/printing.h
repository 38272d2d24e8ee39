#pragma once
// Printing: the page set-up and printer dialogs, and the page canvas that a
// printed list draws on. Positions and sizes on a canvas are in points (1/72
// inch) from the top-left corner of the printable area; y names the top of a
// drawn line. Tests install a scripted stand-in (platform/doubles/printing.h)
// whose canvas records every call.
#include <QColor>
#include <QPageLayout>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

namespace platform {

class PageCanvas {
public:
    virtual ~PageCanvas() = default;
    virtual void setTextFont(const QString &family) = 0;
    virtual void setTextSize(qreal points) = 0;
    virtual void setTextColor(const QColor &colour) = 0;
    // The height of one line of the current font and size.
    virtual qreal textHeight() = 0;
    virtual qreal stringWidth(const QString &text) = 0;
    // How many lines drawText() lays the text out on: every CR (or CR LF, or
    // LF) starts a new line, and with a wrap width above 0 a line wider than
    // it goes on below, broken between words where it can.
    virtual int lineCount(const QString &text, qreal wrapWidth) = 0;
    // Draws the text with its first line's top at y; its lines follow one
    // text height apart. A wrap width of 0 draws every line whole.
    virtual void drawText(const QString &text, qreal x, qreal y, qreal wrapWidth) = 0;
    // The height of the printable area.
    virtual qreal pageHeight() = 0;
    // Ends the current page and starts a new, empty one. A page on which
    // nothing is drawn before the job ends is not printed.
    virtual void nextPage() = 0;
    // Ends the print job. False, with the reason, when the job failed at any
    // point (the file could not be written, the printer refused a page).
    virtual bool finish(QString *error) = 0;
};

// The page set-up that the user confirmed in the page set-up dialog.
struct PageSetup {
    QPageLayout layout;
};

class Printing {
public:
    virtual ~Printing() = default;
    // The page set-up dialog on a new page set-up; nothing when cancelled.
    virtual std::optional<PageSetup> pageSetupDialog() = 0;
    // The printer dialog, on the given page set-up or none, without a parent
    // window: the canvas of the chosen printer, or null when cancelled. The
    // page range chosen there is not offered: every page is printed.
    virtual std::unique_ptr<PageCanvas> printerDialog(const PageSetup *setup) = 0;
};

Printing &printing();
// Installing nullptr puts the Qt implementation back.
void install(Printing *seam);

// The lines of a text as a canvas draws them: CR LF, CR and LF each end one.
QStringList canvasLines(const QString &text);

// A canvas that writes a PDF file: what the printer dialog gives for a file
// printer, without the dialog (for the benchmark and tests).
std::unique_ptr<PageCanvas> pdfCanvas(const QString &path, const PageSetup *setup = nullptr);

} // namespace platform

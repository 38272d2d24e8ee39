#pragma once
// Scripted printing for tests and the benchmark: the dialogs answer from a
// queue, and the printer dialog hands out a canvas that records every call
// instead of drawing. Creating a ScriptedPrinting installs it; destroying it
// puts the Qt implementation back.
#include "platform/printing.h"

#include <QList>
#include <QQueue>
#include <QStringList>
#include <functional>

namespace platform {

// What a recording canvas was asked to do, in order.
struct DrawCall {
    QString text;
    qreal x = 0, y = 0, wrap = 0;
    QString font;
    qreal size = 0;
    QColor colour;
    int page = 1; // 1 for the first page
};

struct Recording {
    QList<DrawCall> draws;
    QStringList calls;   // every call by name ("font Verdana", "size 12", "draw", "next page", ...)
    int nextPages = 0;   // how many times nextPage() was called
    bool finished = false;

    // The texts drawn on one page, in order.
    QStringList textsOn(int page) const;
    // The first draw of a text, or null.
    const DrawCall *find(const QString &text) const;
};

// A canvas whose sizes are simple and known: every character is charWidth
// wide, a line is lineHeight high, and a line wider than the wrap width
// breaks anywhere (so ceil(width / wrap) lines).
class RecordingCanvas : public PageCanvas {
public:
    struct Metrics {
        qreal lineHeight = 11.5;
        qreal charWidth = 6;
        qreal pageHeight = 1e6;
    };
    RecordingCanvas(std::shared_ptr<Recording> recording, Metrics metrics);

    void setTextFont(const QString &family) override;
    void setTextSize(qreal points) override;
    void setTextColor(const QColor &colour) override;
    qreal textHeight() override;
    qreal stringWidth(const QString &text) override;
    int lineCount(const QString &text, qreal wrapWidth) override;
    void drawText(const QString &text, qreal x, qreal y, qreal wrapWidth) override;
    qreal pageHeight() override;
    void nextPage() override;
    bool finish(QString *error) override;

    // When set, finish() reports this failure.
    QString failure;

private:
    std::shared_ptr<Recording> m_recording;
    Metrics m_metrics;
    QString m_font;
    qreal m_size = 0;
    QColor m_colour;
    int m_page = 1;
};

class ScriptedPrinting : public Printing {
public:
    ScriptedPrinting();
    ~ScriptedPrinting() override;
    ScriptedPrinting(const ScriptedPrinting &) = delete;
    ScriptedPrinting &operator=(const ScriptedPrinting &) = delete;

    // The answers of the two dialogs: false is a cancel; an empty queue
    // confirms.
    QQueue<bool> pageSetupAnswers;
    QQueue<bool> printerAnswers;
    // The canvas the printer dialog hands out; when unset, a recording canvas
    // with these metrics, whose recording is appended to jobs.
    std::function<std::unique_ptr<PageCanvas>()> makeCanvas;
    RecordingCanvas::Metrics metrics;
    QString failure; // given to every recording canvas

    QList<std::shared_ptr<Recording>> jobs;
    QStringList dialogs; // "page setup" and "printer" (with "+setup" when given one), in order

    std::optional<PageSetup> pageSetupDialog() override;
    std::unique_ptr<PageCanvas> printerDialog(const PageSetup *setup) override;
};

} // namespace platform

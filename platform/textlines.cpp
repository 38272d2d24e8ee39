#include "platform/textlines.h"

#include <QTextBoundaryFinder>
#include <QTextLayout>

#include <optional>

namespace platform {

namespace {

// The places where a word can end: before every blank, and at every line
// break opportunity. These are all the places where Qt ends a word when it
// breaks at word boundaries, and a few more (before a non-breaking space,
// between Korean syllables), which only cost time, never a wrong line. The
// line break opportunities are looked for only where no blank is near.
class WordEnds {
public:
    explicit WordEnds(const QString &text) : m_text(text) {}

    // The first blank after position `from`, or the text's length. Positions
    // must be asked for in order, here and in after().
    qsizetype blankAfter(qsizetype from)
    {
        if (m_blank <= from) {
            m_blank = from + 1;
            while (m_blank < m_text.size() && !m_text[m_blank].isSpace())
                ++m_blank;
        }
        return std::min(m_blank, m_text.size());
    }

    // The first place after position `from` where a word can end; the text's
    // length when there is none.
    qsizetype after(qsizetype from)
    {
        if (!m_finder) {
            m_finder.emplace(QTextBoundaryFinder::Line, m_text);
            m_finder->setPosition(from);
            m_boundary = m_finder->toNextBoundary();
        }
        while (m_boundary >= 0 && m_boundary <= from)
            m_boundary = m_finder->toNextBoundary();
        const qsizetype boundary = m_boundary >= 0 ? m_boundary : m_text.size();
        return std::min(boundary, blankAfter(from));
    }

private:
    const QString &m_text;
    std::optional<QTextBoundaryFinder> m_finder;
    qsizetype m_boundary = -1;
    qsizetype m_blank = 0;
};

} // namespace

bool hasLongRun(const QString &text)
{
    if (text.size() < kLongRun)
        return false;
    WordEnds ends(text);
    qsizetype from = 0;
    while (from < text.size()) {
        // A run ends at the next blank at the latest.
        qsizetype end = ends.blankAfter(from);
        if (end - from >= kLongRun) {
            end = ends.after(from);
            if (end - from >= kLongRun)
                return true;
        }
        from = end;
    }
    return false;
}

int layOutLines(QTextLayout &layout, qreal width, const std::function<bool(QTextLine &line)> &placed)
{
    // A line whose first word ends this close is laid out by Qt directly:
    // reading to the word's end costs little.
    constexpr qsizetype kNear = 256;
    const QString text = layout.text();
    QTextOption byWords = layout.textOption();
    byWords.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QTextOption anywhere = byWords;
    anywhere.setWrapMode(QTextOption::WrapAnywhere);
    WordEnds ends(text);

    int lines = 0;
    layout.setTextOption(byWords);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        const qsizetype from = line.textStart();
        qsizetype wordEnd = ends.blankAfter(from);
        if (wordEnd - from > kNear)
            wordEnd = ends.after(from);
        if (wordEnd - from > kNear) {
            // Far to the word's end: fill the line anywhere first. When the
            // word goes on past the filled line, the word does not fit, and
            // Qt would break it anywhere too; otherwise let Qt break the line.
            layout.setTextOption(anywhere);
            line.setLineWidth(width);
            layout.setTextOption(byWords);
            if (wordEnd <= from + line.textLength())
                line.setLineWidth(width);
        } else {
            line.setLineWidth(width);
        }
        ++lines;
        if (!placed(line))
            break;
    }
    layout.endLayout();
    return lines;
}

} // namespace platform

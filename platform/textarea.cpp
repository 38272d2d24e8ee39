/*
 * A QPlainTextEdit that remembers the text it was given (m_stored), the document's raw text after
 * showing it (m_shownRaw) and the stored text's line break. text() compares the document with
 * m_shownRaw to decide between returning m_stored untouched and rebuilding from the document with
 * m_lineBreak. Wrapping is rechosen by hasLongRun on every change and before a paste.
 */
#include "platform/textarea.h"

#include "platform/textlines.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QTextDocument>

namespace platform {

// The default wrap mode is kept so chooseWrapping can return to it once a long run is gone.
TextArea::TextArea(QWidget *parent) : QPlainTextEdit(parent), m_ordinaryWrap(wordWrapMode())
{
    // Tab moves to the next control, as in the other fields.
    setTabChangesFocus(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // An edit can make or end a long run; a text shorter than one has none.
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        // Below kLongRun characters no run can be long; the empty string spares copying the
        // document and picks ordinary wrapping.
        chooseWrapping(document()->characterCount() < kLongRun ? QString()
                                                                : document()->toRawText());
    });
}

void TextArea::chooseWrapping(const QString &text)
{
    const QTextOption::WrapMode mode = hasLongRun(text) ? QTextOption::WrapAnywhere : m_ordinaryWrap;
    if (wordWrapMode() != mode)
        setWordWrapMode(mode);
}

void TextArea::insertFromMimeData(const QMimeData *source)
{
    // The pasted text is checked before insertion so its first layout already wraps anywhere.
    if (source && source->hasText() && !isReadOnly() && hasLongRun(source->text()))
        chooseWrapping(source->text());
    QPlainTextEdit::insertFromMimeData(source);
}

QString TextArea::lineBreakOf(const QString &stored)
{
    for (qsizetype i = 0; i < stored.size(); ++i) {
        // The first break found wins: "a\r\nb\nc" gives CR LF.
        if (stored[i] == QLatin1Char('\r'))
            return i + 1 < stored.size() && stored[i + 1] == QLatin1Char('\n')
                ? QStringLiteral("\r\n")
                : QStringLiteral("\r");
        if (stored[i] == QLatin1Char('\n'))
            return QStringLiteral("\n");
    }
    return QStringLiteral("\r");
}

void TextArea::showText(const QString &stored)
{
    m_stored = stored;
    m_lineBreak = lineBreakOf(stored);
    chooseWrapping(stored);
    setPlainText(stored);
    // Taken after setPlainText, because the document holds paragraph separators where the stored
    // text had CR, LF or CR LF.
    m_shownRaw = document()->toRawText();
}

QString TextArea::text() const
{
    QString raw = document()->toRawText();
    // An unchanged document gives back the stored text with its original breaks and non-breaking
    // spaces.
    if (raw == m_shownRaw)
        return m_stored;
    // Paragraphs are the only line breaks the area makes itself.
    return raw.replace(QChar::ParagraphSeparator, m_lineBreak);
}

void TextArea::keyPressEvent(QKeyEvent *event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && (event->modifiers() & Qt::ShiftModifier) && !isReadOnly()) {
        // insertBlock makes a paragraph, which text() writes back as m_lineBreak.
        textCursor().insertBlock();
        ensureCursorVisible();
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

} // namespace platform

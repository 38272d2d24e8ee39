#pragma once
// A multi-line text area that gives back a stored text exactly as the user
// left it. QPlainTextEdit rewrites text on its way in and out: every CR, LF
// or CR LF becomes a paragraph and comes back as LF, and toPlainText() turns
// non-breaking spaces into blanks. This area remembers the text it was given:
// left untouched, it gives that text back unchanged; edited, it gives the
// document's own characters with each line break written the way the stored
// text wrote its first one (CR when it had none).
//
// A text that holds a very long run without a place to break (see
// textlines.h) wraps anywhere, so that the area shows it at once; every other
// text wraps between words, and inside a word wider than the area.
#include <QPlainTextEdit>

namespace platform {

class TextArea : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit TextArea(QWidget *parent = nullptr);

    // Shows a stored text and remembers it.
    void showText(const QString &stored);
    // The text as it stands, in the stored text's form (see above).
    QString text() const;

    // The line break a stored text uses: its first CR LF, CR or LF, else CR.
    static QString lineBreakOf(const QString &stored);

protected:
    // Shift+Return starts a new line like Return does, instead of the line
    // separator character that no stored text uses.
    void keyPressEvent(QKeyEvent *event) override;
    // A pasted text with a long run switches to wrapping anywhere before it
    // is laid out.
    void insertFromMimeData(const QMimeData *source) override;

private:
    // Wraps anywhere while the text (or the text about to come in) holds a
    // long run, else as an area does.
    void chooseWrapping(const QString &text);

    QString m_stored;
    QString m_shownRaw;
    QString m_lineBreak = QStringLiteral("\r");
    QTextOption::WrapMode m_ordinaryWrap;
};

} // namespace platform

#include "platform/numberfield.h"

#include <QTimer>
#include <QValidator>
#include <algorithm>

// Cuts what an edit inserted down to the room the limit leaves, as a length
// limit would, without cutting a longer value the program showed. The
// inserted characters end at the cursor, so the excess is taken from just
// before it. Runs before the field reports the edit's new text and selection.
class NumberFieldLimit : public QValidator {
public:
    explicit NumberFieldLimit(NumberField *field) : QValidator(field), m_field(field) {}

    State validate(QString &input, int &pos) const override
    {
        const int kept = m_field->m_textLength - m_field->m_selectedLength;
        const int inserted = int(input.size()) - kept;
        const int room = std::max(0, m_field->m_limit - kept);
        const int excess = inserted - room;
        if (excess <= 0)
            return Acceptable;
        const int start = pos - excess;
        if (start < 0 || pos > input.size())
            return Invalid;
        input.remove(start, excess);
        pos = start;
        return Acceptable;
    }

private:
    NumberField *m_field;
};

NumberField::NumberField(int limit, QWidget *parent) : QLineEdit(parent), m_limit(limit)
{
    setValidator(new NumberFieldLimit(this));
    connect(this, &QLineEdit::textChanged, this,
            [this](const QString &text) { m_textLength = int(text.size()); });
    connect(this, &QLineEdit::selectionChanged, this,
            [this] { m_selectedLength = int(selectedText().size()); });
}

void NumberField::showText(const QString &text)
{
    // Kept whole: nothing of it counts as inserted.
    m_textLength = int(text.size());
    m_selectedLength = 0;
    setText(text);
}

void NumberField::selectAllLater()
{
    QTimer::singleShot(0, this, [this] { setSelection(0, int(text().size())); });
}

void NumberField::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    emit gotFocus();
}

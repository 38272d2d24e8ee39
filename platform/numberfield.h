#pragma once
// A one-line field for a number with a character limit. The limit holds for
// what the user types, pastes or drops (the part beyond it is dropped, as a
// length limit would), but a value the program shows is shown whole, so an
// untouched field gives back exactly what it was given.
#include <QLineEdit>

class NumberField : public QLineEdit {
    Q_OBJECT
public:
    NumberField(int limit, QWidget *parent = nullptr);

    int limit() const { return m_limit; }
    // Shows a value whole, however long it is.
    void showText(const QString &text);
    // Selects the whole text once the event that gave the focus is done (a
    // mouse click places the cursor after the focus arrives).
    void selectAllLater();

signals:
    void gotFocus();

protected:
    void focusInEvent(QFocusEvent *event) override;

private:
    friend class NumberFieldLimit;
    const int m_limit;
    // The text and selection lengths as they stood before the edit now being
    // checked: an edit keeps the text minus the selection and may insert only
    // as many characters as the limit leaves beside what it keeps.
    int m_textLength = 0;
    int m_selectedLength = 0;
};

#pragma once
// The window kit: builds a window's controls from rectangles given in the
// window's coordinates, whatever container they stand in (a group box, a
// page of a tab panel), each with its name and text size.
#include "platform/numberfield.h"
#include "platform/windowpage.h"
#include "platform/seams.h"
#include "platform/textfont.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>

namespace platform {

// The controls' text sizes: 12 (by textFont), the system's own size (both set
// on the control, so that neither follows its container), or the container's
// font left as it is.
enum class TextSize { Twelve, System, Container };
void setTextSize(QWidget *control, TextSize size);

// Gives a control its name (a test finds it by that name).
template <class T> T *named(T *control, const char *name)
{
    control->setObjectName(QLatin1String(name));
    return control;
}

class ControlBuilder {
public:
    // A control with its name and text size, not placed yet.
    template <class T, class... Args>
    T *make(QWidget *parent, const char *name, TextSize size, Args... args)
    {
        T *control = named(new T(args..., parent), name);
        setTextSize(control, size);
        return control;
    }

    // A control with its name and text size, placed at a rectangle given in
    // its window's coordinates.
    template <class T, class... Args>
    T *add(QWidget *parent, const char *name, const QRect &inWindow, TextSize size,
           Args... args)
    {
        T *control = make<T>(parent, name, size, args...);
        place(control, inWindow);
        return control;
    }

    // Places a control made by this builder (or any child of a container
    // it placed) at a rectangle given in its window's coordinates.
    void place(QWidget *control, const QRect &inWindow)
    {
        QWidget *parent = control->parentWidget();
        if (auto *page = qobject_cast<WindowPage *>(parent))
            page->place(control, inWindow);
        else
            control->setGeometry(inWindow.translated(-m_inWindow.value(parent).topLeft()));
        m_inWindow.insert(control, inWindow);
    }

    template <class T>
    T *button(QWidget *parent, const char *name, const QString &caption, const QRect &inWindow,
              TextSize size = TextSize::Twelve)
    {
        T *control = add<T>(parent, name, inWindow, size);
        control->setText(caption);
        return control;
    }

    QGroupBox *group(QWidget *parent, const char *name, const QString &title,
                     const QRect &inWindow)
    {
        auto *box = add<QGroupBox>(parent, name, inWindow, TextSize::Twelve);
        box->setTitle(title);
        return box;
    }

    // A plain-text label: a stored text shows as it is, its CR LF or lone CR
    // as line breaks.
    QLabel *label(QWidget *parent, const char *name, const QString &text, const QRect &inWindow,
                  TextSize size = TextSize::Twelve)
    {
        auto *label = add<QLabel>(parent, name, inWindow, size);
        label->setTextFormat(Qt::PlainText);
        label->setText(platform::displayText(text));
        return label;
    }

    NumberField *field(QWidget *parent, const char *name, int limit, const QRect &inWindow)
    {
        return add<NumberField>(parent, name, inWindow, TextSize::Twelve, limit);
    }

    QComboBox *popup(QWidget *parent, const char *name, const QRect &inWindow,
                     TextSize size = TextSize::Twelve)
    {
        return add<QComboBox>(parent, name, inWindow, size);
    }

private:
    QHash<const QWidget *, QRect> m_inWindow;
};

} // namespace platform

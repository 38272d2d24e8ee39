#pragma once
// Builds a window's controls from rectangles given in the window's
// coordinates, whatever container they stand in (a group box, a page of a
// tab panel), each with its name and text size.
#include "platform/numberfield.h"
#include "platform/windowpage.h"
#include "platform/seams.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>

namespace platform {

// The controls' text sizes: 12 points, or the system's own size.
enum class TextSize { Twelve, System };

class ControlBuilder {
public:
    template <class T, class... Args>
    T *add(QWidget *parent, const char *name, const QRect &inWindow, TextSize size,
           Args... args)
    {
        auto *control = new T(args..., parent);
        control->setObjectName(QLatin1String(name));
        if (auto *page = qobject_cast<WindowPage *>(parent))
            page->place(control, inWindow);
        else
            control->setGeometry(inWindow.translated(-m_inWindow.value(parent).topLeft()));
        m_inWindow.insert(control, inWindow);
        // Most controls use the system font at 12, a few at the system's own
        // size; both are set so neither follows its container. The windows
        // were laid out for text whose point is one logical unit, so 12 is
        // given in logical pixels: 12 of Qt's points (16 units at 96 dpi) would
        // not fit the captions into their controls.
        QFont font = QApplication::font();
        if (size == TextSize::Twelve)
            font.setPixelSize(12);
        else
            font.setPointSizeF(QApplication::font().pointSizeF());
        control->setFont(font);
        return control;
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

#pragma once
// What a measurement does with the messages its commands would show: each
// goes to standard error at once, its line breaks as the screen shows them.
#include "platform/seams.h"

#include <QString>
#include <QTextStream>
#include <functional>

inline std::function<void(const QString &)> messagesTo(QTextStream &err)
{
    return [&err](const QString &text) {
        err << platform::displayText(text) << '\n';
        err.flush();
    };
}

#include "platform/fontnames.h"

#include <QSet>

namespace platform {

QString familyName(const QString &name)
{
    if (!name.endsWith(QLatin1Char(']')))
        return name;
    const qsizetype open = name.lastIndexOf(QLatin1String(" ["));
    // A tag needs a family before it and holds no bracket of its own.
    if (open <= 0 || name.indexOf(QLatin1Char('['), open + 2) >= 0
        || name.indexOf(QLatin1Char(']'), open + 2) != name.size() - 1)
        return name;
    return name.left(open);
}

QStringList familyNames(const QStringList &names)
{
    QStringList families;
    QSet<QString> seen;
    for (const QString &name : names) {
        const QString family = familyName(name);
        if (!seen.contains(family)) {
            seen.insert(family);
            families << family;
        }
    }
    return families;
}

} // namespace platform

#pragma once
// Font family names as the program stores and compares them: the family
// alone, without the foundry tag that the system adds when two foundries
// make a family of one name ("C059 [UKWN]"), which another machine lacks.
#include <QString>
#include <QStringList>

namespace platform {

// The name less one trailing " [foundry]" tag: "C059 [UKWN]" gives "C059".
QString familyName(const QString &name);

// The family names of a list, in list order, each name once.
QStringList familyNames(const QStringList &names);

} // namespace platform

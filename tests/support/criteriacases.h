#pragma once
// The cases of the five criteria checks, shared by the checks' own test and
// by the windows that run them on their controls: each row gives the
// difficulty buttons, the type boxes, the four range fields and the seconds
// field, and the message of the first check that refuses them ("" when all
// hold).
#include "criteria/criteriarules.h"

#include <QString>
#include <QStringList>

namespace criteriacases {

inline const QString kDifficulty =
    QStringLiteral("The high difficulty must be the same or higher than the low difficulty.");
inline const QString kTypes = QStringLiteral("You must select at least one type of word.");
inline const QString kChapter =
    QStringLiteral("The high chapter must be the same or higher than the low chapter.");
inline const QString kFrequency =
    QStringLiteral("The high frequency must be the same or higher than the low frequency.");
inline const QString kSeconds =
    QStringLiteral("Automatic mode requires that you enter the number of seconds.");

// Adds the columns high, low (difficulty, 0 = no button on), types (letters
// of the boxes that are on), ranges (high/low chapter, high/low frequency),
// seconds and message, and a row per case.
void addRows();

// The values a row stands for.
criteria::CheckValues values(qint64 high, qint64 low, const QString &types,
                             const QStringList &ranges, const QString &seconds);

} // namespace criteriacases

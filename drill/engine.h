#pragma once
// The engine's own words for a failed statement, as the program shows them.
#include <QSqlError>
#include <QString>

namespace drill {

inline QString engineMessage(const QSqlError &error)
{
    return error.databaseText().isEmpty() ? error.text() : error.databaseText();
}

} // namespace drill

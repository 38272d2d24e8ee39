#include "vocabulary/lineexport.h"

#include "app/enginemessage.h"
#include "vocabulary/schema.h"

#include <QSqlError>
#include <QVariant>
#include <algorithm>
#include <sqlite3.h>

namespace lineexport {

namespace {

bool isSpecial(char c) { return c == '\t' || c == '\r' || c == '\n'; }

void appendField(QByteArray &out, QByteArrayView field)
{
    const char *p = field.data();
    const char *const end = p + field.size();
    while (p != end) {
        const char *special = std::find_if(p, end, isSpecial);
        out.append(p, special - p);
        if (special == end)
            break;
        if (*special == '\t') {
            out.append(' ');
        } else {
            out.append(kLineBreak);
            if (*special == '\r' && special + 1 != end && special[1] == '\n')
                ++special; // CR LF is one line break
        }
        p = special + 1;
    }
}

// Finalizes its statement however the export ends.
struct Statement {
    sqlite3_stmt *handle = nullptr;
    ~Statement() { sqlite3_finalize(handle); }
};

} // namespace

void appendLine(QByteArray &out, const std::array<QByteArrayView, 10> &fields)
{
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            out.append('\t');
        appendField(out, fields[i]);
    }
    out.append('\n');
}

Text exportText(const QSqlDatabase &db)
{
    Text text;
    // The engine's own interface: Qt's per-value reading costs several times
    // what the engine takes to give a large table as text.
    sqlite3 *engine = schema::engineHandle(db);
    if (!engine || !db.isOpen()) {
        text.error = app::engineMessage(db.lastError());
        if (text.error.isEmpty())
            text.error = QStringLiteral("The database is not open.");
        return text;
    }
    Statement statement;
    if (sqlite3_prepare_v2(engine, kStatement, -1, &statement.handle, nullptr) != SQLITE_OK) {
        text.error = QString::fromUtf8(sqlite3_errmsg(engine));
        return text;
    }

    // Where each field's column stands in the rows of "select *".
    std::array<int, 10> at{};
    const int columnCount = sqlite3_column_count(statement.handle);
    for (size_t field = 0; field < kColumns.size(); ++field) {
        at[field] = -1;
        for (int column = 0; column < columnCount; ++column)
            if (sqlite3_stricmp(sqlite3_column_name(statement.handle, column), kColumns[field])
                == 0)
                at[field] = column;
        if (at[field] < 0) {
            text.error = QStringLiteral("no such column: ") + QLatin1String(kColumns[field]);
            return text;
        }
    }

    std::array<QByteArrayView, 10> fields;
    int code;
    while ((code = sqlite3_step(statement.handle)) == SQLITE_ROW) {
        for (size_t field = 0; field < fields.size(); ++field) {
            // Text first, then its length: the text of a number is made by
            // the first call and measured by the second.
            const auto *value = reinterpret_cast<const char *>(
                sqlite3_column_text(statement.handle, at[field]));
            fields[field] = QByteArrayView(value, value ? sqlite3_column_bytes(statement.handle,
                                                                               at[field])
                                                        : 0);
        }
        appendLine(text.bytes, fields);
        ++text.words;
    }
    if (code != SQLITE_DONE) {
        text.error = QString::fromUtf8(sqlite3_errmsg(engine));
        text.bytes.clear();
        text.words = 0;
        return text;
    }
    text.ok = true;
    return text;
}

} // namespace lineexport

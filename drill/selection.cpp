#include "drill/selection.h"

#include "app/enginemessage.h"
#include "platform/seams.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace selection {

QString Statement::withValues() const
{
    QString out;
    qsizetype next = 0;
    for (const QChar ch : sql) {
        if (ch != QLatin1Char('?') || next >= values.size()) {
            out += ch;
            continue;
        }
        const QVariant &value = values.at(next++);
        if (value.typeId() == QMetaType::QString)
            out += QLatin1Char('\'') + value.toString().replace(QLatin1Char('\''), QStringLiteral("''"))
                   + QLatin1Char('\'');
        else
            out += value.toString();
    }
    return out;
}

QString typeLetters(const savedcriteria::Criteria &c)
{
    QString letters;
    const std::pair<bool, char> order[] = {{c.noun, 'N'},  {c.adj, 'A'},   {c.verb, 'V'},
                                           {c.prep, 'P'},  {c.other, 'O'}, {c.stem, 'S'},
                                           {c.gram, 'G'}};
    for (const auto &[on, letter] : order)
        if (on)
            letters += QLatin1Char(letter);
    return letters;
}

Statement build(const savedcriteria::Criteria &c)
{
    Statement s;
    // The difficulty bounds are compared as text with the integer column, so
    // the engine converts them and compares numbers, as for the other bounds.
    s.sql = QStringLiteral("select rowID,* from FLASH where ( dbDifficulty between ? and ?  )");
    s.values << QString::number(c.lowDiff) << QString::number(c.highDiff);
    if (c.searchFrequency) {
        s.sql += QStringLiteral(" and ( dbFrequency between ? and ? )");
        s.values << c.lowFreq << c.highFreq;
    }
    if (c.searchChapter) {
        s.sql += QStringLiteral(" and ( dbChapter between ? and ? )");
        s.values << c.lowChpt << c.highChpt;
    }
    if (c.searchType) {
        // With no type ticked the clause compares with the empty text, which
        // selects only the words that have no type.
        const QString letters = typeLetters(c);
        s.sql += QStringLiteral(" and ( dbType = '");
        s.sql += letters.isEmpty() ? QString() : QString(letters.front());
        s.sql += QLatin1Char('\'');
        for (qsizetype i = 1; i < letters.size(); ++i)
            s.sql += QStringLiteral(" or dbType = '") + letters.at(i) + QLatin1Char('\'');
        s.sql += QStringLiteral(" )");
        s.sql += QStringLiteral(" order by dbChapter,dbSequence");
    }
    return s;
}

Statement keysOnly(const Statement &statement)
{
    // Asking for the key from the statement as a subquery lets SQLite drop
    // the other columns before it sorts, which makes a large selection
    // several times faster; the rows and their order are those of the
    // statement itself.
    return {QStringLiteral("select rowID from (") + statement.sql + QStringLiteral(")"),
            statement.values};
}

Result run(const QSqlDatabase &db, const Statement &statement)
{
    Result result;
    QSqlQuery query(db);
    query.setForwardOnly(true);
    const auto fail = [&] {
        result.error = app::engineMessage(query.lastError());
        query.finish();
        return result;
    };
    // Only the row's key is read.
    const Statement keys = keysOnly(statement);
    if (!query.prepare(keys.sql))
        return fail();
    for (const QVariant &value : keys.values)
        query.addBindValue(value);
    if (!query.exec())
        return fail();
    // SQLite reports no row count: the rows are counted by reading them.
    while (query.next())
        result.sequences.append(query.value(0).toLongLong());
    if (query.lastError().isValid())
        return fail();
    query.finish();
    result.ok = true;
    return result;
}

void mix(QList<qint64> &sequences, qint64 last)
{
    const qsizetype count = std::min<qint64>(last + 1, sequences.size());
    if (count < 2)
        return;
    QList<qint64> part = sequences.first(count);
    platform::clock().shuffle(part);
    std::copy(part.cbegin(), part.cend(), sequences.begin());
}

} // namespace selection

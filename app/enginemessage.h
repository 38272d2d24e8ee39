#pragma once
// The engine's own words for a failed statement, as the program shows them,
// and one transaction that is either committed or rolled back with the
// engine's words for what went wrong.
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

namespace app {

// The engine's text when the driver has one, else Qt's own text.
inline QString engineMessage(const QSqlError &error)
{
    return error.databaseText().isEmpty() ? error.text() : error.databaseText();
}

// A transaction on one connection. Not committed when it goes out of scope, it
// is rolled back. begin() and commit() report the engine's words on failure.
class Transaction {
public:
    explicit Transaction(QSqlDatabase db) : m_db(db) {}
    ~Transaction()
    {
        if (m_open)
            m_db.rollback();
    }
    Transaction(const Transaction &) = delete;
    Transaction &operator=(const Transaction &) = delete;

    bool begin(QString *message = nullptr)
    {
        m_open = m_db.transaction();
        if (!m_open && message)
            *message = engineMessage(m_db.lastError());
        return m_open;
    }
    // Commits; when the engine refuses, rolls back and reports its words.
    bool commit(QString *message = nullptr)
    {
        if (!m_open)
            return false;
        m_open = false;
        if (m_db.commit())
            return true;
        if (message)
            *message = engineMessage(m_db.lastError());
        m_db.rollback();
        return false;
    }
    void rollback()
    {
        if (m_open)
            m_db.rollback();
        m_open = false;
    }
    bool isOpen() const { return m_open; }

private:
    QSqlDatabase m_db;
    bool m_open = false;
};

} // namespace app

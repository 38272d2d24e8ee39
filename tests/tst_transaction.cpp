// The transaction that the import, the save of pending changes and the store
// of the saved preferences run in: what it writes stays only when it is
// committed, and the engine's words are given when it cannot begin or commit.
#include "app/enginemessage.h"
#include "support/testmain.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {

const QString kConnection = QStringLiteral("transaction");

qint64 rows(const QSqlDatabase &db, const QString &table)
{
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("SELECT count(*) FROM ") + table) || !query.next())
        return -1;
    return query.value(0).toLongLong();
}

bool exec(const QSqlDatabase &db, const QString &sql)
{
    QSqlQuery query(db);
    if (query.exec(sql))
        return true;
    qWarning() << sql << query.lastError().text();
    return false;
}

// True when no transaction is left open on the connection: a new one begins.
bool idle(QSqlDatabase db)
{
    if (!db.transaction())
        return false;
    return db.rollback();
}

} // namespace

class TestTransaction : public QObject {
    Q_OBJECT
    QSqlDatabase db;

private slots:
    // A parent table, and a child table whose missing parent is found only
    // at the commit.
    void init()
    {
        db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), kConnection);
        db.setDatabaseName(QStringLiteral(":memory:"));
        QVERIFY2(db.open(), qPrintable(db.lastError().text()));
        QVERIFY(exec(db, QStringLiteral("PRAGMA foreign_keys = ON")));
        QVERIFY(exec(db, QStringLiteral("CREATE TABLE parent (id INTEGER PRIMARY KEY)")));
        QVERIFY(exec(db, QStringLiteral("CREATE TABLE child (parent INTEGER REFERENCES "
                                        "parent(id) DEFERRABLE INITIALLY DEFERRED)")));
    }

    void cleanup()
    {
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(kConnection);
    }

    // Only a commit keeps what was written; a transaction rolled back, or
    // left without a commit, keeps nothing and leaves none open.
    void keptOnlyWhenCommitted_data()
    {
        QTest::addColumn<QString>("end");
        QTest::addColumn<qint64>("kept");
        QTest::newRow("committed") << "commit" << qint64(1);
        QTest::newRow("rolled back") << "rollback" << qint64(0);
        QTest::newRow("left without a commit") << "none" << qint64(0);
    }
    void keptOnlyWhenCommitted()
    {
        QFETCH(QString, end);
        QFETCH(qint64, kept);
        {
            app::Transaction transaction(db);
            QString message;
            QVERIFY(transaction.begin(&message));
            QVERIFY(transaction.isOpen());
            QVERIFY(exec(db, QStringLiteral("INSERT INTO parent VALUES (1)")));
            if (end == "commit")
                QVERIFY(transaction.commit(&message));
            else if (end == "rollback")
                transaction.rollback();
            QCOMPARE(transaction.isOpen(), end == "none");
            QVERIFY(message.isEmpty());
        }
        QCOMPARE(rows(db, QStringLiteral("parent")), kept);
        QVERIFY(idle(db));
    }

    // A commit the engine refuses gives the engine's words and rolls back,
    // so that nothing of it stays and no lock is kept.
    void failedCommit()
    {
        app::Transaction transaction(db);
        QVERIFY(transaction.begin());
        QVERIFY(exec(db, QStringLiteral("INSERT INTO parent VALUES (1)")));
        QVERIFY(exec(db, QStringLiteral("INSERT INTO child VALUES (7)")));
        QString message;
        QVERIFY(!transaction.commit(&message));
        QCOMPARE(message, QStringLiteral("FOREIGN KEY constraint failed"));
        QVERIFY(!transaction.isOpen());
        QCOMPARE(rows(db, QStringLiteral("parent")), 0);
        QCOMPARE(rows(db, QStringLiteral("child")), 0);
        QVERIFY(idle(db));
    }

    // A transaction that cannot begin says why, and neither its commit nor
    // its end touches the transaction already open on the connection.
    void failedBegin()
    {
        app::Transaction outer(db);
        QVERIFY(outer.begin());
        QVERIFY(exec(db, QStringLiteral("INSERT INTO parent VALUES (1)")));
        {
            app::Transaction inner(db);
            QString message;
            QVERIFY(!inner.begin(&message));
            QCOMPARE(message, QStringLiteral("cannot start a transaction within a transaction"));
            QVERIFY(!inner.isOpen());
            message.clear();
            QVERIFY(!inner.commit(&message));
            QVERIFY(message.isEmpty());
        }
        QString message;
        QVERIFY2(outer.commit(&message), qPrintable(message));
        QCOMPARE(rows(db, QStringLiteral("parent")), 1);
    }
};

LEXORUNDA_TEST_MAIN(TestTransaction)
#include "tst_transaction.moc"

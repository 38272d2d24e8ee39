/*
 * Tests the vocabulary database schema: the CREATE statements, the column lists derived from them,
 * the default codes row, and the messages given when table creation or the codes insert fails.
 * Each test builds its SQLite files in a temporary directory owned by the test object, through
 * fixture helpers that create, open, query and close databases. Expected values are spelled out in
 * the tests, so any change to the statements, the column order or the default row has to be
 * matched here.
 */
#include "support/files.h"
#include "support/fixture.h"
#include "support/testmain.h"
#include "vocabulary/schema.h"

#include <QSqlQuery>
#include <QTemporaryDir>

namespace {

// Opens the file under the connection name "read-only" with SQLite's read-only flag, so any write
// fails with the engine's own error; the result of open is not checked, and the caller removes the
// connection by that name once its handle is gone.
QSqlDatabase openReadOnly(const QString &path)
{
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"),
                                                QStringLiteral("read-only"));
    db.setDatabaseName(path);
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    db.open();
    return db;
}

// The new-database row, written out here independently of the program.
const QStringList kFixedCodes = {
    "1",   "",  "0",    "0",        "0",  "1", "5",  "1", "", "99", "1", "", "99999",
    "1",   "NVAPOSGU", "", "1", "1", "1", "1", "1", "0", "0", "1", "2", "1",
    "Times New Roman", "128", "Blue", "Times New Roman", "12", "Times New Roman", "60",
    "Times New Roman", "12", "72"};

} // namespace

class TestVocabSchema : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    // Every file a test uses lies inside the temporary directory, which is removed along with the
    // test object.
    QString path(const QString &name) const { return dir.filePath(name); }

private slots:
    void statementsAreStoredAsWritten()
    {
        // An empty word list still creates both tables.
        QVERIFY(fixture::createDatabase(path("s.sqlite"), {}));
        // Sorting by name in descending order puts flash before codes, so rows[0] holds flash and
        // rows[1] holds codes; sqlite_sequence, which SQLite can add by itself, is left out.
        const auto rows = fixture::select(
            path("s.sqlite"),
            "SELECT name, sql FROM sqlite_master WHERE type = 'table' AND name <> 'sqlite_sequence' "
            "ORDER BY name DESC");
        QCOMPARE(rows.size(), 2);
        // SQLite keeps the statement without its closing semicolon.
        QCOMPARE(rows[0][1].toString() + ";", QString(schema::createFlash));
        QCOMPARE(rows[1][1].toString() + ";", QString(schema::createCodes));
        // These spot checks pin the exact spacing of the statement, since the comparison above
        // needs the stored text to match it character for character.
        QVERIFY(QString(schema::createFlash).contains("integer(8),dbType char(1)"));
        QVERIFY(QString(schema::createFlash).endsWith("dbPrincipalParts char(128) );"));
    }

    // The columns read from the statements are those the engine made.
    void columnsOfTheStatements_data()
    {
        QTest::addColumn<QString>("table");
        QTest::newRow("flash") << "flash";
        QTest::newRow("codes") << "codes";
    }
    void columnsOfTheStatements()
    {
        QFETCH(QString, table);
        QVERIFY(fixture::createDatabase(path("c.sqlite"), {}));
        QStringList made;
        for (const QVariantList &row : fixture::select(path("c.sqlite"), "PRAGMA table_info(" + table + ")"))
            made << row[1].toString();
        QCOMPARE(schema::columnsOf(table), made);
        // The 37 columns of codes match the width of the default row that defaultRow checks.
        QCOMPARE(made.size(), table == "flash" ? 12 : 37);
        // The engine compares names without regard to case; so does the check.
        QSqlDatabase db = fixture::open(path("c.sqlite"));
        const QString last = made.last();
        // Upper-casing the last column's name must not make it count as missing. The second rename
        // still uses the original case, which SQLite accepts, and afterwards exactly that one
        // column must be reported, under its original name.
        QVERIFY(QSqlQuery(db).exec("ALTER TABLE " + table + " RENAME COLUMN " + last + " TO "
                                   + last.toUpper()));
        QVERIFY(schema::missingColumns(db, table).isEmpty());
        QVERIFY(QSqlQuery(db).exec("ALTER TABLE " + table + " RENAME COLUMN " + last + " TO x"));
        QCOMPARE(schema::missingColumns(db, table), QStringList{last});
        fixture::close(db);
    }

    void defaultRow_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QList<qint64>>("positions"); // chapter, frequency, type
        QTest::addColumn<QStringList>("flags");       // chapter, frequency, type
        // A nonzero position turns the matching flag on and zero turns it off: Greek 1, 3, 2 gives
        // all three flags, while Other 0, 0, 1 gives only the type flag.
        QTest::newRow("Greek, all three") << "Greek" << QList<qint64>{1, 3, 2}
                                          << QStringList{"1", "1", "1"};
        QTest::newRow("Hebrew, none") << "Hebrew" << QList<qint64>{0, 0, 0}
                                      << QStringList{"0", "0", "0"};
        QTest::newRow("Other, type only") << "Other" << QList<qint64>{0, 0, 1}
                                          << QStringList{"0", "0", "1"};
        QTest::newRow("Romance, frequency only") << "Romance" << QList<qint64>{0, 1, 0}
                                                 << QStringList{"0", "1", "0"};
    }
    void defaultRow()
    {
        QFETCH(QString, language);
        QFETCH(QList<qint64>, positions);
        QFETCH(QStringList, flags);
        const QString file = path(language + ".sqlite");
        QSqlDatabase db = fixture::open(file);
        QString failure;
        // The tables must exist before insertCodes is called; codesInsertFailureKnowsNoCodeOne
        // shows what happens when the codes table is missing.
        QVERIFY(schema::createTables(db, &failure));
        QVERIFY2(schema::insertCodes(
                     db, schema::defaultCodes(language, positions[0], positions[1], positions[2]),
                     &failure),
                 qPrintable(failure));
        // Readers use the upper-case table name.
        const auto rows = fixture::select(db, "select * from CODES");
        fixture::close(db);
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows[0].size(), 37);
        QCOMPARE(rows[0][0].toLongLong(), 1);
        // Column 0 is checked apart from the rest, so expected index k stands for row column k+1:
        // the language lands in column 2 and the three flags in columns 9, 12 and 16.
        QStringList expected = kFixedCodes;
        expected[1] = language;
        expected[8] = flags[0];
        expected[11] = flags[1];
        expected[15] = flags[2];
        QStringList actual;
        for (int i = 1; i < 37; ++i)
            actual << rows[0][i].toString();
        QCOMPARE(actual, expected);
    }

    void existingTablesArePassedOver()
    {
        // A second run on the same file meets code 1 twice and says nothing.
        QVERIFY(fixture::createDatabase(path("twice.sqlite")));
        QSqlDatabase db = fixture::open(path("twice.sqlite"));
        QString failure;
        QVERIFY(schema::createTables(db, &failure));
        QVERIFY(failure.isEmpty());
        fixture::close(db);
    }

    void creationFailures_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("message");
        // Each message joins fixed text naming the table with the engine's text and its code. The
        // garbage file fails at the first table, flash, while the read-only file that already has
        // flash gets past it and fails at codes.
        QTest::newRow("not a database")
            << "garbage" << "Error in creating the flash table. (file is not a database (26).";
        QTest::newRow("read-only, flash exists")
            << "flash only"
            << "Error in creating the codes table. attempt to write a readonly database (8).";
    }
    void creationFailures()
    {
        QFETCH(QString, setup);
        QFETCH(QString, message);
        const QString file = path(setup + ".sqlite");
        if (setup == "garbage") {
            // Not a database: SQLite refuses every statement on it.
            QVERIFY(files::write(file, QByteArray(4096, 'x')));
        } else {
            // The flash table is created through a writable connection first, and the same file is
            // then reopened read-only below.
            QSqlDatabase db = fixture::open(file);
            QVERIFY(QSqlQuery(db).exec(schema::createFlash));
            fixture::close(db);
        }
        QString failure;
        {
            // The handle is kept inside this block so that it is gone before removeDatabase runs;
            // Qt warns when a connection is removed while a handle to it still exists.
            QSqlDatabase db = openReadOnly(file);
            QVERIFY(!schema::createTables(db, &failure));
            db.close();
        }
        QSqlDatabase::removeDatabase("read-only");
        QCOMPARE(failure, message);
    }

    void codesInsertFailureKnowsNoCodeOne()
    {
        // Without a codes table the engine's code is 1, and it is reported.
        QSqlDatabase db = fixture::open(path("nocodes.sqlite"));
        QVERIFY(QSqlQuery(db).exec(schema::createFlash));
        QString failure;
        QVERIFY(!schema::insertCodes(db, schema::defaultCodes("Greek", 1, 3, 2), &failure));
        fixture::close(db);
        // Each part is followed by two CRs: the fixed notice, the engine's text, its code, and
        // then the advice to reimport.
        QCOMPARE(failure, QString("There was an error creating the codes file. \r\rno such table: "
                                  "codes\r\r1\r\rYou will need to reimport the data."));
    }

    void fixtureWords()
    {
        // A word of 200 non-Latin characters must come back whole.
        const QString word200(200, QChar(0x3b1));
        // Fields left out take the fixture's defaults, so the first word gets chapter 1 and type
        // "N". A null principalParts is stored as null, while the empty type given for the third
        // word is stored as empty text. The codes row takes the two overrides.
        QVERIFY(fixture::createDatabase(
            path("words.sqlite"),
            {{.word = "logos", .meaning = "word"},
             {.chapter = "12", .type = "V", .word = word200, .meaning = "to say",
              .principalParts = QString(), .sayWordFile = "lego", .counter = "7"},
             {.type = "", .word = "kai", .meaning = "and"}},
            {{"dbLanguageName", "Hebrew"}, {"dbSayWord", QString()}}));
        const auto words = fixture::select(
            path("words.sqlite"),
            "SELECT dbSequence, dbChapter, typeof(dbChapter), dbType, typeof(dbType), dbWord, "
            "typeof(dbPrincipalParts), typeof(dbSayWordFile), dbSayWordFile, dbCounter "
            "FROM flash ORDER BY dbSequence");
        QCOMPARE(words.size(), 3);
        // The first word is sequence 1, with its chapter stored as an integer, type N stored as
        // text, principal parts as text, a null say-word file, and a null counter at index 8.
        QCOMPARE(words[0].mid(0, 8),
                 (QVariantList{1, 1, "integer", "N", "text", "logos", "text", "null"}));
        QVERIFY(words[0][8].isNull());
        QCOMPARE(words[1][5].toString(), word200);
        // The second word keeps its null principal parts, the say-word file "lego" and the counter
        // 7, which is stored as a number.
        QCOMPARE(words[1].mid(6), (QVariantList{"null", "text", "lego", 7}));
        QCOMPARE(words[1][1].toInt(), 12);
        QCOMPARE(words[2][4].toString(), QString("text"));
        QCOMPARE(words[2][3].toString(), QString(""));
        const auto codes = fixture::select(path("words.sqlite"),
                                           "SELECT dbLanguageName, typeof(dbSayWord) FROM codes");
        QCOMPARE(codes, (QList<QVariantList>{{"Hebrew", "null"}}));

        // When the last argument is false no codes row is written, and the codes table of the
        // reused file comes back empty, so the earlier Hebrew row is gone.
        QVERIFY(fixture::createDatabase(path("words.sqlite"), {}, {}, false));
        QVERIFY(fixture::select(path("words.sqlite"), "SELECT * FROM codes").isEmpty());
    }
};

LEXORUNDA_TEST_MAIN(TestVocabSchema)
#include "tst_vocabschema.moc"

/*
 * Checks how the preference row of the codes table moves between the database and two sets of
 * globals: load fills the saved copies (the ...Pref variables), setSearchCriteria copies them into
 * the session variables, write stores session values back into the row, and restore, Snapshot and
 * setBoth put values back or keep twins in step. Each test gets a fresh Scripted double whose root
 * holds codes.sqlite, and init first fills many globals with -777 and "marker" so any variable a
 * call leaves alone stays visible. The column-to-variable table is written out by hand, so the
 * program's own mapping is checked against a separate list rather than against itself.
 */
#include "preferences/savedcriteria.h"
#include "app/globals.h"
#include "platform/doubles/scripted.h"
#include "platform/errors.h"
#include "support/fixture.h"
#include "support/testmain.h"

#include <QSqlQuery>
#include <functional>

using namespace globals;

namespace {

// Each codes column with the saved variable it must reach and its session
// twin, written out here independently of the program's own table.
struct Target {
    // Reads the saved variable at call time, so a lookup after load sees what load wrote.
    std::function<QVariant()> saved;
    // Reads the session twin; column calls it only after setSearchCriteria has copied the saved
    // values across.
    std::function<QVariant()> session;
};

// fromValue keeps each variable's own type, so a qint64 target equals only qint64 variants and a
// bool target only bool ones; the lambdas capture nothing because the targets are globals. For the
// language name both lambdas read pLanguageName, the one variable it has.
#define TARGET(pref, sess)                                                                         \
    Target{[] { return QVariant::fromValue(pref); }, [] { return QVariant::fromValue(sess); }}

const QMap<QString, Target> &targets()
{
    // Built once on first call; it holds 32 entries, the same count writeRow expects from
    // savedcriteria::columns().
    static const QMap<QString, Target> map = {
        {"dbLanguageName", TARGET(pLanguageName, pLanguageName)},
        {"dbSayWord", TARGET(intSayWordPref, intSayWord)},
        {"dbSayWordFrequency", TARGET(intSayWordFrequencyPref, intSayWordFrequency)},
        {"dbSayMeaning", TARGET(intSayMeaningPref, intSayMeaning)},
        {"dbSayIgnore", TARGET(intSayIgnorePref, intSayIgnore)},
        {"dbHighDiff", TARGET(intHighDiffPref, intHighDiff)},
        {"dbLowDiff", TARGET(intLowDiffPref, intLowDiff)},
        {"dbSearchFrequency", TARGET(bolSearchFrequencyPref, bolSearchFrequency)},
        {"dbHighFreq", TARGET(intHighFreqPref, intHighFreq)},
        {"dbLowFreq", TARGET(intLowFreqPref, intLowFreq)},
        {"dbSearchChapter", TARGET(bolSearchChapterPref, bolSearchChapter)},
        {"dbHighChpt", TARGET(intHighChptPref, intHighChpt)},
        {"dbLowChpt", TARGET(intLowChptPref, intLowChpt)},
        {"dbSearchType", TARGET(bolSearchTypePref, bolSearchType)},
        {"dbNoun", TARGET(bolNounPref, bolNoun)},
        {"dbAdj", TARGET(bolAdjPref, bolAdj)},
        {"dbVerb", TARGET(bolVerbPref, bolVerb)},
        {"dbPrep", TARGET(bolPrepPref, bolPrep)},
        {"dbOther", TARGET(bolOtherPref, bolOther)},
        {"dbGram", TARGET(bolGramPref, bolGram)},
        {"dbStem", TARGET(bolStemPref, bolStem)},
        {"dbSetDiffAuto", TARGET(bolSetDiffAutoPref, bolSetDiffAuto)},
        {"dbSeconds", TARGET(intSecondsPref, intSeconds)},
        {"dbDirection", TARGET(bolDirectionPref, bolDirection)},
        {"dbFontOfForeign", TARGET(pFontOfForeignPref, pFontOfForeign)},
        {"dbSizeOfForeign", TARGET(intSizeOfForeignPref, intSizeOfForeign)},
        {"dbColorOfForeign", TARGET(pColorOfForeignPref, pColorOfForeign)},
        {"dbFontOfMeaning", TARGET(pFontOfMeaningPref, pFontOfMeaning)},
        {"dbSizeOfMeaning", TARGET(intSizeOfMeaningPref, intSizeOfMeaning)},
        {"dbSizeOfParts", TARGET(intSizeOfPartsPref, intSizeOfParts)},
        {"dbPrintFontOfMeaning", TARGET(pPrintFontOfMeaningPref, pPrintFontOfMeaning)},
        {"dbPrintSizeOfMeaning", TARGET(intPrintSizeOfMeaningPref, intPrintSizeOfMeaning)},
    };
    return map;
}

// Gives every saved and session variable a value no database row holds.
void fillWithMarkers()
{
    // The language name has a single copy, shared by saved and session use.
    pLanguageName = "marker";
    // Every saved integer gets -777, but among session integers only these three do, and no bool
    // variable gets a marker, so only these can show that a call left them untouched.
    for (qint64 *v : {&intSayWordPref, &intSayWordFrequencyPref, &intSayMeaningPref,
                      &intSayIgnorePref, &intHighDiffPref, &intLowDiffPref, &intHighFreqPref,
                      &intLowFreqPref, &intHighChptPref, &intLowChptPref, &intSecondsPref,
                      &intSizeOfForeignPref, &intSizeOfMeaningPref, &intSizeOfPartsPref,
                      &intPrintSizeOfMeaningPref, &intSayWord, &intLowDiff, &intSeconds})
        *v = -777;
    // Every saved string, plus the session foreign-word font, is set to "marker".
    for (QString *v : {&pFontOfForeignPref, &pColorOfForeignPref, &pFontOfMeaningPref,
                       &pPrintFontOfMeaningPref, &pFontOfForeign})
        *v = "marker";
}

} // namespace

// Every test starts with a new Scripted double, a database path inside its root and marker values
// in the globals; the database itself is made by each test, so its contents come from that test
// alone.
class TestSavedCriteria : public QObject {
    Q_OBJECT
    std::unique_ptr<platform::Scripted> scripted;
    QString path;

    // Builds a database with one word and the codes row, each entry of codes overriding one column
    // of the new-database row, then loads it; the result is empty on success, otherwise load's
    // message, or "fixture failed" when the database could not be made. With withRow false the
    // codes table gets no row.
    QString loadFrom(const QMap<QString, QString> &codes, bool withRow = true)
    {
        if (!fixture::createDatabase(path, {fixture::Word{}}, codes, withRow))
            return "fixture failed";
        QSqlDatabase db = fixture::open(path);
        QString message;
        const bool ok = savedcriteria::load(db, &message);
        fixture::close(db);
        return ok ? QString() : message;
    }

private slots:
    void init()
    {
        scripted = std::make_unique<platform::Scripted>();
        path = scripted->root.filePath("codes.sqlite");
        // Runs before each test, so values left by one test cannot hide a load that skipped a
        // variable.
        fillWithMarkers();
    }
    void cleanup() { scripted.reset(); }

    // Each row sets one column away from the new-database row; the value must
    // reach its own saved variable, converted, and its session twin once
    // copied.
    void column_data()
    {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QVariant>("expected");
        // Wraps numbers as qint64 so they compare equal to what the integer targets return.
        const auto n = [](qint64 v) { return QVariant::fromValue(v); };
        QTest::newRow("language") << "dbLanguageName" << "Hebrew" << QVariant("Hebrew");
        QTest::newRow("say word") << "dbSayWord" << "3" << n(3);
        QTest::newRow("say frequency") << "dbSayWordFrequency" << "4" << n(4);
        QTest::newRow("say meaning") << "dbSayMeaning" << "5" << n(5);
        QTest::newRow("say ignore") << "dbSayIgnore" << "-2" << n(-2);
        QTest::newRow("high difficulty") << "dbHighDiff" << "4" << n(4);
        QTest::newRow("low difficulty") << "dbLowDiff" << "2" << n(2);
        QTest::newRow("frequency flag") << "dbSearchFrequency" << "0" << QVariant(false);
        QTest::newRow("high frequency") << "dbHighFreq" << "900" << n(900);
        QTest::newRow("low frequency") << "dbLowFreq" << "12" << n(12);
        // Flags are on only for "1" among the values tried: "0", "2", "-1" and an empty value all
        // load as false.
        QTest::newRow("chapter flag 2 is off") << "dbSearchChapter" << "2" << QVariant(false);
        QTest::newRow("high chapter") << "dbHighChpt" << "30" << n(30);
        QTest::newRow("low chapter") << "dbLowChpt" << "5" << n(5);
        QTest::newRow("type flag -1 is off") << "dbSearchType" << "-1" << QVariant(false);
        QTest::newRow("noun") << "dbNoun" << "0" << QVariant(false);
        QTest::newRow("adjective empty is off") << "dbAdj" << QString() << QVariant(false);
        QTest::newRow("verb") << "dbVerb" << "0" << QVariant(false);
        QTest::newRow("preposition") << "dbPrep" << "0" << QVariant(false);
        QTest::newRow("other") << "dbOther" << "0" << QVariant(false);
        QTest::newRow("grammar") << "dbGram" << "1" << QVariant(true);
        QTest::newRow("stem") << "dbStem" << "1" << QVariant(true);
        QTest::newRow("automatic difficulty") << "dbSetDiffAuto" << "0" << QVariant(false);
        // Numbers keep their integer part: "7.9" loads as 7, and "30pt" below loads as 30.
        QTest::newRow("seconds, fraction cut") << "dbSeconds" << "7.9" << n(7);
        QTest::newRow("direction") << "dbDirection" << "0" << QVariant(false);
        QTest::newRow("word font") << "dbFontOfForeign" << "Gentium" << QVariant("Gentium");
        QTest::newRow("word size") << "dbSizeOfForeign" << "100" << n(100);
        // Zero makes a size fall back (144 for the foreign word, 48 for the meaning, 24 for print)
        // and a missing parts size gives 36, while -5 is kept; these differ from the new-database
        // row's sizes, so they come from load, not from the fixture.
        QTest::newRow("word size 0 falls back") << "dbSizeOfForeign" << "0" << n(144);
        QTest::newRow("word size negative stays") << "dbSizeOfForeign" << "-5" << n(-5);
        QTest::newRow("colour") << "dbColorOfForeign" << "purple" << QVariant("purple");
        // An empty or NULL colour loads as "Blue".
        QTest::newRow("colour empty falls back") << "dbColorOfForeign" << "" << QVariant("Blue");
        QTest::newRow("colour null falls back")
            << "dbColorOfForeign" << QString() << QVariant("Blue");
        QTest::newRow("meaning font") << "dbFontOfMeaning" << "Verdana" << QVariant("Verdana");
        QTest::newRow("meaning size") << "dbSizeOfMeaning" << "40" << n(40);
        QTest::newRow("meaning size 0 falls back") << "dbSizeOfMeaning" << "0" << n(48);
        QTest::newRow("parts size, letters after") << "dbSizeOfParts" << "30pt" << n(30);
        QTest::newRow("parts size null falls back") << "dbSizeOfParts" << QString() << n(36);
        QTest::newRow("print font") << "dbPrintFontOfMeaning" << "Arial" << QVariant("Arial");
        QTest::newRow("print size") << "dbPrintSizeOfMeaning" << "11" << n(11);
        QTest::newRow("print size 0 falls back") << "dbPrintSizeOfMeaning" << "0" << n(24);
    }
    void column()
    {
        QFETCH(QString, column);
        QFETCH(QString, stored);
        QFETCH(QVariant, expected);
        // Only the named column differs from the new-database row, and load must succeed.
        QCOMPARE(loadFrom({{column, stored}}), QString());
        const Target &target = targets()[column];
        QCOMPARE(target.saved(), expected);
        // The session side is checked only after this copy, so load alone need not touch it; for
        // the language name both sides read the same variable.
        savedcriteria::setSearchCriteria();
        QCOMPARE(target.session(), expected);
    }

    void newDatabaseRowKeepsItsSizes()
    {
        QCOMPARE(loadFrom({}), QString());
        // The new-database row's own sizes, 128, 60, 72 and 12, are not zero, so none of the
        // fallbacks applies.
        QCOMPARE(intSizeOfForeignPref, 128);
        QCOMPARE(intSizeOfMeaningPref, 60);
        QCOMPARE(intSizeOfPartsPref, 72);
        QCOMPARE(intPrintSizeOfMeaningPref, 12);
        QCOMPARE(pColorOfForeignPref, QStringLiteral("Blue"));
        // Loading fills only the saved copy.
        QCOMPARE(intSayWord, -777);
        QCOMPARE(pFontOfForeign, QStringLiteral("marker"));
    }

    // A row that cannot be read whole changes nothing and says why.
    void unreadableRow_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("message");
        // An empty damage means the codes table is created without its row; the dropped-table case
        // passes the engine's own text through.
        QTest::newRow("no row") << "" << "You do not have any preferences. This shouldn't happen.";
        QTest::newRow("no table") << "DROP TABLE codes" << "no such table: CODES";
        QTest::newRow("a column missing")
            << "ALTER TABLE codes DROP COLUMN dbSizeOfParts"
            << "The preferences of this database are incomplete: the column dbSizeOfParts is "
               "missing.";
    }
    void unreadableRow()
    {
        QFETCH(QString, damage);
        // The row is left out only for the "no row" case.
        QVERIFY(fixture::createDatabase(path, {fixture::Word{}}, {}, !damage.isEmpty()));
        QSqlDatabase db = fixture::open(path);
        if (!damage.isEmpty())
            QVERIFY(QSqlQuery(db).exec(damage));
        QString message;
        QVERIFY(!savedcriteria::load(db, &message));
        fixture::close(db);
        QTEST(message, "message");
        // A failure partway through the columns, such as the missing dbSizeOfParts, still leaves
        // even the language and word variables as they were.
        QCOMPARE(pLanguageName, QStringLiteral("marker"));
        QCOMPARE(intSayWordPref, -777);
        QCOMPARE(intSizeOfForeignPref, -777);
        QCOMPARE(pColorOfForeignPref, QStringLiteral("marker"));
    }

    // Writing: 32 columns from the session copy (the direction from the saved
    // copy, the language only when it has text) into the first row, the five
    // others left alone; read back, the row gives the same values.
    void writeRow_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("storedLanguage");
        QTest::newRow("language written") << "Hebrew" << "Hebrew";
        QTest::newRow("empty language left alone") << "" << "Greek";
    }
    void writeRow()
    {
        QFETCH(QString, language);
        // These four columns lie outside the 32 that write handles; giving them distinct values
        // lets the final row show they were left alone.
        QVERIFY(fixture::createDatabase(path, {fixture::Word{}},
                                        {{"dbVersion", "7"}, {"dbAcceptableTypes", "NV"},
                                         {"dbPrintFontOfForeign", "Pf"},
                                         {"dbPrintSizeOfForeign", "13"}}));
        QSqlDatabase db = fixture::open(path);
        QString message;
        QVERIFY(savedcriteria::load(db, &message));
        savedcriteria::setSearchCriteria();
        // Session values apart from every saved one; the saved direction on
        // and the session's off, so the row shows which copy it took.
        intSayWord = 1, intSayWordFrequency = 2, intSayMeaning = 0, intSayIgnore = 1;
        intHighDiff = 4, intLowDiff = 2;
        bolSearchFrequency = true, intHighFreq = 900, intLowFreq = -3;
        bolSearchChapter = false, intHighChpt = 100000, intLowChpt = 5;
        bolSearchType = true, bolNoun = false, bolAdj = true, bolVerb = false, bolPrep = true;
        bolOther = false, bolGram = true, bolStem = false, bolSetDiffAuto = true;
        intSeconds = 10;
        // Worked row: the flags go out as 1 and 0, intLowFreq -3 and intHighChpt 100000 go out
        // unchanged, and the run ends "10|1", that is dbSeconds 10 and then the direction 1 taken
        // from bolDirectionPref although bolDirection is false.
        bolDirectionPref = true, bolDirection = false;
        pFontOfForeign = "Gentium", intSizeOfForeign = 96, pColorOfForeign = "red";
        pFontOfMeaning = "Verdana", intSizeOfMeaning = 36, intSizeOfParts = 48;
        pPrintFontOfMeaning = "Arial", intPrintSizeOfMeaning = 10;
        // With an empty name the column keeps the fixture's "Greek".
        pLanguageName = language;
        QVERIFY2(savedcriteria::write(db, &message), qPrintable(message));
        fixture::close(db);

        QCOMPARE(savedcriteria::columns().size(), 32);
        // The five untouched columns come first: dbSequenceCode stays 1 and the four set above
        // read back as 7, NV, Pf and 13.
        const QString columns = "dbSequenceCode, dbVersion, dbAcceptableTypes, "
                                "dbPrintFontOfForeign, dbPrintSizeOfForeign, "
                                + savedcriteria::columns().join(", ");
        const QStringList rows = fixture::rowsAsText(path, "SELECT " + columns + " FROM codes");
        // A single row, so the write updates the existing row instead of adding one.
        QCOMPARE(rows.size(), 1);
        QFETCH(QString, storedLanguage);
        QCOMPARE(rows[0], "1|7|NV|Pf|13|" + storedLanguage
                              + "|1|2|0|1|4|2|1|900|-3|0|100000|5|1|0|1|0|1|0|1|0|1|10|1|"
                                "Gentium|96|red|Verdana|36|48|Arial|10");
    }

    void refusedWrite_data()
    {
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("message");
        QTest::newRow("no row") << "DELETE FROM codes"
                                << "You do not have any preferences. This shouldn't happen.";
        QTest::newRow("refused by the engine")
            << "CREATE TRIGGER no BEFORE UPDATE ON codes BEGIN SELECT RAISE(ABORT, 'locked'); END"
            << "locked";
    }
    void refusedWrite()
    {
        QFETCH(QString, damage);
        // Default database with its row, then the damage: deleting the row, or a trigger that
        // aborts any update with the text "locked", which write must pass on as its message.
        QVERIFY(fixture::createDatabase(path));
        QSqlDatabase db = fixture::open(path);
        QVERIFY(QSqlQuery(db).exec(damage));
        // Taken after the damage, so the final check asks only whether the write changed anything.
        const QStringList before = fixture::rowsAsText(path, "SELECT * FROM codes");
        QString message;
        // Load fails once the row is deleted; write must refuse in both cases.
        QVERIFY(savedcriteria::load(db, &message) || damage.startsWith("DELETE"));
        // A session value is changed so the write has something to store.
        intHighDiff = 2;
        QVERIFY(!savedcriteria::write(db, &message));
        QTEST(message, "message");
        // Nothing is left half-done: the row is as it was, and the connection
        // takes a new transaction.
        QVERIFY(db.transaction());
        QVERIFY(db.rollback());
        fixture::close(db);
        QCOMPARE(fixture::rowsAsText(path, "SELECT * FROM codes"), before);
    }

    // A row that write read goes back exactly as it stood, each value with
    // its own type (text, integer, real, NULL), whatever the write made of it.
    void restorePutsTheRowBack()
    {
        // dbSeconds holds the text "12a" and dbFontOfForeign below becomes NULL, so restore must
        // bring back the stored type, not what load made of it.
        QVERIFY(fixture::createDatabase(path, {fixture::Word{}},
                                        {{"dbSeconds", "12a"}, {"dbLanguageName", "Greek"}}));
        QSqlDatabase db = fixture::open(path);
        // Worked types for the checks below: dbHighDiff integer 4, dbFontOfForeign NULL,
        // dbSizeOfForeign real 2.5; dbVersion is outside the 32 columns and is selected only to
        // show it stays as it was.
        QVERIFY(QSqlQuery(db).exec("UPDATE codes SET dbHighDiff = 4, dbFontOfForeign = NULL, "
                                   "dbSizeOfForeign = 2.5, dbVersion = 7"));
        QStringList typed;
        // Each column reads as its storage type and quoted value, such as "integer:4" or
        // "text:'12a'", so a restore that kept the value but changed its type would still differ.
        for (const QString &column : savedcriteria::columns() + QStringList{"dbVersion"})
            typed << "typeof(" + column + ") || ':' || quote(" + column + ")";
        const QString select = "SELECT " + typed.join(", ") + " FROM codes";
        const QStringList before = fixture::rowsAsText(path, select);
        QString message;
        QVERIFY(savedcriteria::load(db, &message));
        savedcriteria::setSearchCriteria();
        // Language, difficulty and foreign font now differ from what was stored, so the write must
        // alter the row.
        intHighDiff = 1;
        pFontOfForeign = "Gentium";
        pLanguageName = "Hebrew";
        savedcriteria::StoredRow row;
        // The write also fills row with the columns as they stood before it, one value per column
        // of savedcriteria::columns().
        QVERIFY2(savedcriteria::write(db, &message, &row), qPrintable(message));
        QCOMPARE(row.values.size(), savedcriteria::columns().size());
        QVERIFY(fixture::rowsAsText(path, select) != before);

        QVERIFY2(savedcriteria::restore(db, row, &message), qPrintable(message));
        QCOMPARE(fixture::rowsAsText(path, select), before);
        // These confirm the earlier snapshot really holds all four storage types, so the equality
        // above covers each of them.
        QVERIFY(before.value(0).contains("integer:4|"));
        QVERIFY(before.value(0).contains("|null:NULL|"));
        QVERIFY(before.value(0).contains("|real:2.5|"));
        QVERIFY(before.value(0).contains("|text:'12a'|"));

        // A restore the engine refuses says so and changes nothing.
        const QStringList stored = fixture::rowsAsText(path, select);
        QVERIFY(QSqlQuery(db).exec("CREATE TRIGGER no BEFORE UPDATE ON codes BEGIN "
                                   "SELECT RAISE(ABORT, 'locked'); END"));
        // Changing one stored value means the restore has to update the row, which fires the
        // trigger.
        row.values[5] = 3;
        QVERIFY(!savedcriteria::restore(db, row, &message));
        // The engine's own text comes back as the message.
        QCOMPARE(message, QStringLiteral("locked"));
        fixture::close(db);
        QCOMPARE(fixture::rowsAsText(path, select), stored);
    }

    void snapshotPutsBothCopiesBack()
    {
        QCOMPARE(loadFrom({}), QString());
        savedcriteria::setSearchCriteria();
        // Taken after load and copy, when both copies agree.
        const savedcriteria::Snapshot snapshot;
        intHighDiff = intHighDiffPref = 99;
        // pLanguageName has one copy only, and restore must bring it back too.
        pFontOfForeign = pFontOfForeignPref = pLanguageName = "changed";
        // Only the session direction flips, so the check shows restore returns it to the saved
        // value.
        bolDirection = !bolDirection;
        snapshot.restore();
        QCOMPARE(intHighDiff, intHighDiffPref);
        QVERIFY(intHighDiff != 99);
        QCOMPARE(pFontOfForeign, pFontOfForeignPref);
        QVERIFY(pLanguageName != "changed");
        QCOMPARE(bolDirection, bolDirectionPref);
    }

    // setBoth gives a session variable and its own saved twin the value; a
    // variable without a twin in the table (the language name has one copy
    // only) throws and keeps its value.
    void setBothReachesTheTwin()
    {
        // Both stem copies start false, since the bool variables carry no marker.
        bolStem = bolStemPref = false;
        savedcriteria::setBoth(intHighChpt, 12);
        savedcriteria::setBoth(bolStem, true);
        savedcriteria::setBoth(pColorOfForeign, QStringLiteral("green"));
        // intLowChptPref staying -777 shows that setBoth reached the twin of intHighChpt and no
        // neighbouring column.
        QCOMPARE((QList<qint64>{intHighChpt, intHighChptPref, intLowChptPref}),
                 (QList<qint64>{12, 12, -777}));
        QVERIFY(bolStem && bolStemPref);
        QCOMPARE(pColorOfForeignPref, QStringLiteral("green"));
        // The saved copy of another string stays untouched.
        QCOMPARE(pFontOfForeignPref, QStringLiteral("marker"));

        // The language name has no separate saved twin, so setBoth throws MissingObjectError, and
        // the check after it shows the throw comes before any assignment.
        QVERIFY_THROWS_EXCEPTION(platform::MissingObjectError,
                                 savedcriteria::setBoth(pLanguageName, QStringLiteral("x")));
        QCOMPARE(pLanguageName, QStringLiteral("marker"));
    }

    // Each session variable that picks words reaches its own member of the
    // criteria and no other; the pairs are written out here independently of
    // the program's table.
    void sessionCriteriaReadsEachVariable()
    {
        using savedcriteria::Criteria;
        // Pairs of session variable and Criteria member, matched by name here.
        const std::pair<qint64 *, qint64 Criteria::*> numbers[] = {
            {&intLowDiff, &Criteria::lowDiff},   {&intHighDiff, &Criteria::highDiff},
            {&intLowFreq, &Criteria::lowFreq},   {&intHighFreq, &Criteria::highFreq},
            {&intLowChpt, &Criteria::lowChpt},   {&intHighChpt, &Criteria::highChpt}};
        const std::pair<bool *, bool Criteria::*> flags[] = {
            {&bolSearchFrequency, &Criteria::searchFrequency},
            {&bolSearchChapter, &Criteria::searchChapter},
            {&bolSearchType, &Criteria::searchType},
            {&bolNoun, &Criteria::noun},
            {&bolAdj, &Criteria::adj},
            {&bolVerb, &Criteria::verb},
            {&bolPrep, &Criteria::prep},
            {&bolOther, &Criteria::other},
            {&bolStem, &Criteria::stem},
            {&bolGram, &Criteria::gram}};
        // Zeroes every listed variable so exactly one differs in each pass; a default-constructed
        // Criteria must then compare equal except for that one member.
        const auto clearAll = [&] {
            for (const auto &[variable, member] : numbers)
                *variable = 0;
            for (const auto &[variable, member] : flags)
                *variable = false;
        };
        // Setting one variable to 7 and the matching member of a default Criteria to 7 shows that
        // variable feeds that member and no other.
        for (const auto &[variable, member] : numbers) {
            clearAll();
            *variable = 7;
            Criteria expected;
            expected.*member = 7;
            QVERIFY(savedcriteria::sessionCriteria() == expected);
        }
        for (const auto &[variable, member] : flags) {
            clearAll();
            *variable = true;
            Criteria expected;
            expected.*member = true;
            QVERIFY(savedcriteria::sessionCriteria() == expected);
        }
    }
};

LEXORUNDA_TEST_MAIN(TestSavedCriteria)
#include "tst_savedcriteria.moc"

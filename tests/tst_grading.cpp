// Grading a word, the pending-changes and missed-words lists, and saving the
// pending changes back to the database.
#include "app/globals.h"
#include "drill/grading.h"
#include "platform/doubles/scripted.h"
#include "support/filesizelimit.h"
#include "support/fixture.h"
#include "support/testmain.h"

#include <QSqlError>
#include <QSqlQuery>
#include <limits>

using namespace globals;

namespace {

// A session over n words with nothing pending.
void startSession(qint64 words)
{
    // The session's word count is stored as the last index, so a session of n words stores n - 1.
    // `listsGrow` depends on this: `startSession(1)` stores 0, and `clearChanges` then leaves both
    // lists with one slot.
    intNumberOfWords = words - 1;
    grading::clearChanges();
}

// Each word's difficulty, flag and counter, in sequence order.
QList<QVariantList> flashValues(const QString &path)
{
    // Rows come back in sequence order, so index 0 is word 1. The three columns match
    // `verifyUntouched`'s {5, 1, 4} and the expected lists in the save tests.
    return fixture::select(path, QStringLiteral("SELECT dbDifficulty, dbSetDiffWordAuto, dbCounter "
                                                "FROM flash ORDER BY dbSequence"));
}

// Builds a pending change in the order {sequence, difficulty, flag, counter}, the same layout
// `grade` returns in `graded.row` and `storeRow` keeps in `arrSave`.
QList<qint64> row(qint64 sequence, qint64 difficulty, qint64 flag, qint64 counter)
{
    return {sequence, difficulty, flag, counter};
}

} // namespace

class TestGrading : public QObject {
    Q_OBJECT
    std::unique_ptr<platform::Scripted> scripted;
    // Rebuilt by `init` before every test. `otherDatabaseOpen` points it at a second file for a
    // while and then restores it, so `openDb` and `flashValues` follow whichever file it names.
    QString path; // a database of three words, difficulty 5, flag 1, counter 4

    // Opens the fixture as db, optionally with connection options.
    void openDb(const QString &options = QString())
    {
        // A fresh connection name for every open, so reopening with other options never reuses a
        // connection still registered under an old name. The opened connection is stored in the
        // shared `db`, which is the one that `grading::databaseFile(db)` reads.
        static int connections = 0;
        db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"),
                                       QStringLiteral("grading-%1").arg(++connections));
        db.setDatabaseName(path);
        db.setConnectOptions(options);
        // Options such as read-only or a zero busy timeout take effect only at `open`, which is
        // why `saveFails` closes and reopens rather than changing a live connection.
        QVERIFY2(db.open(), qPrintable(db.lastError().text()));
    }

    // Three graded words and one missed word, made in the open database.
    void gradeThree()
    {
        // Resets the pending state to a three-word session before filling it. Callers such as
        // `ignore` that have already started a session get a second reset, and that does no harm.
        startSession(3);
        // Each stored row differs from the fixture's {5, 1, 4}. A save can therefore be seen word
        // by word: word 1 clears its flag, word 2 has a negative counter, word 3 has difficulty 1.
        grading::storeRow(row(1, 2, 0, 5));
        grading::storeRow(row(2, 3, 1, -1));
        grading::storeRow(row(3, 1, 1, 8));
        // One missed word, so `intSessionErrors` becomes 1; `verifyStillPending` and the save
        // tests check that count.
        grading::recordMiss({"2", "kai", "and"});
    }

    // The state `gradeThree` leaves behind. A failed save must leave all of it in place: the dirty
    // flag, three rows in order, and the one miss.
    void verifyStillPending()
    {
        QVERIFY(bolDirty);
        QCOMPARE(intSavePointer, 3);
        QCOMPARE(arrSave.mid(0, 3), (QList<QList<qint64>>{row(1, 2, 0, 5), row(2, 3, 1, -1),
                                                           row(3, 1, 1, 8)}));
        QCOMPARE(intSessionErrors, 1);
        QCOMPARE(arrErrors[0], (QStringList{"2", "kai", "and"}));
    }

    // Checks that no fixture word was written: all three still hold difficulty 5, flag 1 and
    // counter 4.
    void verifyUntouched()
    {
        const QVariantList loaded = {5, 1, 4};
        QCOMPARE(flashValues(path), (QList<QVariantList>{loaded, loaded, loaded}));
    }

private slots:
    void init()
    {
        // A new scripted platform per test gives empty answer, message and dialog queues, and a
        // fresh root folder for the database.
        scripted = std::make_unique<platform::Scripted>();
        path = scripted->root.filePath(QStringLiteral("words.sqlite"));
        QVERIFY(fixture::createDatabase(path, {fixture::Word{}, fixture::Word{}, fixture::Word{}}));
        openDb();
    }

    void cleanup()
    {
        // Some tests close `db` and leave it closed, and `isValid` guards the close in that case.
        if (db.isValid())
            fixture::close(db);
        scripted.reset();
    }

    void counterRule_data()
    {
        QTest::addColumn<qint64>("counter");
        QTest::addColumn<qint64>("difficulty");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("ruleOn");
        QTest::addColumn<qint64>("popupRow");
        QTest::addColumn<qint64>("storedDifficulty");
        QTest::addColumn<qint64>("storedCounter");
        QTest::addColumn<bool>("byHand");

        constexpr qint64 max = std::numeric_limits<qint64>::max();
        // Used by the two boundary rows: a right answer at the largest counter and a wrong answer
        // at the smallest must leave the counter as it is rather than wrap.
        constexpr qint64 min = std::numeric_limits<qint64>::min();
        // The rule on, the popup as loaded.
        QTest::newRow("right to 7 is easier") << 6LL << 3LL << "right" << true << 3LL << 2LL << 4LL << false;
        // Rows with the rule on. The rule fires only when the counter steps onto 7 from 6, or onto
        // 1 from 2. The difficulty then moves one step and the counter goes back to 4. For
        // example, counter 6 and difficulty 5 answered right: 6 + 1 = 7 fires, difficulty becomes
        // 4, counter becomes 4.
        QTest::newRow("right to 7 from 5") << 6LL << 5LL << "right" << true << 5LL << 4LL << 4LL << false;
        // At difficulty 1 a step to 7 cannot lower the difficulty further, and this row expects
        // the counter stored as 1 instead of 4.
        QTest::newRow("right at difficulty 1") << 6LL << 1LL << "right" << true << 1LL << 1LL << 1LL << false;
        QTest::newRow("wrong to 1 is harder") << 2LL << 4LL << "wrong" << true << 4LL << 5LL << 4LL << false;
        // At difficulty 5 a wrong step onto 1 cannot raise the difficulty, so the counter is
        // stored as 7.
        QTest::newRow("wrong at difficulty 5") << 2LL << 5LL << "wrong" << true << 5LL << 5LL << 7LL << false;
        // Counter 1 answered wrong steps to 0. Only an arrival at 1 from 2 fires the rule, so the
        // difficulty stays at 3.
        QTest::newRow("wrong from 1") << 1LL << 3LL << "wrong" << true << 3LL << 3LL << 0LL << false;
        QTest::newRow("right from 7") << 7LL << 3LL << "right" << true << 3LL << 3LL << 8LL << false;
        // Counters outside 1 to 7 just step by one, for example -3 wrong becomes -4 and 9 right
        // becomes 10, with no change to the difficulty.
        QTest::newRow("wrong below range") << -3LL << 3LL << "wrong" << true << 3LL << 3LL << -4LL << false;
        QTest::newRow("right above range") << 9LL << 3LL << "right" << true << 3LL << 3LL << 10LL << false;
        QTest::newRow("right from 0") << 0LL << 3LL << "right" << true << 3LL << 3LL << 1LL << false;
        // Kinds written in other capitals are graded as plain steps here: 4 + 1 = 5 and 4 - 1 = 3.
        // Neither crosses the rule's triggers, so the rule is not tested on these rows.
        QTest::newRow("plain right") << 4LL << 3LL << "Right" << true << 3LL << 3LL << 5LL << false;
        QTest::newRow("plain wrong") << 4LL << 3LL << "WRONG" << true << 3LL << 3LL << 3LL << false;
        // An empty kind is an edit with no answer, and the counter is stored unchanged.
        QTest::newRow("edit alone") << 6LL << 3LL << "" << true << 3LL << 3LL << 6LL << false;
        QTest::newRow("right at the top") << max << 3LL << "right" << true << 3LL << 3LL << max << false;
        QTest::newRow("wrong at the bottom") << min << 3LL << "wrong" << true << 3LL << 3LL << min << false;
        // The rule off.
        QTest::newRow("off right") << 6LL << 3LL << "right" << false << 3LL << 3LL << 6LL << false;
        QTest::newRow("off wrong") << 2LL << 3LL << "wrong" << false << 3LL << 3LL << 2LL << false;
        // A difficulty chosen by hand: counter 4, no rule.
        QTest::newRow("by hand, right") << 6LL << 3LL << "right" << true << 5LL << 5LL << 4LL << true;
        QTest::newRow("by hand, wrong") << 2LL << 3LL << "wrong" << true << 1LL << 1LL << 4LL << true;
        QTest::newRow("by hand, rule off") << 6LL << 3LL << "right" << false << 2LL << 2LL << 4LL << true;
        // Popup row 0 stores difficulty 1. The last row shows a stored 7 loading as a blank popup,
        // and a save then writes 1.
        QTest::newRow("blank row") << 6LL << 3LL << "right" << true << 0LL << 1LL << 4LL << true;
        QTest::newRow("stored 7 shows blank") << 5LL << 7LL << "" << true << 0LL << 1LL << 4LL << true;
    }

    void counterRule()
    {
        QFETCH(qint64, counter);
        QFETCH(qint64, difficulty);
        QFETCH(QString, kind);
        QFETCH(bool, ruleOn);
        QFETCH(qint64, popupRow);
        QFETCH(qint64, storedDifficulty);
        QFETCH(qint64, storedCounter);
        QFETCH(bool, byHand);

        const grading::Graded graded =
            grading::grade({42, difficulty, true, counter}, {popupRow, true}, ruleOn, kind);
        QCOMPARE(graded.row, row(42, storedDifficulty, 1, storedCounter));
        // The flag column is always 1 here because the box is ticked in every row.
        QCOMPARE(graded.changedManually, byHand);
        // The card's difficulty follows the popup, not the rule.
        QCOMPARE(graded.currentDifficulty, byHand ? storedDifficulty : difficulty);
    }

    void flagFollowsTheBox_data()
    {
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<bool>("ticked");
        QTest::newRow("kept on") << true << true;
        QTest::newRow("cleared") << true << false;
        QTest::newRow("set") << false << true;
    }

    void flagFollowsTheBox()
    {
        QFETCH(bool, loaded);
        QFETCH(bool, ticked);
        // Loaded difficulty 3 with popup row 3 means the difficulty was not changed, so only the
        // box differs.
        const auto graded = grading::grade({1, 3, loaded, 4}, {3, ticked}, true, "right");
        QCOMPARE(graded.row[2], ticked ? 1 : 0);
        // By contrast, a popup change by hand resets the counter to 4, as the by-hand rows of
        // `counterRule` show.
        QCOMPARE(graded.row[3], 5); // a flag edit alone keeps the counter rule
    }

    void edits_data()
    {
        QTest::addColumn<qint64>("popupRow");
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<qint64>("startDifficulty");
        QTest::addColumn<qint64>("startFlag");
        QTest::addColumn<bool>("edited");
        QTest::newRow("as loaded") << 3LL << true << 3LL << 1LL << false;
        QTest::newRow("difficulty") << 4LL << true << 3LL << 1LL << true;
        QTest::newRow("box") << 3LL << false << 3LL << 1LL << true;
        QTest::newRow("stored flag 2") << 3LL << false << 3LL << 2LL << true;
        QTest::newRow("stored difficulty 9") << 0LL << false << 9LL << 0LL << true;
    }

    void edits()
    {
        QFETCH(qint64, popupRow);
        QFETCH(bool, ticked);
        QFETCH(qint64, startDifficulty);
        QFETCH(qint64, startFlag);
        QFETCH(bool, edited);
        // The popup row and box are compared against the difficulty and flag as stored. A stored
        // flag of 2 never equals either box state, and a stored difficulty of 9 never equals popup
        // row 0, so both count as edits.
        QCOMPARE(grading::hasEdits({popupRow, ticked}, startDifficulty, startFlag), edited);
    }

    // More changes and misses than selected words: every one is kept.
    void listsGrow()
    {
        // One word, so each list starts with a single slot. Storing three rows and three misses
        // checks that the lists grow past the session size and do not overwrite the last slot.
        startSession(1);
        QCOMPARE(arrSave.size(), 1);
        QCOMPARE(arrErrors.size(), 1);
        for (qint64 i = 1; i <= 3; ++i) {
            // All three changes are for word 1 and are kept as separate entries in arrival order,
            // not merged.
            grading::storeRow(row(1, i, 0, i));
            grading::recordMiss({"1", QString::number(i), "m"});
        }
        QVERIFY(bolDirty);
        QCOMPARE(intSavePointer, 3);
        QCOMPARE(arrSave, (QList<QList<qint64>>{row(1, 1, 0, 1), row(1, 2, 0, 2), row(1, 3, 0, 3)}));
        QCOMPARE(intSessionErrors, 3);
        QCOMPARE(arrErrors[2], (QStringList{"1", "3", "m"}));

        // With the last index at -1, `clearChanges` sizes the list to 0 slots. A later `storeRow`
        // must still append, which the final check proves.
        intNumberOfWords = -1; // a reload of no missed words
        grading::clearChanges();
        QCOMPARE(arrSave.size(), 0);
        QCOMPARE(intSavePointer, 0);
        QCOMPARE(intSessionErrors, 0);
        QVERIFY(!bolDirty);
        grading::storeRow(row(1, 1, 0, 4));
        QCOMPARE(arrSave.size(), 1);
    }

    void saveYes()
    {
        gradeThree();
        // Word 1 now has two pending rows, and the expected file shows {4, 1, 3}: the later row's
        // values are what end up saved.
        grading::storeRow(row(1, 4, 1, 3)); // graded again: this row decides
        scripted->answers << platform::Answer::Action;
        // The file name taken from the open connection is handed to the save. The save writes only
        // when it matches the database that is open now, as `otherDatabaseOpen` shows.
        QVERIFY(grading::saveChanges(grading::databaseFile(db)));
        QCOMPARE(scripted->shown, QStringList{grading::kSaveQuestion});
        QVERIFY(scripted->cautions.isEmpty());
        QCOMPARE(scripted->explanations,
                 QStringList{QStringLiteral("If you don't save, your changes will be lost. ")});
        // Word 2's counter of -1 is written as it stands, with no clamping on save.
        QCOMPARE(flashValues(path), (QList<QVariantList>{{4, 1, 3}, {3, 1, -1}, {1, 1, 8}}));
        QVERIFY(!bolDirty);
        QCOMPARE(intSavePointer, 0);
        QCOMPARE(intSessionErrors, 0);
        // After a successful save the pointer and the miss count return to 0, but the list keeps
        // its three slots.
        QCOMPARE(arrSave.size(), 3);
    }

    void saveNo()
    {
        gradeThree();
        // No answer is queued, so the scripted dialog takes its default. The pending changes are
        // dropped without being written, and the call still returns true.
        QVERIFY(grading::saveChanges(grading::databaseFile(db))); // "No thanks" by default
        QCOMPARE(scripted->questionsAsked, 1);
        verifyUntouched();
        QVERIFY(!bolDirty);
        QCOMPARE(intSavePointer, 0);
        QCOMPARE(intSessionErrors, 0);
    }

    void saveWithNothingPending()
    {
        startSession(3);
        grading::recordMiss({"2", "kai", "and"});
        // With no pending rows, no question is asked and the path is not compared against the open
        // database. The pending miss is also kept.
        QVERIFY(grading::saveChanges(QString()));
        QCOMPARE(scripted->questionsAsked, 0);
        QCOMPARE(intSessionErrors, 1);
    }

    void ignore_data()
    {
        QTest::addColumn<bool>("pending");
        QTest::addColumn<platform::Answer>("answer");
        QTest::newRow("yes") << true << platform::Answer::Action;
        QTest::newRow("no") << true << platform::Answer::Cancel;
        QTest::newRow("nothing pending") << false << platform::Answer::Action;
    }

    void ignore()
    {
        QFETCH(bool, pending);
        QFETCH(platform::Answer, answer);
        startSession(3);
        // `gradeThree` starts its own three-word session over the one just started, so both
        // branches begin from the same empty state.
        if (pending)
            gradeThree();
        scripted->answers << answer;
        grading::ignoreChanges();
        // The question and its caution are shown even when nothing is pending, as the last data
        // row checks.
        QCOMPARE(scripted->shown, QStringList{grading::kIgnoreQuestion});
        QCOMPARE(scripted->cautions, QList<int>{0});
        QCOMPARE(scripted->explanations,
                 QStringList{QStringLiteral("If Lexorunda continues, your changes will be lost. ")});
        // Changes survive only when there is something pending and the user cancels. Ignoring
        // never writes in any case, which `verifyUntouched` confirms.
        const bool kept = pending && answer == platform::Answer::Cancel;
        QCOMPARE(bolDirty, kept);
        QCOMPARE(intSavePointer, kept ? 3 : 0);
        verifyUntouched();
    }

    // A failure of the file writes nothing and keeps every change pending.
    void saveFails_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("read-only file") << "read-only";
        QTest::newRow("disk full") << "full";
        QTest::newRow("locked") << "locked";
        QTest::newRow("no flash table") << "no table";
    }

    void saveFails()
    {
        QFETCH(QString, how);
        gradeThree();
        // Taken before any reopen, so the same origin name is compared after the connection is
        // replaced.
        const QString origin = grading::databaseFile(db);
        QSqlDatabase other;
        std::unique_ptr<FileSizeLimit> limit;
        if (how == "read-only") {
            fixture::close(db);
            openDb(QStringLiteral("QSQLITE_OPEN_READONLY"));
        } else if (how == "full") {
            // The limit is held until after the failed save and released before the retry, so the
            // second save can grow the file.
            limit = std::make_unique<FileSizeLimit>(512);
        } else if (how == "locked") {
            fixture::close(db);
            // With a zero busy timeout the save fails at once, instead of waiting, while the other
            // connection holds its write lock.
            openDb(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0"));
            other = fixture::open(path);
            QVERIFY(QSqlQuery(other).exec(QStringLiteral("BEGIN IMMEDIATE")));
        } else {
            // Renaming the table makes the update fail inside the open database. It is renamed
            // back before `verifyUntouched`, which reads the table by its real name.
            QVERIFY(QSqlQuery(db).exec(QStringLiteral("ALTER TABLE flash RENAME TO words")));
        }
        scripted->answers << platform::Answer::Action;
        // Returns false. The question was answered yes, so two messages are expected: the question
        // and then the failure.
        QVERIFY(!grading::saveChanges(origin));
        limit.reset();
        if (other.isValid()) {
            // Releases the other writer's lock before the retry. Without this the retry would also
            // find the file locked.
            QSqlQuery(other).exec(QStringLiteral("ROLLBACK"));
            fixture::close(other);
        }
        QCOMPARE(scripted->shown.size(), 2);
        QVERIFY2(scripted->shown[1].startsWith(
                     QStringLiteral("Unable to save your changes to the database.\r\r(")),
                 qPrintable(scripted->shown[1]));
        verifyStillPending();
        if (how == "no table")
            QVERIFY(QSqlQuery(db).exec(QStringLiteral("ALTER TABLE words RENAME TO flash")));
        verifyUntouched();

        // Once the file can be written again, the same changes are saved.
        if (how == "read-only") {
            // The read-only connection is replaced by a normal one. The other failures recover
            // without reopening.
            fixture::close(db);
            openDb();
        }
        scripted->answers << platform::Answer::Action;
        QVERIFY(grading::saveChanges(origin));
        // The retry writes `gradeThree`'s three rows unchanged, showing the failed attempt did not
        // consume or change them.
        QCOMPARE(flashValues(path), (QList<QVariantList>{{2, 0, 5}, {3, 1, -1}, {1, 1, 8}}));
        QVERIFY(!bolDirty);
        QCOMPARE(intSessionErrors, 0);
    }

    // A refused row and a word that is gone are reported after the commit;
    // the other rows are saved.
    void rowProblems()
    {
        // The trigger aborts only the update of word 2, so words 1 and 3 can still be written in
        // the same save.
        QVERIFY(QSqlQuery(db).exec(QStringLiteral(
            "CREATE TRIGGER refuse BEFORE UPDATE ON flash WHEN NEW.dbSequence = 2 "
            "BEGIN SELECT RAISE(ABORT, 'refused here'); END")));
        gradeThree();
        // Word 99 is not in the three-word fixture.
        grading::storeRow(row(99, 2, 0, 4));
        bool transactionOpenAtMessage = true;
        // Runs as each message is shown. If a second connection can take the write lock, no save
        // transaction is open at that moment.
        scripted->onMessage = [&](const QString &) {
            // A second writer gets the file only when no transaction is open.
            QSqlDatabase probe = fixture::open(path);
            {
                QSqlQuery begin(probe);
                // `BEGIN IMMEDIATE` fails while another connection holds a write transaction, so a
                // failed begin means the save's transaction was still open.
                transactionOpenAtMessage = !begin.exec(QStringLiteral("BEGIN IMMEDIATE"));
                begin.exec(QStringLiteral("ROLLBACK"));
            }
            fixture::close(probe);
        };
        scripted->answers << platform::Answer::Action;
        // A save with row problems returns false, yet words 1 and 3 are saved and the dirty flag
        // is cleared. Unlike `saveFails`, nothing stays pending.
        QVERIFY(!grading::saveChanges(grading::databaseFile(db)));
        QCOMPARE(scripted->shown.size(), 2);
        QVERIFY(!transactionOpenAtMessage);
        // The report has one line per problem, separated by carriage returns: first the refused
        // update with the engine's text inside the parentheses, then the missing word.
        const QStringList lines = scripted->shown[1].split('\r');
        QCOMPARE(lines.size(), 2);
        QVERIFY2(lines[0].startsWith("There was an error updating the changes to the cursor at "
                                     "line 1 (")
                     && lines[0].contains("refused here") && lines[0].endsWith(")."),
                 qPrintable(lines[0]));
        QCOMPARE(lines[1],
                 QStringLiteral("The word 99 is no longer in the database; its change was not saved."));
        // Word 2 keeps the fixture values {5, 1, 4} because its update was refused. The others
        // carry `gradeThree`'s values.
        QCOMPARE(flashValues(path), (QList<QVariantList>{{2, 0, 5}, {5, 1, 4}, {1, 1, 8}}));
        QVERIFY(!bolDirty);
    }

    // Changes are written only into the database they were made in.
    void otherDatabaseOpen()
    {
        gradeThree();
        const QString origin = grading::databaseFile(db);
        const QString otherPath = scripted->root.filePath(QStringLiteral("other.sqlite"));
        QVERIFY(fixture::createDatabase(otherPath, {fixture::Word{}, fixture::Word{}, fixture::Word{}}));
        fixture::close(db);
        const QString originalPath = path;
        // `openDb` reads `path`, so the second database opens as `db` while `origin` still names
        // the first.
        path = otherPath;
        openDb();
        scripted->answers << platform::Answer::Action;
        // The file names differ, so the save refuses before writing and reports where the changes
        // were made.
        QVERIFY(!grading::saveChanges(origin));
        QCOMPARE(scripted->shown.size(), 2);
        QVERIFY(scripted->shown[1].startsWith("Your changes were made in the database "));
        verifyUntouched();
        verifyStillPending();

        fixture::close(db); // no database open at all
        scripted->answers << platform::Answer::Action;
        // With no database open at all, the save also refuses and keeps everything pending.
        QVERIFY(!grading::saveChanges(origin));
        verifyStillPending();

        path = originalPath;
        openDb();
        scripted->answers << platform::Answer::Action;
        // Reopened on the original file, the same origin now matches and the pending rows are
        // written.
        QVERIFY(grading::saveChanges(origin));
        QCOMPARE(flashValues(path), (QList<QVariantList>{{2, 0, 5}, {3, 1, -1}, {1, 1, 8}}));
    }
};

LEXORUNDA_TEST_MAIN(TestGrading)
#include "tst_grading.moc"

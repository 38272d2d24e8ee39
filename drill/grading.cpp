/*
 * Turns an answer into a pending change and writes pending changes back to table flash. grade
 * computes the row (sequence, difficulty, flag, counter) from what was shown and what the popup
 * and box show now. storeRow puts that row into globals::arrSave at intSavePointer and sets
 * bolDirty, and recordMiss keeps missed words in arrErrors the same way. saveChanges asks the
 * user, checks that the open database is the one the changes came from, writes the first
 * intSavePointer rows in one transaction, and clears both lists only after a commit.
 */
#include "drill/grading.h"

#include "app/enginemessage.h"
#include "app/globals.h"
#include "app/sessionlists.h"
#include "platform/seams.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>
#include <algorithm>
#include <limits>

using namespace globals;

namespace grading {

namespace {

constexpr qint64 kMax = std::numeric_limits<qint64>::max();
constexpr qint64 kMin = std::numeric_limits<qint64>::min();

// These saturate at the qint64 limits, so a stored counter at an extreme never wraps around.
qint64 plusOne(qint64 value) { return value == kMax ? value : value + 1; }
qint64 minusOne(qint64 value) { return value == kMin ? value : value - 1; }

// SQLite's primary result codes of a failure that belongs to one row: a
// constraint or trigger refused it, or a value did not fit. Every other
// failure (read-only, I/O, full disk, locked, ...) concerns the whole file.
bool isRowsOwnFailure(const QSqlError &error)
{
    bool ok = false;
    // Extended SQLite codes keep the primary code in the low byte; for example 2067 & 0xff = 19
    // (Constraint). A code that is not a number counts as a file-wide failure.
    const int primary = error.nativeErrorCode().toInt(&ok) & 0xff;
    if (!ok)
        return false;
    enum { TooBig = 18, Constraint = 19, Mismatch = 20, Range = 25 };
    return primary == TooBig || primary == Constraint || primary == Mismatch || primary == Range;
}

QString notSaved(const QString &reason)
{
    return QStringLiteral("Unable to save your changes to the database.\r\r(") + reason
           + QStringLiteral(")\r\rNothing was written, and your changes are still waiting to be "
                            "saved.");
}

// Problems are shown together after the commit; a long list is cut short.
QString problemsText(const QStringList &problems)
{
    constexpr int kShown = 20;
    // For example, 25 problems show as the first 20 lines plus "(and 5 more)".
    QStringList lines = problems.mid(0, kShown);
    if (problems.size() > kShown)
        lines << QStringLiteral("(and %1 more)").arg(problems.size() - kShown);
    return lines.join(QLatin1Char('\r'));
}

} // namespace

bool hasEdits(const Edits &edits, qint64 startingDifficulty, qint64 startingSetDifficulty)
{
    if (edits.difficultyRow != startingDifficulty)
        return true;
    // The tick becomes 1 or 0 to compare with the stored flag, so an untouched popup and box give
    // false.
    return (edits.setDiffAutoTicked ? 1 : 0) != startingSetDifficulty;
}

Graded grade(const Shown &shown, const Edits &edits, bool ruleOn, const QString &kind)
{
    Graded graded;
    graded.currentDifficulty = shown.difficulty;
    qint64 difficulty = shown.difficulty;
    qint64 counter = shown.counter;
    const qint64 flag = edits.setDiffAutoTicked ? 1 : 0;

    if (edits.difficultyRow != shown.difficulty) {
        // A manual change resets the counter to 4 and turns off the counter rule for this answer.
        graded.currentDifficulty = edits.difficultyRow == 0 ? 1 : edits.difficultyRow;
        difficulty = graded.currentDifficulty;
        counter = 4;
        graded.changedManually = true;
    }

    if (ruleOn && !graded.changedManually) {
        // For example, right on counter 6 reaches 7: the counter returns to 4 and difficulty 3
        // becomes 2, or at difficulty 1 the counter becomes 1. Wrong on counter 2 reaches 1: the
        // counter returns to 4 and difficulty 3 becomes 4, or at difficulty 5 the counter becomes
        // 7. Any other kind leaves the counter as loaded.
        if (kind.compare(QLatin1String("right"), Qt::CaseInsensitive) == 0) {
            counter = plusOne(shown.counter);
            if (counter == 7) {
                counter = 4;
                if (difficulty > 1)
                    --difficulty;
                else
                    counter = 1;
            }
        } else if (kind.compare(QLatin1String("wrong"), Qt::CaseInsensitive) == 0) {
            counter = minusOne(shown.counter);
            if (counter == 1) {
                counter = 4;
                if (difficulty < 5)
                    ++difficulty;
                else
                    counter = 7;
            }
        }
    }
    graded.row = {shown.sequence, difficulty, flag, counter};
    return graded;
}

void storeRow(const QList<qint64> &row)
{
    // Clamping into 0..size keeps a stale pointer from indexing past arrSave; slots below size are
    // reused, and the append happens only when every slot is in use.
    intSavePointer = std::clamp<qint64>(intSavePointer, 0, arrSave.size());
    if (intSavePointer < arrSave.size())
        arrSave[intSavePointer] = row;
    else
        arrSave.append(row);
    // The pointer counts rows in use; saveChanges writes exactly this many.
    ++intSavePointer;
    bolDirty = true;
}

void recordMiss(const QStringList &wordCells)
{
    // value() gives empty text for a missing cell, so a short list still makes a three-cell miss.
    const QStringList miss = {wordCells.value(0), wordCells.value(1), wordCells.value(2)};
    intSessionErrors = std::clamp<qint64>(intSessionErrors, 0, arrErrors.size());
    if (intSessionErrors < arrErrors.size())
        arrErrors[intSessionErrors] = miss;
    else
        arrErrors.append(miss);
    ++intSessionErrors;
}

bool hasPending() { return bolDirty && intSavePointer > 0; }

void clearChanges() { sessionlists::clear(); }

QString databaseFile(const QSqlDatabase &db)
{
    if (!db.isValid() || !db.isOpen())
        return QString();
    // A connection opened through a "file:" URI names its file in the URI.
    QString name = db.databaseName();
    // For example, "file:/data/w.db?mode=rw" becomes "/data/w.db", with the URI query dropped.
    if (name.startsWith(QLatin1String("file:"), Qt::CaseInsensitive)) {
        const QUrl uri(name);
        if (uri.isLocalFile())
            name = uri.toLocalFile();
    }
    const QString canonical = QFileInfo(name).canonicalFilePath();
    // A path that cannot be canonicalised, such as a file that does not exist, is returned as
    // written.
    return canonical.isEmpty() ? name : canonical;
}

WriteResult writeChanges(QSqlDatabase db, const QList<QList<qint64>> &rows, qint64 count)
{
    WriteResult result;
    // A count outside 0..rows.size() is brought inside it, so rows[i] stays in range.
    count = std::clamp<qint64>(count, 0, rows.size());
    if (!db.isValid() || !db.isOpen()) {
        result.failure = notSaved(QStringLiteral("The database is not open."));
        return result;
    }
    // Not committed, the transaction is rolled back as the function returns,
    // after the statement has been finished.
    app::Transaction transaction(db);
    QString engine;
    if (!transaction.begin(&engine)) {
        result.failure = notSaved(engine);
        return result;
    }
    {
        QSqlQuery update(db);
        if (!update.prepare(QStringLiteral("UPDATE flash SET dbDifficulty = ?, "
                                           "dbSetDiffWordAuto = ?, dbCounter = ? "
                                           "WHERE dbSequence = ?"))) {
            result.failure = notSaved(app::engineMessage(update.lastError()));
            update.finish();
            return result;
        }
        for (qint64 i = 0; i < count; ++i) {
            const QList<qint64> &row = rows[i];
            const qint64 sequence = row.value(0);
            update.bindValue(0, QString::number(row.value(1)));
            // Any flag other than 1 is written as "0".
            update.bindValue(1, row.value(2) == 1 ? QStringLiteral("1") : QStringLiteral("0"));
            update.bindValue(2, QString::number(row.value(3)));
            update.bindValue(3, sequence);
            if (!update.exec()) {
                const QSqlError error = update.lastError();
                // Only a per-row failure is listed; anything else clears the problems and returns,
                // so the transaction rolls back and nothing is written.
                if (!isRowsOwnFailure(error)) {
                    result.failure = notSaved(app::engineMessage(error));
                    result.problems.clear();
                    update.finish();
                    return result;
                }
                // %1 is the zero-based index of the row in the pending list, not its sequence.
                result.problems << QStringLiteral("There was an error updating the changes to "
                                                  "the cursor at line %1 (%2).")
                                       .arg(i)
                                       .arg(app::engineMessage(error));
            } else if (update.numRowsAffected() == 0) {
                // An UPDATE that matches no row succeeds, so a deleted word shows up only as zero
                // affected rows.
                result.problems << QStringLiteral("The word %1 is no longer in the database; "
                                                  "its change was not saved.")
                                       .arg(sequence);
            }
        }
        // The statement is finished before the commit so it is no longer active on the connection.
        update.finish();
    }
    if (!transaction.commit(&engine)) {
        result.failure = notSaved(engine);
        // After a failed commit, earlier per-row problems are dropped, because nothing was
        // written.
        result.problems.clear();
        return result;
    }
    result.committed = true;
    return result;
}

bool saveChanges(const QString &originFile)
{
    if (!hasPending())
        return true;
    // Cancel discards the pending changes and still returns true, since nothing the user asked to
    // save was lost.
    if (platform::question(kSaveQuestion, kSaveExplanation) == platform::Answer::Cancel) {
        clearChanges();
        return true;
    }
    // The rows in use when the answer was given; nothing runs between here
    // and the end of the write, so no row can be added meanwhile.
    const qint64 count = intSavePointer;
    // A mismatch leaves arrSave, arrErrors and bolDirty untouched, so the changes can be saved
    // after reopening that database.
    if (!originFile.isEmpty() && databaseFile(db) != originFile) {
        platform::msgBox(
            QStringLiteral("Your changes were made in the database %1, which is not the database "
                           "open now.\r\rNothing was written, and your changes are still waiting "
                           "to be saved: open that database again to save them, or ignore them.")
                .arg(QDir::toNativeSeparators(originFile)));
        return false;
    }
    const WriteResult result = writeChanges(db, arrSave, count);
    if (!result.committed) {
        platform::msgBox(result.failure);
        return false;
    }
    // Clearing after the commit, even when problems remain, means refused rows are not tried
    // again; false then reports them.
    clearChanges();
    if (!result.problems.isEmpty()) {
        platform::msgBox(problemsText(result.problems));
        return false;
    }
    return true;
}

void ignoreChanges()
{
    if (platform::messages().cautionQuestion(kIgnoreQuestion, kIgnoreExplanation)
        == platform::Answer::Action)
        clearChanges();
}

} // namespace grading

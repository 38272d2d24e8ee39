/*
 * Sets up the program's global drill state and main window for tests without the window's opening
 * code. start() closes any earlier session, opens the database as the global db, fills arrRandom,
 * resets the counters, sets the criteria through setCriteria(), then creates the window and clears
 * it to an idle manual state. end() closes db again. The other helpers drive or reset a window
 * that start() or freshWindow() returned.
 */
#include "session.h"

#include "app/globals.h"
#include "drill/wndLexorunda.h"
#include "fixture.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QFileInfo>
#include <QPushButton>
#include <QTimer>

using namespace globals;

namespace session {

void setCriteria(const QString &path)
{
    // Every criterion is set, so values left by an earlier test never carry over.
    intLowDiff = 1;
    intHighDiff = 5;
    bolSearchChapter = bolSearchFrequency = bolSearchType = false;
    intLowChpt = intHighChpt = intLowFreq = intHighFreq = 0;
    bolNoun = bolAdj = bolVerb = bolPrep = bolOther = bolStem = bolGram = true;
    bolSetDiffAuto = true;
    intSeconds = 2;
    pFontOfForeign = QStringLiteral("Times New Roman");
    intSizeOfForeign = 72;
    pColorOfForeign = QStringLiteral("black");
    intSizeOfParts = 36;
    pFontOfMeaning = QStringLiteral("Verdana");
    intSizeOfMeaning = 36;
    pPrintFontOfMeaning = QStringLiteral("Verdana");
    intPrintSizeOfMeaning = 12;
    intSayWord = intSayMeaning = 0;
    intSayIgnore = 1;
    intSayWordFrequency = 1;
    bolDirection = false;
    pLanguageName = QStringLiteral("Greek");
    // The path is split into name and folder, the folder with a trailing slash. For example,
    // /tmp/x/words.sqlite gives words.sqlite and /tmp/x/.
    const QFileInfo file(path);
    pDatabase = file.fileName();
    pDataPath = file.absolutePath() + QLatin1Char('/');
}

wndLexorunda *start(const QString &path, const QList<qint64> &sequences)
{
    // Ending first closes a db left open by an earlier start(), so the new connection replaces it.
    end();
    db = fixture::open(path);
    // bolFlashOpen follows whether the open succeeded, so a bad path leaves it false.
    bolFlashOpen = db.isOpen();
    arrRandom.clear();
    // With no sequences given, every word is selected in dbSequence order. For example, three
    // words give arrRandom 1, 2, 3.
    if (sequences.isEmpty()) {
        const QList<QVariantList> rows =
            fixture::select(db, QStringLiteral("SELECT dbSequence FROM flash ORDER BY dbSequence"));
        for (const QVariantList &row : rows)
            arrRandom << row.value(0).toLongLong();
    } else {
        arrRandom = sequences;
    }
    // intNumberOfWords holds the last index of arrRandom, not a count. Three words give 2, and
    // none give -1.
    intNumberOfWords = arrRandom.size() - 1;
    intRandomCounter = 0;
    intSessionTotal = 0;
    intStartingDifficulty = intStartingSetDifficulty = 0;
    // arrWord starts as eleven empty strings.
    arrWord = QStringList(11);
    setCriteria(path);

    wndLexorunda *window = wndLexorunda::createWithoutOpening();
    window->clearChanges();
    window->pChangesDatabase.clear();
    window->bolWordLoaded = false;
    window->pFlashMode = QStringLiteral("MANUAL");
    pWhatIsShowing = QStringLiteral("NOTHING");
    window->Timer1->stop();
    window->clearFields();
    window->chkSay->setChecked(true);
    window->setScreenValues();
    return window;
}

wndLexorunda *startWith(const QString &path, const QList<fixture::Word> &words,
                        const QList<qint64> &sequences)
{
    // When the database cannot be made, start() is never reached, so an earlier session's db is
    // left as it was.
    if (!fixture::createDatabase(path, words))
        return nullptr;
    return start(path, sequences);
}

wndLexorunda *freshWindow()
{
    wndLexorunda *window = wndLexorunda::createWithoutOpening();
    window->bolShutDown = false;
    window->bolSettingsUnreadable = false;
    window->clearChanges();
    bolFlashOpen = false;
    return window;
}

// Runs every queued deleteLater() deletion now, for all objects, instead of waiting for an event
// loop.
void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

void gradeFirstRight(wndLexorunda *window)
{
    // Index 0 makes showWord() take the first selected word, whatever an earlier call left there.
    intRandomCounter = 0;
    window->showWord();
    window->showMeaning();
    window->storeChanges(QStringLiteral("right"));
}

void stop(wndLexorunda *window)
{
    window->resetAll();
    for (QPushButton *button : {window->bbSession, window->bbGet})
        button->setEnabled(false);
}

void end()
{
    // isValid() skips a db that was never opened or is already closed, so end() may be called
    // twice.
    if (db.isValid())
        fixture::close(db);
    bolFlashOpen = false;
}

} // namespace session

// The main window's drill: selecting and mixing the session's words, and the
// automatic and manual modes that walk through them. The state lives in
// pFlashMode ("MANUAL", "AUTO", "PAUSE") and pWhatIsShowing ("NOTHING",
// "WORD", "MEANING"); the card methods show the sides and grade the word.
#include "app/dlgMessage.h"
#include "app/globals.h"
#include "drill/grading.h"
#include "drill/navigation.h"
#include "drill/wndLexorunda.h"
#include "platform/seams.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QTimer>

using namespace globals;

using navigation::kAuto;
using navigation::kManual;
using navigation::kMeaning;
using navigation::kNothing;
using navigation::kPause;
using navigation::kWord;

namespace {

// Counts a drill command or step as running for as long as it lasts.
class StepOpen {
public:
    // The count is held by reference, raised here and lowered in the destructor, so every early
    // return from a command still restores it. Copying is refused so that one raise is never
    // matched by two lowerings.
    explicit StepOpen(int &count) : m_count(count) { ++m_count; }
    ~StepOpen() { --m_count; }
    StepOpen(const StepOpen &) = delete;
    StepOpen &operator=(const StepOpen &) = delete;

private:
    int &m_count;
};

// Refuses a drill command on a selection without words, which has no word to
// read.
bool refuseEmptySelection()
{
    // intNumberOfWords holds the last word's index, as wordsGet sets it (size minus one). Any
    // value from zero up therefore means at least one word, and only a negative value is refused.
    if (intNumberOfWords >= 0)
        return false;
    // The notice is kept in the shared msg field as well as being shown.
    msg = navigation::emptySelectionNotice();
    platform::msgBox(msg);
    return true;
}

void setButton(QPushButton *button, const QString &caption, bool enabled)
{
    button->setText(caption);
    button->setEnabled(enabled);
}

} // namespace

// ---------------------------------------------------------------------------
// Selecting and mixing

selection::Statement wndLexorunda::wordsHarlune()
{
    // The statement is built afresh from the current session criteria on each call, so a change
    // made in the search window takes effect at the next wordsGet.
    return selection::build(savedcriteria::sessionCriteria());
}

void wndLexorunda::wordsGet()
{
    if (!bolFlashOpen) {
        platform::msgBox(QStringLiteral("Your Lexorunda database is not open."));
        return;
    }
    // Counting the selection as an open step keeps Timer1 ticks from advancing the drill while it
    // runs.
    const StepOpen open(intStepsOpen);
    setCursor(Qt::WaitCursor);
    // A failed save leaves the changes pending, so hasPending, not fileSaveChanges, decides
    // whether the selection may go ahead.
    fileSaveChanges();
    if (grading::hasPending()) {
        // The changes could not be saved and are still pending: a new
        // selection would drop them, so the drill stays as it is.
        unsetCursor();
        return;
    }
    // resetAll stops the timer, disables the drill buttons and clears the fields before the old
    // word list is replaced.
    resetAll();

    const selection::Statement statement = wordsHarlune();
    // The selection is read whole and its query finished: no cursor is kept.
    rsFlash.reset();
    const selection::Result result = selection::run(db, statement);
    if (!result.ok) {
        unsetCursor();
        platform::msgBox(result.error);
        return;
    }
    if (result.sequences.isEmpty()) {
        unsetCursor();
        msg = QStringLiteral("Your current search returned no words.\r"
                             "Did you select any words in the search window? \r"
                             "Are there words in your database?");
        platform::msgBox(msg);
        return;
    }
    // For example, 12 sequences give intNumberOfWords 11, and the message below adds one back to
    // report 12 words.
    intNumberOfWords = result.sequences.size() - 1;
    unsetCursor();

    dlgMessage::showMessage(QStringLiteral("Found ") + QString::number(intNumberOfWords + 1)
                                + QStringLiteral(" words!\r\rNow you can [Mix] them if you wish, "
                                                 "and then choose [Automatic] or [Manual] mode."),
                            18);

    // arrRandom keeps the selection's order until wordsMix reorders it in place. intRandomCounter
    // indexes into it.
    arrRandom = result.sequences;
    intRandomCounter = 0;
    // A new list starts a new count: pending marks are cleared and the session total restarts at
    // zero.
    clearChanges();
    intSessionTotal = 0;

    // Only Session, Get, Mix, Automatic and Manual come on here. The stepping buttons wait until a
    // mode is chosen.
    enableDrillButtons();
}

void wndLexorunda::enableDrillButtons()
{
    for (QPushButton *button : {bbSession, bbGet, bbMix, bbAutomatic, bbManual})
        button->setEnabled(true);
}

void wndLexorunda::wordsMix()
{
    if (refuseEmptySelection())
        return;
    const StepOpen open(intStepsOpen);
    // The mix starts from a reset drill, so a running automatic mode stops and the fields are
    // cleared first.
    fileSaveChanges();
    resetAll();
    // Zero is the index of the only word, so a list of one word cannot be reordered.
    if (intNumberOfWords == 0) {
        msg = QStringLiteral("You only have one word. It can't be mixed.");
        platform::msgBox(msg);
        return;
    }
    selection::mix(arrRandom, intNumberOfWords);
    // resetAll turned these buttons off; only the two mode buttons come back, and Mix stays off
    // until manual mode turns it on.
    bbAutomatic->setEnabled(true);
    bbManual->setEnabled(true);
    dlgMessage::showMessage(QStringLiteral("The ") + QString::number(intNumberOfWords + 1)
                                + QStringLiteral(" words are mixed\r\rNow you must choose "
                                                 "either [Automatic] or [Manual] mode."),
                            18);
}

// ---------------------------------------------------------------------------
// Moving through the words

void wndLexorunda::incrementRandomCounter()
{
    // navigation::forward returns the next index and whether it passed the end. The notice is
    // shown before the counter moves.
    const navigation::Step step = navigation::forward(intRandomCounter, intNumberOfWords);
    if (step.wrapped) {
        msg = navigation::lastWordNotice();
        platform::msgBox(msg);
    }
    intRandomCounter = step.index;
}

void wndLexorunda::advanceNextWord()
{
    if (!navigation::hasCurrentWord())
        return;
    // From NOTHING, which is the state right after manual mode starts, the word at the current
    // counter is shown instead of being skipped.
    if (pWhatIsShowing != kNothing)
        incrementRandomCounter();
    showWord();
}

void wndLexorunda::advancePreviousWord()
{
    if (!navigation::hasCurrentWord())
        return;
    // Previous first turns the current card back to its meaning. Only from the meaning side does
    // it step back a word.
    if (pWhatIsShowing == kWord) {
        showMeaning();
    } else if (pWhatIsShowing == kMeaning) {
        // Stepping back past the first word wraps, and the user is told before the counter
        // changes.
        const navigation::Step step = navigation::back(intRandomCounter, intNumberOfWords);
        if (step.wrapped) {
            msg = navigation::firstWordNotice();
            platform::msgBox(msg);
        }
        intRandomCounter = step.index;
        showWord();
    }
}

void wndLexorunda::advanceAuto()
{
    if (!navigation::hasCurrentWord())
        return;
    // Each automatic step flips one side. Word to meaning counts the word in the session total;
    // meaning to word stores edits and moves on.
    if (pWhatIsShowing == kWord) {
        ++intSessionTotal;
        showMeaning();
    } else if (pWhatIsShowing == kMeaning) {
        // Changes made to the word's edits are stored with no grade before the card leaves it.
        if (checkForChanges())
            storeChanges(QString());
        incrementRandomCounter();
        showWord();
    }
}

void wndLexorunda::Timer1_Action()
{
    // Qt delivers ticks inside a message box that a step opened (a wrap
    // notice, a missing recording, a word that cannot be read): such a tick
    // waits for the next one, so steps never overlap.
    if (pFlashMode != kAuto || intStepsOpen > 0 || platform::openMessages() > 0)
        return;
    // The step is counted open so that a tick arriving during a message box in advanceAuto returns
    // at the check above.
    const StepOpen open(intStepsOpen);
    advanceAuto();
}

// ---------------------------------------------------------------------------
// The drill commands

void wndLexorunda::wordsNext()
{
    if (!navigation::hasCurrentWord())
        return;
    const StepOpen open(intStepsOpen);
    if (pWhatIsShowing == kWord) {
        ++intSessionTotal;
        showMeaning();
        // Previous becomes usable once a meaning has been shown, because it has a side to go back
        // to.
        bbPrevious->setEnabled(true);
    } else if (pWhatIsShowing == kMeaning) {
        if (checkForChanges())
            storeChanges(QString());
        advanceNextWord();
    }
}

void wndLexorunda::wordsNextRight()
{
    // Right and Wrong only grade on the meaning side. Before the meaning is shown they behave as
    // Next, which is why wordsManual labels them Next.
    if (pWhatIsShowing != kMeaning) {
        wordsNext();
        return;
    }
    if (!navigation::hasCurrentWord())
        return;
    const StepOpen open(intStepsOpen);
    // A right answer is graded without recordMiss, so only the wrong path adds a miss.
    storeChanges(QStringLiteral("right"));
    advanceNextWord();
}

void wndLexorunda::wordsNextWrong()
{
    if (pWhatIsShowing != kMeaning) {
        wordsNext();
        return;
    }
    if (!navigation::hasCurrentWord())
        return;
    const StepOpen open(intStepsOpen);
    storeChanges(QStringLiteral("wrong"));
    recordMiss();
    advanceNextWord();
}

void wndLexorunda::wordsPrevious()
{
    if (!navigation::hasCurrentWord())
        return;
    const StepOpen open(intStepsOpen);
    // Edits are stored only when leaving the meaning side. On the word side Previous just shows
    // the meaning.
    if (pWhatIsShowing == kMeaning && checkForChanges())
        storeChanges(QString());
    advancePreviousWord();
}

void wndLexorunda::wordsAutomatic()
{
    const StepOpen open(intStepsOpen);
    // Starting and resuming run the timer and lock the word's edits.
    const auto runAuto = [this] {
        pFlashMode = kAuto;
        Timer1->start();
        bbAutomatic->setText(QStringLiteral("Pause"));
        lstDifficulty->setEnabled(false);
        chkSetDiffWordAuto->setEnabled(false);
    };
    // MANUAL is also the state after resetCodes, so the first press starts automatic mode, the
    // next one pauses it and the one after that resumes it.
    if (pFlashMode == kManual) {
        if (refuseEmptySelection() || !navigation::hasCurrentWord())
            return;
        runAuto();
        bbManual->setEnabled(false);
        // The word is shown at once, and the first tick then turns it to its meaning.
        showWord();
    } else if (pFlashMode == kAuto) {
        pFlashMode = kPause;
        Timer1->stop();
        bbAutomatic->setText(QStringLiteral("Resume"));
        // During a pause the difficulty edits are open only while a meaning is showing, which is
        // the side whose grading they affect.
        const bool meaning = pWhatIsShowing == kMeaning;
        lstDifficulty->setEnabled(meaning);
        chkSetDiffWordAuto->setEnabled(meaning);
    } else if (pFlashMode == kPause) {
        if (!navigation::hasCurrentWord())
            return;
        runAuto();
        // Resuming steps immediately instead of waiting a full timer interval.
        advanceAuto();
    }
}

void wndLexorunda::wordsManual()
{
    if (refuseEmptySelection() || !navigation::hasCurrentWord())
        return;
    const StepOpen open(intStepsOpen);
    bbMix->setEnabled(true);
    // Automatic is off in manual mode. Right and Wrong read Next until the meaning side makes them
    // grade.
    setButton(bbAutomatic, QStringLiteral("Auto"), false);
    bbManual->setEnabled(false);
    setButton(bbRight, QStringLiteral("Next"), true);
    setButton(bbWrong, QStringLiteral("Next"), true);
    bbNext->setEnabled(true);
    dlgMessage::showMessage(
        QStringLiteral("Now you can use the [Next] or [Previous] buttons to move through your "
                       "words.\r\rYou can also use [Right] and [Wrong] to have Lexorunda "
                       "remember how you are doing."),
        14);
    // NOTHING makes advanceNextWord show the current word without incrementing, so the drill
    // starts at the counter left by resetAll or the last step.
    pWhatIsShowing = kNothing;
    pFlashMode = kManual;
    advanceNextWord();
}

// ---------------------------------------------------------------------------
// Reset

void wndLexorunda::resetAll()
{
    // Codes come first so the timer stops before the buttons and fields change.
    resetCodes();
    resetButtons();
    clearFields();
}

void wndLexorunda::resetCodes()
{
    pWhatIsShowing = kNothing;
    pFlashMode = kManual;
    intRandomCounter = 0;
    intStartingDifficulty = 0;
    intStartingSetDifficulty = 0;
    // Stopping the timer here ends automatic mode on every reset, including those done by Get and
    // Mix.
    Timer1->stop();
}

void wndLexorunda::resetButtons()
{
    // All drill buttons go off; Get and Session are left as they are, so a new selection stays
    // possible.
    bbMix->setEnabled(false);
    setButton(bbAutomatic, QStringLiteral("Auto"), false);
    setButton(bbManual, QStringLiteral("Manual"), false);
    setButton(bbRight, QStringLiteral("Right"), false);
    setButton(bbWrong, QStringLiteral("Wrong"), false);
    bbPrevious->setEnabled(false);
    bbNext->setEnabled(false);
}

// ---------------------------------------------------------------------------
// Toolbar buttons and Commands menu items

void wndLexorunda::bbGet_Action() { wordsGet(); }
void wndLexorunda::bbMix_Action() { wordsMix(); }
void wndLexorunda::bbAutomatic_Action() { wordsAutomatic(); }
void wndLexorunda::bbManual_Action() { wordsManual(); }
void wndLexorunda::bbPrevious_Action() { wordsPrevious(); }
void wndLexorunda::bbWrong_Action() { wordsNextWrong(); }
void wndLexorunda::bbRight_Action() { wordsNextRight(); }
void wndLexorunda::bbNext_Action() { wordsNext(); }

// Each Commands menu item here runs the same method as its toolbar button and returns false.
bool wndLexorunda::_mGetwords_Action()
{
    wordsGet();
    return false;
}

bool wndLexorunda::_mMixwords_Action()
{
    wordsMix();
    return false;
}

bool wndLexorunda::_mAutomaticmode_Action()
{
    wordsAutomatic();
    return false;
}

bool wndLexorunda::_mManualmode_Action()
{
    wordsManual();
    return false;
}

bool wndLexorunda::_mNextword_Action()
{
    wordsNext();
    return false;
}

bool wndLexorunda::_mPreviousword_Action()
{
    wordsPrevious();
    return false;
}

bool wndLexorunda::_mIwasright_Action()
{
    wordsNextRight();
    return false;
}

bool wndLexorunda::_mIwaswrong_Action()
{
    wordsNextWrong();
    return false;
}

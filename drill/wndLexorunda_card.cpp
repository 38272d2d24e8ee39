// The main window's card: showing a word and its meaning, playing their
// recordings, grading the shown word and saving the pending changes. The
// rules live in drill/card, drill/grading and drill/pronunciation; these
// methods read the controls and put the results on screen.
#include "app/globals.h"
#include "app/textutil.h"
#include "drill/card.h"
#include "drill/grading.h"
#include "drill/navigation.h"
#include "drill/pronunciation.h"
#include "drill/wndLexorunda.h"
#include "platform/seams.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

using namespace globals;

namespace {

// Case-insensitive, so "manual" and "MANUAL" both count as manual mode.
bool isManual(const QString &mode) { return mode.compare(navigation::kManual, Qt::CaseInsensitive) == 0; }

void setFontSize(QLabel *label, qint64 size)
{
    QFont font = label->font();
    // Only the pixel size changes, clamped by card::clampFontSize; the family stays.
    font.setPixelSize(int(card::clampFontSize(size)));
    label->setFont(font);
}

void setLabelFont(QLabel *label, const QString &family, qint64 size)
{
    QFont font = label->font();
    font.setFamily(family);
    font.setPixelSize(int(card::clampFontSize(size)));
    label->setFont(font);
}

// Gives the label the size at which the text fits it.
void fit(QLabel *label, const QString &text, const QString &family, const card::Sizes &sizes)
{
    // fitSize measures against the label's current width, so the label must already have been
    // anchored.
    setFontSize(label, card::fitSize(text, family, label->width(), sizes));
}

void setCaption(QLabel *label, const QString &text) { label->setText(platform::displayText(text)); }

pronunciation::Recording shownRecording()
{
    // value() gives an empty string for a missing cell, so a short arrWord still builds a
    // recording.
    return {pDataPath,
            pLanguageName,
            arrWord.value(card::Chapter),
            arrWord.value(card::Frequency),
            arrWord.value(card::SayWordFile),
            intSayIgnore};
}

} // namespace

void wndLexorunda::loadWord()
{
    // arrWord keeps CellCount cells whatever happens, so the indexed reads in showWord and
    // showMeaning stay in range.
    arrWord.resize(card::CellCount);
    // An empty selection, or an index outside it, has no word to read.
    if (!navigation::hasCurrentWord()) {
        bolWordLoaded = false;
        return;
    }
    const card::LoadedRow row = card::readWord(db, arrRandom[intRandomCounter]);
    if (row.ok) {
        arrWord = row.cells;
        // The starting difficulty and flag are what checkForChanges compares the popup and the box
        // against.
        intStartingDifficulty = text::toInteger(arrWord[card::Difficulty]);
        intStartingSetDifficulty = text::toInteger(arrWord[card::SetDiffWordAuto]);
        bolWordLoaded = true;
        return;
    }
    // A blank card, so that no other word's values are graded under this
    // word's sequence number.
    arrWord = QStringList(card::CellCount);
    intStartingDifficulty = 0;
    intStartingSetDifficulty = 0;
    bolWordLoaded = false;
    // The message comes after the card is blanked, so nothing graded while it is open belongs to
    // another word.
    platform::msgBox(row.message);
}

void wndLexorunda::showWord()
{
    loadWord();
    const QString word = arrWord[card::Word];
    fit(lblWord, word, pFontOfForeign, card::wordSizes(intSizeOfForeign));
    clearFields();
    setCaption(lblWord, QLatin1Char(' ') + word + QLatin1Char(' '));
    // In manual mode the word side offers only Next on both grading buttons and locks the edits;
    // showMeaning restores them.
    if (isManual(pFlashMode)) {
        bbRight->setText(QStringLiteral("Next"));
        bbWrong->setText(QStringLiteral("Next"));
        lstDifficulty->setEnabled(false);
        chkSetDiffWordAuto->setEnabled(false);
    }
    // The Mute box silences when ticked, and a card that could not be loaded plays nothing.
    if (!chkSay->isChecked() && intSayWord == 1 && bolWordLoaded)
        sayWord();
    pWhatIsShowing = navigation::kWord;
}

void wndLexorunda::setMeaningValues()
{
    intCurrentDifficulty = text::toInteger(arrWord.value(card::Difficulty));
    lstDifficulty->setCurrentIndex(card::difficultyRow(intCurrentDifficulty));
    strType = arrWord.value(card::Type);
    intChpt = text::toInteger(arrWord.value(card::Chapter));
    intFreq = text::toInteger(arrWord.value(card::Frequency));
    // Only a cell holding exactly 1 counts as the flag being set; empty or any other value counts
    // as clear.
    bolCurrentSetDiffAuto = text::toInteger(arrWord.value(card::SetDiffWordAuto)) == 1;
    chkSetDiffWordAuto->setChecked(bolCurrentSetDiffAuto);
    pParts = arrWord.value(card::Parts);
    pMeaning = arrWord.value(card::Meaning);
    intCurrentCounter = text::toInteger(arrWord.value(card::Counter));
}

void wndLexorunda::showMeaning()
{
    // Resized again because showMeaning does not call loadWord itself.
    arrWord.resize(card::CellCount);
    setMeaningValues();

    const QString typeCaption = card::typeCaption(strType);
    if (!typeCaption.isEmpty()) {
        lblType->setText(typeCaption);
    } else if (bolWordLoaded) {
        msg = card::kImproperType;
        platform::msgBox(msg);
    }
    lblChapter->setText(QString::number(intChpt));
    lblFrequency->setText(QString::number(intFreq));

    // An empty parts value leaves lblParts as it was.
    if (!pParts.isEmpty()) {
        fit(lblParts, pParts, pFontOfForeign, card::partsSizes(intSizeOfParts));
        setCaption(lblParts, pParts);
    }
    if (card::hasBreakTag(pMeaning)) {
        // A meaning of several lines keeps the size the label has.
        setCaption(lblMeaning, card::meaningCaption(pMeaning));
    } else {
        fit(lblMeaning, pMeaning, pFontOfMeaning, card::meaningSizes(intSizeOfMeaning));
        setCaption(lblMeaning, pMeaning);
    }

    if (isManual(pFlashMode)) {
        bbRight->setText(QStringLiteral("Right"));
        bbWrong->setText(QStringLiteral("Wrong"));
        lstDifficulty->setEnabled(true);
        chkSetDiffWordAuto->setEnabled(true);
        // Previous becomes usable once a meaning shows in manual mode.
        bbPrevious->setEnabled(true);
    }
    if (!chkSay->isChecked() && intSayMeaning == 1 && bolWordLoaded)
        sayMeaning();
    pWhatIsShowing = navigation::kMeaning;
}

void wndLexorunda::clearFields()
{
    for (QLabel *label : {lblWord, lblParts, lblMeaning, lblChapter, lblFrequency})
        label->clear();
    chkSetDiffWordAuto->setChecked(false);
    // Row 0 is the popup's blank row.
    lstDifficulty->setCurrentIndex(0);
    lblType->clear();
}

void wndLexorunda::setScreenValues()
{
    Timer1->setInterval(card::timerPeriod(intSeconds));
    setLabelFont(lblWord, pFontOfForeign, intSizeOfForeign);
    QPalette palette = lblWord->palette();
    palette.setColor(QPalette::WindowText, card::wordColour(pColorOfForeign));
    lblWord->setPalette(palette);
    setLabelFont(lblMeaning, pFontOfMeaning, intSizeOfMeaning);
    setLabelFont(lblParts, pFontOfForeign, intSizeOfParts);
    // The Mute box shows, unticked, only when either recording setting is 1; otherwise it is
    // hidden and keeps its state.
    if (intSayWord == 1 || intSayMeaning == 1) {
        chkSay->setVisible(true);
        chkSay->setChecked(false);
    } else {
        chkSay->setVisible(false);
    }
}

void wndLexorunda::sayWord() { pronunciation::say(pronunciation::Kind::Word, shownRecording()); }

void wndLexorunda::sayMeaning()
{
    pronunciation::say(pronunciation::Kind::Meaning, shownRecording());
}

namespace {

grading::Edits shownEdits(const QComboBox *difficulty, const QCheckBox *setDiffAuto)
{
    // An empty popup reports index -1, which is counted as row 0.
    return {std::max(difficulty->currentIndex(), 0), setDiffAuto->isChecked()};
}

} // namespace

bool wndLexorunda::checkForChanges()
{
    // An unloaded card never reports changes, whatever the controls show.
    return bolWordLoaded
           && grading::hasEdits(shownEdits(lstDifficulty, chkSetDiffWordAuto),
                                intStartingDifficulty, intStartingSetDifficulty);
}

void wndLexorunda::storeChanges(const QString &kind)
{
    if (!bolWordLoaded)
        return;
    const grading::Shown shown{text::toInteger(arrWord.value(card::Sequence)), intCurrentDifficulty,
                               bolCurrentSetDiffAuto, intCurrentCounter};
    const grading::Graded graded =
        grading::grade(shown, shownEdits(lstDifficulty, chkSetDiffWordAuto), bolSetDiffAuto, kind);
    intCurrentDifficulty = graded.currentDifficulty;
    bolChangedDiffManually = graded.changedManually;
    // The first pending change fixes the database file; later changes keep it, so the save writes
    // into that file only.
    if (!grading::hasPending())
        pChangesDatabase = grading::databaseFile(db);
    grading::storeRow(graded.row);
}

void wndLexorunda::recordMiss()
{
    if (bolWordLoaded)
        grading::recordMiss(arrWord);
}

bool wndLexorunda::fileSaveChanges() { return grading::saveChanges(pChangesDatabase); }

bool wndLexorunda::saveAndReset()
{
    // The result is not used; what is still pending after the save decides whether to reset.
    fileSaveChanges();
    // Changes that could not be saved (the failure has been shown) are still
    // pending: the caller gives up, so the card and the drill stay as they
    // were, and no later step asks the same question again.
    if (grading::hasPending())
        return false;
    resetAll();
    return true;
}

void wndLexorunda::fileIgnoreChanges() { grading::ignoreChanges(); }

void wndLexorunda::clearChanges() { grading::clearChanges(); }

bool wndLexorunda::_mSavechanges_Action()
{
    fileSaveChanges();
    return false;
}

bool wndLexorunda::_mIgnorechanges_Action()
{
    fileIgnoreChanges();
    return false;
}

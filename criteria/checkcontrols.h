#pragma once
// The five checks run on a window's controls. Both criteria windows (the
// session one here and the saved-preferences one) hold the controls the checks
// read under the same names, so one reading serves both.
#include "app/globals.h"
#include "criteria/criteriarules.h"
#include "platform/seams.h"

namespace criteria {

// What the checks read of a window's difficulty buttons, type boxes and fields,
// as the controls hold them now.
template <class Window> CheckValues checkValuesOf(const Window &w)
{
    CheckValues v;
    v.highDifficulty = firstOn({w.radDiff1->isChecked(), w.radDiff2->isChecked(),
                                w.radDiff3->isChecked(), w.radDiff4->isChecked(),
                                w.radDiff5->isChecked()});
    v.lowDifficulty = firstOn({w.radDiff6->isChecked(), w.radDiff7->isChecked(),
                               w.radDiff8->isChecked(), w.radDiff9->isChecked(),
                               w.radDiff10->isChecked()});
    v.noun = w.chkNoun->isChecked();
    v.adjective = w.chkAdj->isChecked();
    v.other = w.chkOther->isChecked();
    v.verb = w.chkVerb->isChecked();
    v.preposition = w.chkPrep->isChecked();
    v.grammar = w.chkGram->isChecked();
    v.stem = w.chkStem->isChecked();
    v.highChapter = w.fldHighChpt->text();
    v.lowChapter = w.fldLowChpt->text();
    v.highFrequency = w.fldHighFreq->text();
    v.lowFrequency = w.fldLowFreq->text();
    v.seconds = w.fldSeconds->text();
    return v;
}

// Runs one check on a window's controls: a refusal's message goes into msg
// and is shown in a one-button box, and the result is false.
template <class Window> bool passesOn(const Window &w, Check check)
{
    const std::optional<QString> refusal = firstRefusal(checkValuesOf(w), {check});
    if (!refusal)
        return true;
    globals::msg = *refusal;
    platform::msgBox(globals::msg);
    return false;
}

} // namespace criteria

/*
 * Builds the criteria controls, fills them from the session's globals and runs the five checks on
 * them. Each build method asks a ControlBuilder for a group, button, label, field or popup at a
 * rectangle taken from a layout struct, and stores the control in a CriteriaControls member. The
 * Open handlers then set each control from a session global such as intHighDiff, bolAdj or
 * intHighChpt. passesChecks reads the controls back through checkValues and gives them to
 * firstRefusal one check at a time. The build methods must run before any Open handler,
 * checkValues or connectFieldFocus, because those dereference the members the build sets.
 */
#include "criteria/criteriacontrols.h"
#include "app/globals.h"
#include "platform/controlbuilder.h"
#include "platform/numberfield.h"
#include "platform/seams.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

using namespace globals;
using platform::TextSize;

namespace criteria {

// Only ever checks, never unchecks; radio buttons sharing a group box are auto-exclusive in Qt, so
// checking one clears the others. With intHighDiff at 3 only radDiff3_Open checks anything, and a
// value outside 1 to 5 checks none.
void openButton(QRadioButton *button, qint64 value, qint64 number)
{
    if (value == number)
        button->setChecked(true);
}

// Only turns a box on: a false value leaves the box as it already was, unlike openFlag, which sets
// both ways.
void openBox(QCheckBox *box, bool value)
{
    if (value)
        box->setChecked(true);
}

// Only 1 checks the box; 0, 2 or -1 all uncheck it.
void openFlag(QCheckBox *box, qint64 value) { box->setChecked(value == 1); }

// The value is shown in decimal, so 0 appears as "0" rather than an empty field.
void openNumber(NumberField *field, qint64 value) { field->showText(QString::number(value)); }

// Rows are added only while the popup is empty, so opening twice does not duplicate them; rows
// passed to a popup that already has rows are ignored.
void openRows(QComboBox *popup, const QStringList &rows, int selected)
{
    if (popup->count() == 0)
        popup->addItems(rows);
    // A popup selects its first row by itself when rows arrive; -1 shows none.
    popup->setCurrentIndex(selected);
}

void openFont(QComboBox *popup, const QString &name)
{
    const QStringList families = platform::fonts().families();
    openRows(popup, families, fontRow(families, name));
}

// The reverse of openFlag: a checked box gives 1 and an unchecked one 0.
qint64 onOff(const QCheckBox *box) { return box->isChecked() ? 1 : 0; }

// --- Building

RangeGroups CriteriaControls::buildCriteriaPage(platform::ControlBuilder &b, QWidget *page,
                                                const MainPageLayout &l)
{
    // Two groups of five buttons, 1 (easiest) to 5: radDiff1 to radDiff5 for
    // the highest difficulty, radDiff6 to radDiff10 for the lowest.
    QRadioButton **const buttons[] = {&radDiff1, &radDiff2, &radDiff3, &radDiff4, &radDiff5,
                                      &radDiff6, &radDiff7, &radDiff8, &radDiff9, &radDiff10};
    // The same index i picks the member pointer, the layout rectangle and the object name
    // radDiff(i+1), while the caption restarts at 1. For the low group, first is 5: i 5 gives
    // "radDiff6" captioned "1 (easiest)", and i 7 gives "radDiff8" captioned "3".
    const auto difficultyGroup = [&](const char *name, const QString &title, const QRect &rect,
                                     int first) {
        QGroupBox *group = b.group(page, name, title, rect);
        for (int i = first; i < first + 5; ++i) {
            const QByteArray button = "radDiff" + QByteArray::number(i + 1);
            const QString caption = i == first ? QStringLiteral("1 (easiest)")
                                               : QString::number(i - first + 1);
            *buttons[i] = b.button<QRadioButton>(group, button.constData(), caption,
                                                 l.difficulty[i]);
        }
        return group;
    };
    fraHighDiff = difficultyGroup("fraHighDiff", QStringLiteral("Highest difficulty"),
                                  l.highDifficulty, 0);
    fraLowDiff = difficultyGroup("fraLowDiff", QStringLiteral("Lowest difficulty"), l.lowDifficulty,
                                 5);

    // The type group's caption comes from the layout, unlike the fixed titles of the difficulty
    // groups.
    fraType = b.group(page, "fraType", l.typeCaption, l.type);
    cbSearchType = b.button<QCheckBox>(fraType, "cbSearchType",
                                       QStringLiteral("Use word \"Type\" in searches"),
                                       l.searchType, TextSize::System);
    chkNoun = b.button<QCheckBox>(fraType, "chkNoun", QStringLiteral("Noun"), l.types[0]);
    chkAdj = b.button<QCheckBox>(fraType, "chkAdj", QStringLiteral("Adjective"), l.types[1]);
    chkOther = b.button<QCheckBox>(fraType, "chkOther", QStringLiteral("Other"), l.types[2]);
    chkVerb = b.button<QCheckBox>(fraType, "chkVerb", QStringLiteral("Verb"), l.types[3]);
    chkPrep = b.button<QCheckBox>(fraType, "chkPrep", QStringLiteral("Preposition"), l.types[4]);
    chkGram = b.button<QCheckBox>(fraType, "chkGram", QStringLiteral("Grammar"), l.types[5]);
    chkStem = b.button<QCheckBox>(fraType, "chkStem", QStringLiteral("Stem"), l.types[6]);

    // The chapter and frequency groups take their object names from the layout, and both are kept
    // in locals so that they can be returned to the caller.
    QGroupBox *chapter = b.group(page, l.chapterName, QStringLiteral("Chapter range"), l.chapter);
    cbSearchChapter = b.button<QCheckBox>(chapter, "cbSearchChapter",
                                          QStringLiteral("Use \"Chapter\" in search"),
                                          l.searchChapter, TextSize::System);
    Label1 = b.label(chapter, "Label1", QStringLiteral("Highest chapter:"), l.highChapterLabel);
    fldHighChpt = b.field(chapter, "fldHighChpt", 3, l.highChapter);
    Label2 = b.label(chapter, "Label2", QStringLiteral("Lowest chapter:"), l.lowChapterLabel);
    fldLowChpt = b.field(chapter, "fldLowChpt", 3, l.lowChapter);

    QGroupBox *frequency = b.group(page, l.frequencyName, QStringLiteral("Frequency range"),
                                   l.frequency);
    cbSearchFrequency = b.button<QCheckBox>(frequency, "cbSearchFrequency",
                                            QStringLiteral("Use \"Frequency\" in search"),
                                            l.searchFrequency, TextSize::System);
    Label3 = b.label(frequency, "Label3", QStringLiteral("Highest frequency:"),
                     l.highFrequencyLabel);
    fldHighFreq = b.field(frequency, "fldHighFreq", 5, l.highFrequency);
    Label4 = b.label(frequency, "Label4", QStringLiteral("Lowest frequency:"), l.lowFrequencyLabel);
    fldLowFreq = b.field(frequency, "fldLowFreq", 5, l.lowFrequency);
    return {chapter, frequency};
}

void CriteriaControls::buildFlashMode(platform::ControlBuilder &b, QWidget *page,
                                      const OtherPageLayout &l)
{
    fraMode = b.group(page, "fraMode", QStringLiteral("Flash mode"), l.mode);
    StaticText1 = b.label(fraMode, "StaticText1",
                          QStringLiteral("Seconds delay in automatic mode:"), l.secondsLabel);
    fldSeconds = b.field(fraMode, "fldSeconds", 1, l.seconds);
}

void CriteriaControls::buildMiscellaneous(platform::ControlBuilder &b, QWidget *page,
                                          const OtherPageLayout &l)
{
    fraMiscellaneous = b.group(page, "fraMiscellaneous", QStringLiteral("Miscellaneous"),
                               l.miscellaneous);
    chkSetDiffAuto = b.button<QCheckBox>(fraMiscellaneous, "chkSetDiffAuto",
                                         QStringLiteral("Set difficulty automatically"),
                                         l.setDiffAuto);
}

void CriteriaControls::buildAudio(platform::ControlBuilder &b, QWidget *page,
                                  const OtherPageLayout &l, bool repeatInside)
{
    GroupBox3 = b.group(page, "GroupBox3", QStringLiteral("Audio"), l.audio);
    chkSayWord = b.button<QCheckBox>(GroupBox3, "chkSayWord", QStringLiteral("Pronounce word"),
                                     l.sayWord);
    chkSayMeaning = b.button<QCheckBox>(GroupBox3, "chkSayMeaning",
                                        QStringLiteral("Pronounce meaning"), l.sayMeaning,
                                        TextSize::System);
    // With repeatInside the count label and popup go inside the audio group; otherwise they are
    // left unbuilt here, for buildRepeatOnPage to place on the page.
    if (repeatInside) {
        popSayWordFrequency = b.popup(GroupBox3, "popSayWordFrequency", l.repeatPopup,
                                      TextSize::System);
        popSayWordFrequency->addItems({QStringLiteral("1"), QStringLiteral("2")});
        stFrequency = b.label(GroupBox3, "stFrequency", QStringLiteral("Number of times:"),
                              l.repeatLabel, TextSize::System);
        stFrequency->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Called only after both the label and the popup exist, since hideRepeatCount dereferences
        // both.
        hideRepeatCount();
    }
    chkSetDiffWordAuto = b.button<QCheckBox>(
        GroupBox3, "chkSetDiffWordAuto",
        QStringLiteral("Ignore error message for words occurring less than 50 times"), l.ignore,
        TextSize::System);
}

void CriteriaControls::buildRepeatOnPage(platform::ControlBuilder &b, QWidget *page,
                                         const OtherPageLayout &l)
{
    stFrequency = b.label(page, "stFrequency", QStringLiteral("Number of times:"), l.repeatLabel,
                          TextSize::System);
    popSayWordFrequency = b.popup(page, "popSayWordFrequency", l.repeatPopup, TextSize::System);
    popSayWordFrequency->addItems({QStringLiteral("1"), QStringLiteral("2")});
    // Row 0 is selected here, so the popup shows "1".
    popSayWordFrequency->setCurrentIndex(0);
    hideRepeatCount();
}

void CriteriaControls::hideRepeatCount()
{
    // Hidden and also disabled, so the pair neither shows nor takes focus until something turns
    // both back on.
    for (QWidget *hidden :
         {static_cast<QWidget *>(stFrequency), static_cast<QWidget *>(popSayWordFrequency)}) {
        hidden->setVisible(false);
        hidden->setEnabled(false);
    }
}

void CriteriaControls::connectFieldFocus(QWidget *context)
{
    // Binds a field's gotFocus signal to a member handler through a pointer-to-member. context is
    // the receiver, so each connection ends when context is destroyed. Each call goes through
    // platform::guard.
    const auto handle = [this, context](NumberField *field, void (CriteriaControls::*handler)()) {
        QObject::connect(field, &NumberField::gotFocus, context, [this, handler] {
            platform::guard([this, handler] { (this->*handler)(); });
        });
    };
    // Reads the five field members, so it must follow the build; connecting twice would run each
    // handler twice per focus.
    handle(fldHighChpt, &CriteriaControls::fldHighChpt_GotFocus);
    handle(fldLowChpt, &CriteriaControls::fldLowChpt_GotFocus);
    handle(fldHighFreq, &CriteriaControls::fldHighFreq_GotFocus);
    handle(fldLowFreq, &CriteriaControls::fldLowFreq_GotFocus);
    handle(fldSeconds, &CriteriaControls::fldSeconds_GotFocus);
}

// --- Opening values that both windows take from the session copy

void CriteriaControls::radDiff1_Open() { openButton(radDiff1, intHighDiff, 1); }
void CriteriaControls::radDiff2_Open() { openButton(radDiff2, intHighDiff, 2); }
void CriteriaControls::radDiff3_Open() { openButton(radDiff3, intHighDiff, 3); }
void CriteriaControls::radDiff4_Open() { openButton(radDiff4, intHighDiff, 4); }
void CriteriaControls::radDiff5_Open() { openButton(radDiff5, intHighDiff, 5); }
void CriteriaControls::radDiff6_Open() { openButton(radDiff6, intLowDiff, 1); }
void CriteriaControls::radDiff7_Open() { openButton(radDiff7, intLowDiff, 2); }
void CriteriaControls::radDiff8_Open() { openButton(radDiff8, intLowDiff, 3); }
void CriteriaControls::radDiff9_Open() { openButton(radDiff9, intLowDiff, 4); }
void CriteriaControls::radDiff10_Open() { openButton(radDiff10, intLowDiff, 5); }
// The type boxes use openBox, so a false session value never clears a box that is already checked.
void CriteriaControls::chkAdj_Open() { openBox(chkAdj, bolAdj); }
void CriteriaControls::chkOther_Open() { openBox(chkOther, bolOther); }
void CriteriaControls::chkVerb_Open() { openBox(chkVerb, bolVerb); }
void CriteriaControls::chkPrep_Open() { openBox(chkPrep, bolPrep); }
void CriteriaControls::chkGram_Open() { openBox(chkGram, bolGram); }
void CriteriaControls::chkStem_Open() { openBox(chkStem, bolStem); }
void CriteriaControls::fldHighChpt_Open() { openNumber(fldHighChpt, intHighChpt); }
// The GotFocus handlers are reached through the connections made in connectFieldFocus.
void CriteriaControls::fldHighChpt_GotFocus() { fldHighChpt->selectAllLater(); }
void CriteriaControls::fldLowChpt_Open() { openNumber(fldLowChpt, intLowChpt); }
void CriteriaControls::fldLowChpt_GotFocus() { fldLowChpt->selectAllLater(); }
void CriteriaControls::fldHighFreq_Open() { openNumber(fldHighFreq, intHighFreq); }
void CriteriaControls::fldHighFreq_GotFocus() { fldHighFreq->selectAllLater(); }
void CriteriaControls::fldLowFreq_Open() { openNumber(fldLowFreq, intLowFreq); }
void CriteriaControls::fldLowFreq_GotFocus() { fldLowFreq->selectAllLater(); }
void CriteriaControls::fldSeconds_Open() { openNumber(fldSeconds, intSeconds); }
void CriteriaControls::fldSeconds_GotFocus() { fldSeconds->selectAllLater(); }
void CriteriaControls::chkSetDiffAuto_Open() { openBox(chkSetDiffAuto, bolSetDiffAuto); }

// --- The checks

CheckValues CriteriaControls::checkValues() const
{
    // Mirrors checkValuesOf in checkcontrols.h, reading the same control names, so the two
    // readings must stay in step.
    CheckValues v;
    v.highDifficulty = firstOn({radDiff1->isChecked(), radDiff2->isChecked(), radDiff3->isChecked(),
                                radDiff4->isChecked(), radDiff5->isChecked()});
    v.lowDifficulty = firstOn({radDiff6->isChecked(), radDiff7->isChecked(), radDiff8->isChecked(),
                               radDiff9->isChecked(), radDiff10->isChecked()});
    v.noun = chkNoun->isChecked();
    v.adjective = chkAdj->isChecked();
    v.other = chkOther->isChecked();
    v.verb = chkVerb->isChecked();
    v.preposition = chkPrep->isChecked();
    v.grammar = chkGram->isChecked();
    v.stem = chkStem->isChecked();
    // The range and seconds fields are passed on as the text typed, not as numbers.
    v.highChapter = fldHighChpt->text();
    v.lowChapter = fldLowChpt->text();
    v.highFrequency = fldHighFreq->text();
    v.lowFrequency = fldLowFreq->text();
    v.seconds = fldSeconds->text();
    return v;
}

namespace {

// Runs one check on the controls: a refusal's message goes into msg and is
// shown in a one-button box, and the result is false.
bool passesOn(const CriteriaControls &controls, Check check)
{
    // A one-element check list, so only this check's refusal can come back.
    const std::optional<QString> refusal = firstRefusal(controls.checkValues(), {check});
    if (!refusal)
        return true;
    // msg is set before the box is shown, so a caller that sees false can still read the message.
    msg = *refusal;
    platform::msgBox(msg);
    return false;
}

} // namespace

bool CriteriaControls::checkChapter() { return passesOn(*this, Check::Chapter); }
bool CriteriaControls::checkDifficulty() { return passesOn(*this, Check::Difficulty); }
bool CriteriaControls::checkFreq() { return passesOn(*this, Check::Frequency); }
bool CriteriaControls::checkSeconds() { return passesOn(*this, Check::Seconds); }
bool CriteriaControls::checkWordTypes() { return passesOn(*this, Check::WordTypes); }

bool CriteriaControls::passesChecks()
{
    // The checks run in this order: difficulty, word types, chapter, frequency, seconds. && stops
    // at the first refusal, so at most one box appears per call; a refused difficulty means the
    // other four never run.
    return checkDifficulty() && checkWordTypes() && checkChapter() && checkFreq() && checkSeconds();
}

} // namespace criteria

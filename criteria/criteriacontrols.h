#pragma once
// The criteria controls that the session criteria window and the saved
// preferences window both have: the difficulty, word type, chapter and
// frequency controls of page "Main", the seconds, automatic difficulty and
// speech controls of page "Other" and the font and colour popups. Each window
// derives from CriteriaControls, so the controls keep their names on the
// window (w->chkNoun), and builds them here from its own table of rectangles.
// The handlers that both windows share are written here once; a window writes
// its own where it opens a control from another copy of the settings.
#include "criteria/criteriarules.h"

#include <QRect>
#include <QString>

#include <array>

class NumberField;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class QWidget;
namespace platform {
class ControlBuilder;
}

namespace criteria {

// Where a window puts the controls of page "Main", in window coordinates,
// with the names and the caption that differ between the two windows.
struct MainPageLayout {
    QRect highDifficulty, lowDifficulty;
    // radDiff1 to radDiff10
    std::array<QRect, 10> difficulty;
    QString typeCaption;
    QRect type, searchType;
    // chkNoun, chkAdj, chkOther, chkVerb, chkPrep, chkGram, chkStem
    std::array<QRect, 7> types;
    const char *chapterName;
    QRect chapter, searchChapter, highChapterLabel, highChapter, lowChapterLabel, lowChapter;
    const char *frequencyName;
    QRect frequency, searchFrequency, highFrequencyLabel, highFrequency, lowFrequencyLabel,
        lowFrequency;
};

// The two groups of page "Main" that each window names its own way.
struct RangeGroups {
    QGroupBox *chapter;
    QGroupBox *frequency;
};

// Where a window puts the shared controls of page "Other".
struct OtherPageLayout {
    QRect mode, secondsLabel, seconds;
    QRect miscellaneous, setDiffAuto;
    QRect audio, sayWord, sayMeaning, ignore;
    QRect repeatLabel, repeatPopup;
};

// Opening rules shared by the controls of one kind.
void openButton(QRadioButton *button, qint64 value, qint64 number);
void openBox(QCheckBox *box, bool value);
// A speech box is on exactly for the value 1.
void openFlag(QCheckBox *box, qint64 value);
void openNumber(NumberField *field, qint64 value);
// Fills an empty popup with its rows and selects one (-1: none).
void openRows(QComboBox *popup, const QStringList &rows, int selected);
// Fills a font popup with the installed families and selects the named one.
void openFont(QComboBox *popup, const QString &name);
qint64 onOff(const QCheckBox *box);

struct CriteriaControls {
    // Page "Main"
    QGroupBox *fraHighDiff = nullptr;
    QRadioButton *radDiff1 = nullptr, *radDiff2 = nullptr, *radDiff3 = nullptr, *radDiff4 = nullptr,
                 *radDiff5 = nullptr;
    QGroupBox *fraLowDiff = nullptr;
    QRadioButton *radDiff6 = nullptr, *radDiff7 = nullptr, *radDiff8 = nullptr, *radDiff9 = nullptr,
                 *radDiff10 = nullptr;
    QGroupBox *fraType = nullptr;
    QCheckBox *cbSearchType = nullptr;
    QCheckBox *chkNoun = nullptr, *chkAdj = nullptr, *chkOther = nullptr, *chkVerb = nullptr,
              *chkPrep = nullptr, *chkGram = nullptr, *chkStem = nullptr;
    QCheckBox *cbSearchChapter = nullptr;
    QLabel *Label1 = nullptr;
    NumberField *fldHighChpt = nullptr;
    QLabel *Label2 = nullptr;
    NumberField *fldLowChpt = nullptr;
    QCheckBox *cbSearchFrequency = nullptr;
    QLabel *Label3 = nullptr;
    NumberField *fldHighFreq = nullptr;
    QLabel *Label4 = nullptr;
    NumberField *fldLowFreq = nullptr;
    // Page "Other"
    QGroupBox *fraMode = nullptr;
    QLabel *StaticText1 = nullptr;
    NumberField *fldSeconds = nullptr;
    QGroupBox *fraMiscellaneous = nullptr;
    QCheckBox *chkSetDiffAuto = nullptr;
    QGroupBox *GroupBox3 = nullptr;
    QCheckBox *chkSayWord = nullptr, *chkSayMeaning = nullptr, *chkSetDiffWordAuto = nullptr;
    // The repeat count is kept but can be neither seen nor changed.
    QLabel *stFrequency = nullptr;
    QComboBox *popSayWordFrequency = nullptr;
    // The fonts and colour, built by each window in its own groups.
    QComboBox *popMeaning = nullptr, *popMeaningSize = nullptr;
    QComboBox *popForeign = nullptr, *popForeignColor = nullptr;

    // --- Handlers that open on the same values in both windows.
    void radDiff1_Open();
    void radDiff2_Open();
    void radDiff3_Open();
    void radDiff4_Open();
    void radDiff5_Open();
    void radDiff6_Open();
    void radDiff7_Open();
    void radDiff8_Open();
    void radDiff9_Open();
    void radDiff10_Open();
    void chkAdj_Open();
    void chkOther_Open();
    void chkVerb_Open();
    void chkPrep_Open();
    void chkGram_Open();
    void chkStem_Open();
    void fldHighChpt_Open();
    void fldHighChpt_GotFocus();
    void fldLowChpt_Open();
    void fldLowChpt_GotFocus();
    void fldHighFreq_Open();
    void fldHighFreq_GotFocus();
    void fldLowFreq_Open();
    void fldLowFreq_GotFocus();
    void fldSeconds_Open();
    void fldSeconds_GotFocus();
    void chkSetDiffAuto_Open();

    // --- The five checks of OK, on the controls as they are now. Each shows
    // its refusal (also kept in msg) and returns false.
    bool checkChapter();
    bool checkDifficulty();
    bool checkFreq();
    bool checkSeconds();
    bool checkWordTypes();
    // The five in the order OK runs them, stopping at the first refusal.
    bool passesChecks();
    // The values the checks read, as the controls hold them now.
    CheckValues checkValues() const;

protected:
    // Builds page "Main" whole: the difficulty groups, the word types, the
    // chapter and frequency ranges, in this order (the focus order).
    RangeGroups buildCriteriaPage(platform::ControlBuilder &b, QWidget *page,
                                  const MainPageLayout &l);
    // The parts of page "Other", each window calling them in its own order.
    void buildFlashMode(platform::ControlBuilder &b, QWidget *page, const OtherPageLayout &l);
    void buildMiscellaneous(platform::ControlBuilder &b, QWidget *page, const OtherPageLayout &l);
    // The Audio group: the two speech boxes, then the ignore box. With
    // repeatInside the repeat count stands inside the group, between them.
    void buildAudio(platform::ControlBuilder &b, QWidget *page, const OtherPageLayout &l,
                    bool repeatInside);
    // The repeat count on the page itself, its label first.
    void buildRepeatOnPage(platform::ControlBuilder &b, QWidget *page, const OtherPageLayout &l);
    // Runs the select-all handlers of the five number fields when they get
    // the focus; context ends the connections.
    void connectFieldFocus(QWidget *context);

    ~CriteriaControls() = default;

private:
    void hideRepeatCount();
};

// Opens page "Main" in the order its controls were built; the window gives
// the handlers that read its own copy of the settings.
template <class Window> void openCriteriaPage(Window &w)
{
    w.radDiff1_Open();
    w.radDiff2_Open();
    w.radDiff3_Open();
    w.radDiff4_Open();
    w.radDiff5_Open();
    w.radDiff6_Open();
    w.radDiff7_Open();
    w.radDiff8_Open();
    w.radDiff9_Open();
    w.radDiff10_Open();
    w.cbSearchType_Open();
    w.chkNoun_Open();
    w.chkAdj_Open();
    w.chkOther_Open();
    w.chkVerb_Open();
    w.chkPrep_Open();
    w.chkGram_Open();
    w.chkStem_Open();
    w.cbSearchChapter_Open();
    w.fldHighChpt_Open();
    w.fldLowChpt_Open();
    w.cbSearchFrequency_Open();
    w.fldHighFreq_Open();
    w.fldLowFreq_Open();
}

} // namespace criteria

#pragma once
// The session criteria window: changes, for the current session only, which
// words the drill selects and how they are shown, timed and pronounced. It
// reads and writes the session copy of the criteria in globals and nothing
// else. A new window is built for every showing; closing it deletes it.
#include "criteria/criteriarules.h"
#include "platform/instance.h"

#include <QDialog>

class NumberField;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;
namespace platform {
class ControlBuilder;
}

class wndSearch : public QDialog, public platform::SharedInstance<wndSearch> {
    Q_OBJECT
    friend class platform::SharedInstance<wndSearch>;

public:
    // --- Controls, in the order they are created (and take the focus).
    QTabWidget *TabPanel1;
    // Page "Main"
    QGroupBox *fraHighDiff;
    QRadioButton *radDiff1, *radDiff2, *radDiff3, *radDiff4, *radDiff5;
    QGroupBox *fraLowDiff;
    QRadioButton *radDiff6, *radDiff7, *radDiff8, *radDiff9, *radDiff10;
    QGroupBox *fraType;
    QCheckBox *cbSearchType;
    QCheckBox *chkNoun, *chkAdj, *chkOther, *chkVerb, *chkPrep, *chkGram, *chkStem;
    QGroupBox *fraOptions;
    QCheckBox *cbSearchChapter;
    QLabel *Label1;
    NumberField *fldHighChpt;
    QLabel *Label2;
    NumberField *fldLowChpt;
    QGroupBox *GroupBox1;
    QCheckBox *cbSearchFrequency;
    QLabel *Label3;
    NumberField *fldHighFreq;
    QLabel *Label4;
    NumberField *fldLowFreq;
    // Page "Other"
    QGroupBox *fraMode;
    QLabel *StaticText1;
    NumberField *fldSeconds;
    QGroupBox *fraMiscellaneous;
    QCheckBox *chkSetDiffAuto;
    QGroupBox *GroupBox3;
    QCheckBox *chkSayWord, *chkSayMeaning, *chkSetDiffWordAuto;
    QGroupBox *GroupBox2;
    QLabel *StaticText3;
    QComboBox *popMeaning, *popMeaningSize;
    QLabel *StaticText4;
    QComboBox *popForeign, *popForeignColor;
    QLabel *stFrequency;
    QComboBox *popSayWordFrequency;
    // On the window
    QPushButton *btnSOK, *btnSCancel;

    // --- Control handlers. The _Open handlers show the session values as the
    // window opens; the three _Action handlers of the Audio group write their
    // session value the moment the box changes.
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
    void cbSearchType_Open();
    void chkNoun_Open();
    void chkAdj_Open();
    void chkOther_Open();
    void chkVerb_Open();
    void chkPrep_Open();
    void chkGram_Open();
    void chkStem_Open();
    void cbSearchChapter_Open();
    void fldHighChpt_Open();
    void fldHighChpt_GotFocus();
    void fldLowChpt_Open();
    void fldLowChpt_GotFocus();
    void cbSearchFrequency_Open();
    void fldHighFreq_Open();
    void fldHighFreq_GotFocus();
    void fldLowFreq_Open();
    void fldLowFreq_GotFocus();
    void fldSeconds_Open();
    void fldSeconds_GotFocus();
    void chkSetDiffAuto_Open();
    void chkSayWord_Open();
    void chkSayWord_Action();
    void chkSayMeaning_Action();
    void chkSayMeaning_Open();
    void chkSetDiffWordAuto_Action();
    void chkSetDiffWordAuto_Open();
    void popMeaning_Open();
    void popMeaningSize_Open();
    void popForeign_Open();
    void popForeignColor_Open();
    void popSayWordFrequency_Open();
    // OK: the five checks in order, stopping at the first refusal; then the
    // controls into the session copy, the main window's display settings, close.
    void btnSOK_Action();
    // Cancel: closes the window, storing nothing.
    void btnSCancel_Action();

    // The window's own opening: centres it over the main window and shows
    // page "Main".
    void Event_Open();

    // Copies the controls into the session copy of the criteria.
    void saveValues();

    // The values the checks read, as the controls hold them now.
    criteria::CheckValues checkValues() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // Made by instance() only: builds the window and its controls as they
    // stand before the session values are shown.
    wndSearch();
    // Called by instance() once the window is stored: every control's Open
    // handler, then the window's.
    void openWindow();

    bool checkChapter();
    bool checkDifficulty();
    bool checkFreq();
    bool checkSeconds();
    bool checkWordTypes();
    // Runs one check: on a refusal its message goes into msg and is shown.
    bool passes(criteria::Check check);

    void buildMainPage(platform::ControlBuilder &b);
    void buildOtherPage(platform::ControlBuilder &b);
    void connectHandlers();
};

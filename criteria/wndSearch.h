#pragma once
// The session criteria window: changes, for the current session only, which
// words the drill selects and how they are shown, timed and pronounced. It
// reads and writes the session copy of the criteria in globals and nothing
// else. A new window is built for every showing; closing it deletes it.
#include "criteria/criteriacontrols.h"
#include "platform/dialog.h"
#include "platform/instance.h"

#include <QDialog>

class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;
namespace platform {
class ControlBuilder;
}

// The controls the two criteria windows share, and their shared handlers,
// come from criteria::CriteriaControls.
class wndSearch : public platform::SharedDialog<wndSearch>,
                  public criteria::CriteriaControls {
    Q_OBJECT
    friend class platform::SharedInstance<wndSearch>;

public:
    // --- Controls of this window alone.
    QTabWidget *TabPanel1;
    // Page "Main": the range groups
    QGroupBox *fraOptions;
    QGroupBox *GroupBox1;
    // Page "Other": the fonts
    QGroupBox *GroupBox2;
    QLabel *StaticText3;
    QLabel *StaticText4;
    // On the window
    QPushButton *btnSOK, *btnSCancel;

    // --- Control handlers of this window. The _Open handlers show the session
    // values as the window opens; the three _Action handlers of the Audio
    // group write their session value the moment the box changes.
    void cbSearchType_Open();
    void chkNoun_Open();
    void cbSearchChapter_Open();
    void cbSearchFrequency_Open();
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

private:
    // Made by instance() only: builds the window and its controls as they
    // stand before the session values are shown.
    wndSearch();
    // Called by instance() once the window is stored: every control's Open
    // handler, then the window's.
    void openWindow();

    void buildMainPage(platform::ControlBuilder &b);
    void buildOtherPage(platform::ControlBuilder &b);
    void connectHandlers();
};

#pragma once
// The saved-preferences window: edits the preferences the open database keeps
// in its codes row (criteria, fonts, sizes, colour, pronunciation), the
// default database and the keys of the eight drill commands. OK judges every
// entry first and only then stores: both copies of the criteria and the row
// (in one transaction), the default database and the keys, the settings file.
// OK and Cancel only hide the window; the main window closes it once it has
// selected the words again.
#include "criteria/criteriacontrols.h"
#include "platform/dialog.h"
#include "platform/instance.h"

#include <QDialog>
#include <QStringList>

class NumberField;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
namespace platform {
class ControlBuilder;
}

// The controls the two criteria windows share, and their shared handlers,
// come from criteria::CriteriaControls.
class wndPreferences : public platform::SharedDialog<wndPreferences>,
                       public criteria::CriteriaControls {
    Q_OBJECT
    friend class platform::SharedInstance<wndPreferences>;

public:
    // --- Controls of this window alone.
    QTabWidget *TabPanel1;
    // Page "Main": the range groups
    QGroupBox *fraChapter;
    QGroupBox *fraFrequency;
    // Page "Fonts"
    QGroupBox *GroupBox2;
    QComboBox *popForeignSize;
    QGroupBox *GroupBox4;
    QGroupBox *GroupBox7;
    QComboBox *popPartsSize;
    QGroupBox *GroupBox6;
    QComboBox *popPrintMeaningFont, *popPrintMeaningSize;
    // Page "Other"
    QGroupBox *GroupBox5;
    QPlainTextEdit *fldDatabase;
    QPushButton *btnBrowse;
    // Page "Keyboard shortcuts"
    QLabel *stGetWords;
    NumberField *fGetWords;
    QLabel *stMixWords;
    NumberField *fMixWords;
    QLabel *stAutomaticMode;
    NumberField *fAutomaticMode;
    QLabel *stManualMode;
    NumberField *fManualMode;
    QLabel *stIwasright;
    NumberField *fIWasRight;
    QLabel *stIwaswrong;
    NumberField *fIWasWrong;
    QLabel *stPreviousWord;
    NumberField *fPreviousWord;
    QLabel *stNextWord;
    NumberField *fNextWord;
    // On the window
    QPushButton *btnSOK, *btnSCancel;
    QLineEdit *fldName;

    // --- Opening values of this window: each control shows the session or the
    // saved copy.
    void cbSearchType_Open();
    void chkNoun_Open();
    void cbSearchChapter_Open();
    void cbSearchFrequency_Open();
    void popForeign_Open();
    void popForeignColor_Open();
    void popForeignSize_Open();
    void popMeaning_Open();
    void popMeaningSize_Open();
    void chkSayWord_Open();
    // The three speech boxes write their saved flag the moment they change.
    void chkSayWord_Action();
    void chkSayMeaning_Action();
    void chkSayMeaning_Open();
    void popSayWordFrequency_Open();
    void chkSetDiffWordAuto_Action();
    void chkSetDiffWordAuto_Open();
    void fldDatabase_Open();
    // Lets the user pick another default database; a path with a comma is
    // refused.
    void btnBrowse_Action();
    void fGetWords_Open();
    void fMixWords_Open();
    void fAutomaticMode_Open();
    void fManualMode_Open();
    void fIWasRight_Open();
    void fIWasWrong_Open();
    void fPreviousWord_Open();
    void fNextWord_Open();
    void popPartsSize_Open();
    void popPrintMeaningFont_Open();
    void popPrintMeaningSize_Open();
    // OK: the five checks, the default database, the keys; then storing,
    // the settings file, hide. Any refusal stops it with nothing changed.
    void btnSOK_Action();
    // Cancel: hides the window, storing nothing.
    void btnSCancel_Action();
    void fldName_Open();
    // The window's own opening: centres it over the main window, page "Main".
    void Event_Open();

    // --- The OK chain's steps after the five checks.
    // Stores the controls into both copies of the criteria and the codes row,
    // then the accepted default database and keys, writes the settings file
    // and re-applies the main window's display. False, after the engine's
    // message, when the row cannot be written: nothing has changed then.
    bool saveValues();
    // Judges the eight keys and keeps them for saveValues; false, after its
    // message and with the focus on the field, when a key is taken.
    bool saveKeyboardShortcuts();
    // Judges the default database and keeps it for saveValues; false after
    // its message.
    bool checkDatabase();

    // The keys other menu items hold with Ctrl, which no command may take.
    static QStringList reservedKeys();

    // Ends the window: the main window calls this once it has selected the
    // words again. The next use builds a new window.
    void closeWindow();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    wndPreferences();
    void openWindow();

    void buildMainPage(platform::ControlBuilder &b);
    void buildFontsPage(platform::ControlBuilder &b);
    void buildOtherPage(platform::ControlBuilder &b);
    void buildKeysPage(platform::ControlBuilder &b);
    void connectHandlers();
    QList<NumberField *> keyFields() const;

    // What checkDatabase and saveKeyboardShortcuts accepted, stored by
    // saveValues.
    QString m_defaultFolder, m_defaultName;
    QStringList m_keys;
    bool m_closing = false;
};

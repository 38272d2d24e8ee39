#pragma once
// The program's one main window: the toolbar strip, the card and the details
// strip, with the shared menu bar. It is created once, when the splash hands
// over, and lives until the program ends.
//
// The window's behaviour lives in files of its own (drill/wndLexorunda_*.cpp),
// each adding its declarations in a section of its own below.
#include "drill/selection.h"
#include "platform/instance.h"
#include "platform/layout.h"
#include "platform/mainwindowlink.h"

#include <QDateTime>
#include <QList>
#include <QMainWindow>
#include <QString>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QTimer;

class wndLexorunda : public QMainWindow,
                     public platform::SharedInstance<wndLexorunda>,
                     public platform::MainWindow {
    Q_OBJECT

public:
    // ===================================================================
    // Layout and controls
    // ===================================================================

    // The size of the content area (below the menu bar) at creation, and its
    // limits.
    static constexpr QSize designSize{1080, 600};
    static constexpr QSize largestSize{1920, 1080};

    wndLexorunda();
    ~wndLexorunda() override;

    // The Open handler: runs once, after the window has been built and stored
    // as the shared instance.
    void openWindow();

    // Builds the window and stores it as the shared instance without running
    // its Open handler (for tests and the benchmark). Returns the instance
    // that exists already, if any.
    static wndLexorunda *createWithoutOpening();

    // The splash's hand-over: gets the main window (creating and opening it
    // on first use) and shows it in front.
    static void showFromSplash();

    // The content area below the menu bar, in which every control is placed.
    QWidget *content() const { return m_content; }
    // The window's Left, Top, Width and Height as other windows read them to
    // centre themselves over it: its content area, on the screen.
    QRect contentGeometry() const override;
    // Offers to save pending changes, then resets the session; false when a
    // save was asked for and failed. Changes still pending after a failed
    // save leave the session as it was, without the reset.
    bool saveAndReset() override;
    QDateTime sessionStart() const override { return timSessionStart; }
    // Enables Session, Get, Mix, Automatic and Manual.
    void enableDrillButtons() override;

    // The controls, in creation order. Controls of the toolbar strip are
    // children of recToolbar, those of the details strip of fraSpecifics.
    QFrame *recToolbar = nullptr;
    QPushButton *bbSession = nullptr;
    QPushButton *bbGet = nullptr;
    QPushButton *bbMix = nullptr;
    QPushButton *bbAutomatic = nullptr;
    QPushButton *bbManual = nullptr;
    QPushButton *bbPrevious = nullptr;
    QPushButton *bbWrong = nullptr;
    QPushButton *bbRight = nullptr;
    QPushButton *bbNext = nullptr;
    QGroupBox *fraSpecifics = nullptr;
    QCheckBox *chkSetDiffWordAuto = nullptr;
    QComboBox *lstDifficulty = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *lblChapter = nullptr;
    QLabel *lblFrequency = nullptr;
    QCheckBox *chkSay = nullptr;
    QLabel *lblType = nullptr;
    QLabel *lblMeaning = nullptr;
    QLabel *lblParts = nullptr;
    QLabel *lblWord = nullptr;
    // The drill's timer: 2000 ms, repeating when switched on, off at creation.
    QTimer *Timer1 = nullptr;

    // The window's own members.
    bool bolCurrentSetDiffAuto = false; // the card word's per-word automatic flag as loaded
    qint64 intCurrentDifficulty = 0;    // difficulty of the word on the card
    qint64 intCurrentCounter = 0;       // right/wrong counter of the card word as loaded
    QString strType;                    // type letter of the word whose meaning shows
    QString pFlashMode;                 // "MANUAL", "AUTO" or "PAUSE"
    QDateTime timSessionStart;          // when the session began

    // Fills the difficulty popup with its six rows and selects the blank one.
    void lstDifficulty_Open();

    // The nine toolbar buttons' clicks and Timer1's ticks call the handler
    // named after the control (bbGet -> bbGet_Action, Timer1 -> Timer1_Action),
    // inside platform::guard. The buttons and menu items are wired to their
    // handlers from one table of commands (drill/wndLexorunda_menus.cpp).

    // Where a control stands when the content area has its design size, in
    // its parent's coordinates, and the edges it keeps its distance to.
    struct Placement {
        QWidget *control;
        QRect design;
        platform::Anchors anchors;
    };
    const QList<Placement> &placements() const { return m_placements; }
    // Places every control for the content area's current size.
    void anchorControls();

    // ===================================================================
    // The table of commands (menu items and toolbar buttons with their
    // handlers) and the enabling of the menu items
    // (drill/wndLexorunda_menus.cpp)
    // ===================================================================

    // Registers the window's menu handlers by item name, from the table of
    // commands; run once by the constructor, on the window itself.
    void AddMenuHandlers(wndLexorunda *window);
    // Connects the toolbar buttons to their handlers, from the same table.
    void connectButtons();
    // Enables the items that the window's state allows; runs at every
    // refresh of the menu bar, after every item has been disabled.
    void Event_EnableMenuItems();

    // ===================================================================
    // Session and saved preferences, Modify current database, Session
    // information, Print, Export database, Help and About
    // (drill/wndLexorunda_commands.cpp)
    // ===================================================================

    // The page Help > Help opens in the default browser.
    static constexpr char helpAddress[] = "https://www.orvane.example/lexorunda/help";

    // File > Session preferences and the Session button: offers to save the
    // pending changes, resets the drill, shows the criteria window modally
    // and then selects the words again, whether it closed by OK or not.
    void fileSessionPreferences();
    void bbSession_Action();
    bool _mSessionpreferences_Action();
    // File > Saved preferences: offers to save the pending changes, resets
    // the drill, shows the saved-preferences window modally, selects the
    // words again whichever button hid it, and then closes it.
    void fileSavedPreferences();
    bool _mSavedpreferences_Action();
    bool _mHelp_Action();
    bool _mAbout_Action();
    // File > Modify current database: offers to save pending changes, resets
    // the drill and shows the word editor modally.
    bool _mModifycurrentdatabase_Action();
    // File > Session information: shows the session window modally.
    bool _mSessioninformation_Action();
    // File > Print: runs filePrint.
    bool _mPrint_Action();
    // File > Export database: writes every word of the open database to a
    // text file.
    bool _mExportdatabase_Action();
    // Prints the word list of the current selection, after a question and
    // the page set-up and printer dialogs.
    void filePrint();

    // ===================================================================
    // File > Import text file (drill/wndLexorunda_import.cpp)
    // ===================================================================

    // Shows the import window modally and returns false once it has closed.
    // It asks nothing before and changes nothing after: the open database,
    // the selection, the pending changes and the card stay as they were.
    bool _mImporttextfile_Action();

    // ===================================================================
    // Card display, pronunciation, grading and pending changes
    // (drill/wndLexorunda_card.cpp)
    // ===================================================================

    // Reads the current word (element intRandomCounter of arrRandom) into
    // arrWord and its starting difficulty and flag. A word that cannot be
    // read is reported and leaves a blank card that is not graded.
    void loadWord();
    // The word side: loads the word, fits and shows it alone.
    void showWord();
    // The meaning side of the word that showWord loaded.
    void showMeaning();
    // The part of showMeaning that takes the word's values (the card's
    // difficulty, counter, flag and type, the popup row and the per-word box)
    // without showing or measuring anything.
    void setMeaningValues();
    // Blanks the card.
    void clearFields();
    // Applies the session's display settings: the timer period, the fonts,
    // sizes and colour of the card labels, and the Mute box.
    void setScreenValues() override;
    // Plays the shown word's recording, or its meaning's.
    void sayWord();
    void sayMeaning();

    // True when the popup or the per-word box differs from the loaded word.
    bool checkForChanges();
    // Stores a pending change for the shown word; kind is "right", "wrong"
    // or empty (an edit alone).
    void storeChanges(const QString &kind);
    // Records the shown word as missed. wordsNextWrong calls it right after
    // storeChanges("wrong").
    void recordMiss();
    // Asks whether to save the pending changes and saves or discards them.
    // Returns false when a change the user asked to save was not written
    // (after a failure that wrote nothing, everything stays pending).
    bool fileSaveChanges();
    // Asks whether to discard the pending changes.
    void fileIgnoreChanges();
    // Empties the pending changes and the missed words.
    void clearChanges();

    bool _mSavechanges_Action();
    bool _mIgnorechanges_Action();

    // True while the card holds a word read from the database; a card whose
    // word could not be read stores no change and records no miss.
    bool bolWordLoaded = false;
    // The database file in which the pending changes were made; they are
    // written into no other.
    QString pChangesDatabase;

    // ===================================================================
    // Opening a database, its saved preferences and fonts; the start and the
    // end of a session (drill/wndLexorunda_open.cpp)
    // ===================================================================

    // The Open handler's steps: the session counters and start time, the
    // drill reset, the settings file, the window's position and the default
    // database. A missing object or a failed file access in any of them is
    // reported in a "Global error" box and skips the steps after it.
    void Event_Open();
    // Opens the stored database or asks the user to locate one (the default
    // question and the settings file come before connecting), then loads its
    // saved preferences, sets the Mute box and selects the words. True when
    // all of that was done.
    bool openLexorunda();
    // File > Open database: offers to save the pending changes (a save that
    // failed stops here, with the database still open), resets the drill,
    // closes the database, and asks for another one.
    void fileOpenDatabase();
    // Loads the database's preferences row into the saved copy of the
    // criteria, checks the saved fonts, copies the saved copy into the
    // session copy and applies the display. False, after a message, when the
    // row cannot be read; nothing has changed then.
    bool getPreferences();
    // Copies the saved copy of the criteria into the session copy.
    void setSearchCriteria();
    // The shut-down of File > Quit and of closing the window: asks about the
    // pending changes, writes the settings file with the window's position
    // and ends the program. It runs once; a close after Quit does nothing.
    // Ends the session and the program; false when it stays open because
    // the changes the user asked to save could not be saved.
    bool Event_Close();
    bool _mQuit_Action();
    bool _mOpendatabase_Action();

    // Set once the shut-down has run.
    bool bolShutDown = false;
    // Set when the settings file existed but could not be read at the start:
    // the shut-down then leaves it alone rather than write the empty values
    // over it.
    bool bolSettingsUnreadable = false;

    // Each check makes sure that one saved font names an installed font; if
    // not, the user picks one in the missing-font chooser, which replaces the
    // saved font and, with the chooser's box ticked, is stored in the
    // database's preferences row.
    void checkFontForeign();
    void checkFontMeaning();
    void checkFontPrintMeaning();

    // ===================================================================
    // Selecting and mixing the words, automatic and manual mode
    // (drill/wndLexorunda_drill.cpp)
    // ===================================================================

    // The selection statement for the session criteria, with its values.
    selection::Statement wordsHarlune();
    // Get: selects the words of the session afresh and makes them ready.
    void wordsGet() override;
    // Mix: puts the selected words into a random order.
    void wordsMix();
    // Starts, pauses or resumes automatic mode.
    void wordsAutomatic();
    // Starts manual mode at the current word.
    void wordsManual();
    // Reveal the meaning, or go on to the next word (storing an edit).
    void wordsNext();
    // Reveal the meaning, or go back to the previous word (storing an edit).
    void wordsPrevious();
    // Reveal the meaning, or grade the word right or wrong and go on.
    void wordsNextRight();
    void wordsNextWrong();

    // One automatic step while the mode is "AUTO" and no step or message of
    // the drill is still open.
    void Timer1_Action();
    // The automatic step: turns the card, or stores an edit and moves on.
    void advanceAuto();
    // Shows the next word (the current one when nothing is showing).
    void advanceNextWord();
    // Turns the word side over, or shows the previous word.
    void advancePreviousWord();
    // Moves the index on, coming round to the first word after the last.
    void incrementRandomCounter();
    // Back to idle: nothing on the card, manual mode, index 0, timer off, the
    // drill buttons disabled with their captions restored.
    void resetAll();
    void resetCodes();
    void resetButtons();

    void bbGet_Action();
    void bbMix_Action();
    void bbAutomatic_Action();
    void bbManual_Action();
    void bbPrevious_Action();
    void bbWrong_Action();
    void bbRight_Action();
    void bbNext_Action();
    bool _mGetwords_Action();
    bool _mMixwords_Action();
    bool _mAutomaticmode_Action();
    bool _mManualmode_Action();
    bool _mNextword_Action();
    bool _mPreviousword_Action();
    bool _mIwasright_Action();
    bool _mIwaswrong_Action();

    // How many drill commands or automatic steps are running now (a message
    // box they show lets the timer's ticks in).
    int intStepsOpen = 0;

    // ===================================================================
    // The window's events and the building of its controls
    // (drill/wndLexorunda.cpp; the close event, which ends the session, in
    // drill/wndLexorunda_open.cpp)
    // ===================================================================
protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Layout();
    void CreateControls();
    void _CreateControls0();
    void place(QWidget *control, const QRect &windowRect, platform::Anchors anchors);

    QWidget *m_content = nullptr;
    QList<Placement> m_placements;
};

/*
 * Builds and runs the window that edits the database's saved preferences: word criteria, display
 * and print fonts and sizes, speech options, the default database and the eight command keys. The
 * constructor builds four tabbed pages through a ControlBuilder and then wires the handlers, and
 * openWindow fills every control from the global preference variables. OK runs the checks,
 * checkDatabase and saveKeyboardShortcuts in turn; these park their accepted values in members
 * that saveValues then stores. saveValues stages the settings file, writes the saved row and only
 * then puts the file in place, rolling back the row and the in-memory copies when a step fails.
 */
#include "preferences/wndPreferences.h"

#include "app/filetypes.h"
#include "app/globals.h"
#include "app/menu.h"
#include "app/settingsfile.h"
#include "platform/controlbuilder.h"
#include "platform/layout.h"
#include "platform/mainwindowlink.h"
#include "platform/menudispatch.h"
#include "platform/numberfield.h"
#include "platform/seams.h"
#include "platform/spellcheck.h"
#include "platform/windowpage.h"
#include "preferences/preferencesrules.h"
#include "preferences/savedcriteria.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

using namespace globals;
using platform::TextSize;
using namespace criteria;

namespace {

// Selects the row for a stored size by collecting the popup's row texts and letting
// preferences::sizeRow pick the index from them.
void openSize(QComboBox *popup, qint64 size)
{
    QStringList rows;
    for (int i = 0; i < popup->count(); ++i)
        rows << popup->itemText(i);
    popup->setCurrentIndex(preferences::sizeRow(rows, size));
}

// The number a size popup's selected row reads (0 with no row).
qint64 rowNumber(const QComboBox *popup) { return criteria::fieldNumber(popup->currentText()); }

// The eight key variables and their menu items, in field order.
QList<QString *> keyVariables()
{
    // The order must match keyItems and keyFields: saveValues pairs the three lists by index, so
    // entry i of each belongs to the same command.
    return {&pKeyGetWords,  &pKeyMixWords,  &pKeyAutomaticMode, &pKeyManualMode,
            &pKeyIWasRight, &pKeyIWasWrong, &pKeyPreviousWord,  &pKeyNextWord};
}

// Menu actions of the eight commands, in the same order as keyVariables; reservedKeys skips these,
// so their current keys can be reassigned among themselves.
QList<QAction *> keyItems()
{
    return {mGetwords(),  mMixwords(),  mAutomaticmode(), mManualmode(),
            mIwasright(), mIwaswrong(), mPreviousword(),  mNextword()};
}

} // namespace

// The build order matters. The pages are added in the order Main, Fonts, Other, Keyboard
// shortcuts, which gives them tab indices 0 to 3, and saveKeyboardShortcuts relies on index 3.
// btnBrowse exists only after buildOtherPage, and connectHandlers runs last because it needs every
// control.
wndPreferences::wndPreferences()
{
    // Together with closeWindow, this makes an accepted close delete the window.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Set your saved preferences for this database"));
    // A title bar without a close, minimise or maximise box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    // The window cannot be resized; every control is placed at absolute coordinates inside this
    // 527 by 573 area.
    setFixedSize(527, 573);

    platform::ControlBuilder builder;
    TabPanel1 = builder.add<QTabWidget>(this, "TabPanel1", QRect(20, 20, 494, 475),
                                        TextSize::Twelve);
    buildMainPage(builder);
    buildFontsPage(builder);
    buildOtherPage(builder);
    buildKeysPage(builder);
    btnSOK = builder.button<QPushButton>(this, "btnSOK", QStringLiteral("OK"),
                                         QRect(357, 524, 60, 20));
    btnSCancel = builder.button<QPushButton>(this, "btnSCancel", QStringLiteral("Cancel"),
                                             QRect(438, 524, 60, 20));
    // Return presses OK wherever the focus is; Escape is not bound to Cancel.
    btnSOK->setDefault(true);
    // A focused auto-default button would take over Return in a dialog, so Cancel and Browse give
    // it up and Return stays on OK.
    btnSCancel->setAutoDefault(false);
    btnBrowse->setAutoDefault(false);
    // A hidden, disabled field that holds the language name. saveValues copies it back only when
    // it is not empty.
    fldName = builder.add<QLineEdit>(this, "fldName", QRect(182, 522, 80, 22), TextSize::Twelve);
    fldName->setFrame(false);
    fldName->setFocusPolicy(Qt::NoFocus);
    fldName->setEnabled(false);
    fldName->setVisible(false);
    connectHandlers();
}

// Hands the Main page's geometry to the shared buildCriteriaPage, which creates the criteria
// controls, and keeps the two range groups it returns.
void wndPreferences::buildMainPage(platform::ControlBuilder &b)
{
    auto *page = new WindowPage;
    TabPanel1->addTab(page, QStringLiteral("Main"));

    const MainPageLayout layout{
        .highDifficulty = QRect(42, 62, 450, 60),
        .lowDifficulty = QRect(42, 134, 450, 60),
        .difficulty = {QRect(62, 91, 90, 17), QRect(164, 91, 30, 17), QRect(223, 91, 30, 17),
                       QRect(282, 91, 30, 18), QRect(340, 91, 30, 16), QRect(57, 164, 90, 17),
                       QRect(164, 164, 30, 17), QRect(223, 164, 30, 17),
                       QRect(282, 164, 30, 17), QRect(340, 164, 30, 17)},
        .typeCaption = QStringLiteral("Type of word"),
        .type = QRect(42, 217, 450, 118),
        .searchType = QRect(57, 244, 270, 20),
        .types = {QRect(57, 276, 53, 15), QRect(122, 276, 91, 15), QRect(222, 276, 53, 15),
                  QRect(57, 303, 53, 15), QRect(122, 303, 100, 15), QRect(222, 303, 82, 15),
                  QRect(316, 303, 53, 15)},
        .chapterName = "fraChapter",
        .chapter = QRect(49, 353, 207, 126),
        .searchChapter = QRect(57, 382, 194, 20),
        .highChapterLabel = QRect(57, 417, 112, 15),
        .highChapter = QRect(194, 414, 50, 22),
        .lowChapterLabel = QRect(57, 447, 112, 15),
        .lowChapter = QRect(194, 444, 50, 22),
        .frequencyName = "fraFrequency",
        .frequency = QRect(266, 353, 226, 126),
        .searchFrequency = QRect(285, 382, 194, 20),
        .highFrequencyLabel = QRect(284, 417, 127, 15),
        .highFrequency = QRect(421, 414, 53, 22),
        .lowFrequencyLabel = QRect(284, 447, 127, 15),
        .lowFrequency = QRect(421, 444, 53, 22),
    };
    // The two range group boxes are kept as members of this window; the other criteria controls
    // come from CriteriaControls.
    const RangeGroups groups = buildCriteriaPage(b, page, layout);
    fraChapter = groups.chapter;
    fraFrequency = groups.frequency;
}

void wndPreferences::buildFontsPage(platform::ControlBuilder &b)
{
    auto *page = new WindowPage;
    TabPanel1->addTab(page, QStringLiteral("Fonts"));

    // Built in the order the focus runs: the colour before the word size, the
    // display definition before the principal parts.
    GroupBox2 = b.group(page, "GroupBox2",
                        QStringLiteral("Foreign font, color, and size for display"),
                        QRect(47, 70, 450, 85));
    popForeign = b.popup(GroupBox2, "popForeign", QRect(82, 108, 173, 20));
    popForeignColor = b.popup(GroupBox2, "popForeignColor", QRect(397, 108, 80, 20));
    popForeignSize = b.popup(GroupBox2, "popForeignSize", QRect(285, 108, 80, 20),
                             TextSize::System);
    // Only the foreign size popup uses the foreign-size rows. The meaning and parts popups share
    // sizeRows, and the print size popup gets its rows when it opens.
    popForeignSize->addItems(preferences::foreignSizeRows());
    GroupBox4 = b.group(page, "GroupBox4", QStringLiteral("Definition font and size for display"),
                        QRect(47, 278, 450, 85));
    popMeaning = b.popup(GroupBox4, "popMeaning", QRect(87, 319, 173, 20));
    popMeaningSize = b.popup(GroupBox4, "popMeaningSize", QRect(285, 319, 80, 20));
    popMeaningSize->addItems(preferences::sizeRows());
    GroupBox7 = b.group(page, "GroupBox7", QStringLiteral("Size of principal parts"),
                        QRect(47, 167, 450, 85));
    popPartsSize = b.popup(GroupBox7, "popPartsSize", QRect(285, 208, 80, 20));
    popPartsSize->addItems(preferences::sizeRows());
    GroupBox6 = b.group(page, "GroupBox6",
                        QStringLiteral("Definition font and size for printing"),
                        QRect(44, 382, 450, 85));
    // The print font and print size popups start empty; popPrintMeaningFont_Open and
    // popPrintMeaningSize_Open fill them.
    popPrintMeaningFont = b.popup(GroupBox6, "popPrintMeaningFont", QRect(84, 424, 173, 20));
    popPrintMeaningSize = b.popup(GroupBox6, "popPrintMeaningSize", QRect(285, 424, 80, 20));
}

void wndPreferences::buildOtherPage(platform::ControlBuilder &b)
{
    auto *page = new WindowPage;
    TabPanel1->addTab(page, QStringLiteral("Other"));

    const OtherPageLayout layout{
        .mode = QRect(42, 152, 445, 60),
        .secondsLabel = QRect(61, 183, 207, 16),
        .seconds = QRect(272, 180, 40, 22),
        .miscellaneous = QRect(42, 77, 445, 60),
        .setDiffAuto = QRect(54, 109, 214, 15),
        .audio = QRect(42, 226, 445, 113),
        .sayWord = QRect(54, 256, 146, 20),
        .sayMeaning = QRect(54, 280, 163, 20),
        .ignore = QRect(54, 305, 415, 20),
        .repeatLabel = QRect(212, 255, 136, 20),
        .repeatPopup = QRect(360, 254, 80, 20),
    };
    buildMiscellaneous(b, page, layout);
    buildFlashMode(b, page, layout);
    // StaticText1 is created by buildFlashMode, so this must follow that call.
    StaticText1->setWordWrap(true);
    buildAudio(b, page, layout, true);

    GroupBox5 = b.group(page, "GroupBox5", QStringLiteral("Default database"),
                        QRect(42, 351, 445, 123));
    fldDatabase = b.add<QPlainTextEdit>(GroupBox5, "fldDatabase", QRect(54, 387, 296, 63),
                                        TextSize::Twelve);
    // The path can be longer than the box. It wraps vertically, so only the vertical scroll bar is
    // needed.
    fldDatabase->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    fldDatabase->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The user cannot type a path; only btnBrowse_Action changes this text.
    fldDatabase->setReadOnly(true);
    fldDatabase->setEnabled(false);
    platform::addSpellChecking(fldDatabase);
    btnBrowse = b.button<QPushButton>(GroupBox5, "btnBrowse", QStringLiteral("Browse"),
                                      QRect(362, 386, 90, 20));
}

// Each of the eight rows puts a label at x 58 and a one-character NumberField at x 182. The field
// sits a pixel or two above its label so that the two line up.
void wndPreferences::buildKeysPage(platform::ControlBuilder &b)
{
    auto *page = new WindowPage;
    TabPanel1->addTab(page, QStringLiteral("Keyboard shortcuts"));

    // Every field takes one character, as typed; a longer key the program
    // shows (from an older settings file) is shown whole.
    const auto row = [&](const char *labelName, const QString &caption, int labelWidth,
                         const char *fieldName, int top, int fieldTop, QLabel **label,
                         NumberField **field) {
        *label = b.label(page, labelName, caption, QRect(58, top, labelWidth, 20),
                         TextSize::System);
        *field = b.add<NumberField>(page, fieldName, QRect(182, fieldTop, 30, 22),
                                    TextSize::System, 1);
    };
    // The fields are created in the same command order as keyVariables and keyItems.
    row("stGetWords", QStringLiteral("Get words:"), 100, "fGetWords", 76, 75, &stGetWords,
        &fGetWords);
    row("stMixWords", QStringLiteral("Mix words:"), 100, "fMixWords", 109, 108, &stMixWords,
        &fMixWords);
    row("stAutomaticMode", QStringLiteral("Automatic mode:"), 119, "fAutomaticMode", 142, 141,
        &stAutomaticMode, &fAutomaticMode);
    row("stManualMode", QStringLiteral("Manual mode:"), 100, "fManualMode", 175, 173,
        &stManualMode, &fManualMode);
    row("stIwasright", QStringLiteral("I was right:"), 100, "fIWasRight", 208, 207, &stIwasright,
        &fIWasRight);
    row("stIwaswrong", QStringLiteral("I was wrong:"), 100, "fIWasWrong", 241, 240, &stIwaswrong,
        &fIWasWrong);
    row("stPreviousWord", QStringLiteral("Previous word:"), 100, "fPreviousWord", 274, 273,
        &stPreviousWord, &fPreviousWord);
    row("stNextWord", QStringLiteral("Next word:"), 80, "fNextWord", 307, 306, &stNextWord,
        &fNextWord);
}

QList<NumberField *> wndPreferences::keyFields() const
{
    // This order defines the index that preferences::judgeKeys reports in refused, which
    // saveKeyboardShortcuts uses to focus the offending field.
    return {fGetWords,  fMixWords,  fAutomaticMode, fManualMode,
            fIWasRight, fIWasWrong, fPreviousWord,  fNextWord};
}

void wndPreferences::connectHandlers()
{
    // Connects a control's signal to a member handler through a member-function pointer, running
    // each call inside platform::guard.
    const auto handle = [this](auto *control, auto signal, void (wndPreferences::*handler)()) {
        connect(control, signal, this,
                [this, handler] { platform::guard([this, handler] { (this->*handler)(); }); });
    };
    connectFieldFocus(this);
    // Only a click of the user stores at once; the opening values do not.
    handle(chkSayWord, &QCheckBox::clicked, &wndPreferences::chkSayWord_Action);
    handle(chkSayMeaning, &QCheckBox::clicked, &wndPreferences::chkSayMeaning_Action);
    handle(chkSetDiffWordAuto, &QCheckBox::clicked, &wndPreferences::chkSetDiffWordAuto_Action);
    handle(btnBrowse, &QPushButton::clicked, &wndPreferences::btnBrowse_Action);
    handle(btnSOK, &QPushButton::clicked, &wndPreferences::btnSOK_Action);
    handle(btnSCancel, &QPushButton::clicked, &wndPreferences::btnSCancel_Action);
}

// Loads every control before the window is shown: the shared criteria page first, then this
// window's controls. Event_Open comes last, so the window is centred and on the Main page once all
// values are in place.
void wndPreferences::openWindow()
{
    openCriteriaPage(*this);
    popForeign_Open();
    popForeignColor_Open();
    popForeignSize_Open();
    popMeaning_Open();
    popMeaningSize_Open();
    chkSetDiffAuto_Open();
    fldSeconds_Open();
    chkSayWord_Open();
    chkSayMeaning_Open();
    popSayWordFrequency_Open();
    chkSetDiffWordAuto_Open();
    fldDatabase_Open();
    fGetWords_Open();
    fMixWords_Open();
    fAutomaticMode_Open();
    fManualMode_Open();
    fIWasRight_Open();
    fIWasWrong_Open();
    fPreviousWord_Open();
    fNextWord_Open();
    popPartsSize_Open();
    popPrintMeaningFont_Open();
    popPrintMeaningSize_Open();
    fldName_Open();
    Event_Open();
}

// --- Opening values: the session copy or the saved copy, control by control

void wndPreferences::cbSearchType_Open() { openBox(cbSearchType, bolSearchTypePref); }
void wndPreferences::chkNoun_Open() { openBox(chkNoun, bolNounPref); }
void wndPreferences::cbSearchChapter_Open() { openBox(cbSearchChapter, bolSearchChapterPref); }
void wndPreferences::cbSearchFrequency_Open()
{
    openBox(cbSearchFrequency, bolSearchFrequencyPref);
}
void wndPreferences::popForeign_Open() { openFont(popForeign, pFontOfForeignPref); }
void wndPreferences::popForeignColor_Open()
{
    // The colour popup is filled with criteria::colourRows and set to the row that
    // preferences::colourRow gives for the saved colour.
    openRows(popForeignColor, criteria::colourRows(), preferences::colourRow(pColorOfForeignPref));
}
void wndPreferences::popForeignSize_Open() { openSize(popForeignSize, intSizeOfForeign); }
void wndPreferences::popMeaning_Open() { openFont(popMeaning, pFontOfMeaningPref); }
void wndPreferences::popMeaningSize_Open() { openSize(popMeaningSize, intSizeOfMeaning); }
void wndPreferences::chkSayWord_Open() { openFlag(chkSayWord, intSayWordPref); }
// The three speech Action handlers write the saved preference variable straight away, before OK is
// pressed; saveValues later writes the same boxes again.
void wndPreferences::chkSayWord_Action() { intSayWordPref = onOff(chkSayWord); }
void wndPreferences::chkSayMeaning_Action() { intSayMeaningPref = onOff(chkSayMeaning); }
void wndPreferences::chkSayMeaning_Open() { openFlag(chkSayMeaning, intSayMeaningPref); }
void wndPreferences::popSayWordFrequency_Open()
{
    // The repeat popup's rows come from buildAudio, and criteria::repeatRow maps the stored
    // frequency to a row index.
    popSayWordFrequency->setCurrentIndex(criteria::repeatRow(intSayWordFrequencyPref));
}
void wndPreferences::chkSetDiffWordAuto_Action() { intSayIgnorePref = onOff(chkSetDiffWordAuto); }
void wndPreferences::chkSetDiffWordAuto_Open()
{
    openFlag(chkSetDiffWordAuto, intSayIgnorePref);
}
void wndPreferences::fldDatabase_Open()
{
    // The path is shown as folder followed directly by name. checkDatabase and saveValues join the
    // two the same way.
    fldDatabase->setPlainText(pDefaultDataPath + pDefaultDatabase);
}
void wndPreferences::fGetWords_Open() { fGetWords->showText(pKeyGetWords); }
void wndPreferences::fMixWords_Open() { fMixWords->showText(pKeyMixWords); }
void wndPreferences::fAutomaticMode_Open() { fAutomaticMode->showText(pKeyAutomaticMode); }
void wndPreferences::fManualMode_Open() { fManualMode->showText(pKeyManualMode); }
void wndPreferences::fIWasRight_Open() { fIWasRight->showText(pKeyIWasRight); }
void wndPreferences::fIWasWrong_Open() { fIWasWrong->showText(pKeyIWasWrong); }
void wndPreferences::fPreviousWord_Open() { fPreviousWord->showText(pKeyPreviousWord); }
void wndPreferences::fNextWord_Open() { fNextWord->showText(pKeyNextWord); }
void wndPreferences::popPartsSize_Open() { openSize(popPartsSize, intSizeOfParts); }
void wndPreferences::popPrintMeaningFont_Open()
{
    openFont(popPrintMeaningFont, pPrintFontOfMeaningPref);
}
void wndPreferences::popPrintMeaningSize_Open()
{
    // Fills the rows and selects the current one in a single call, because this popup has no rows
    // before it opens.
    openRows(popPrintMeaningSize, preferences::printSizeRows(),
             preferences::printSizeRow(intPrintSizeOfMeaningPref));
}
void wndPreferences::fldName_Open() { fldName->setText(pLanguageName); }

void wndPreferences::Event_Open()
{
    // Centres on the main window's geometry at the moment of opening. The Main tab is selected
    // each time, whatever page was open before.
    platform::centreWindow(this, platform::mainWindowLink().geometry());
    TabPanel1->setCurrentIndex(0);
}

// --- The default database

void wndPreferences::btnBrowse_Action()
{
    // An empty result means the dialog was dismissed, and the field keeps its text.
    const QString chosen =
        platform::fileDialogs().openFile(QString(), QString(), FileTypes::sqlite().filter());
    if (chosen.isEmpty())
        return;
    // The path is converted to native separators before it is judged, so the refusal check and the
    // settings-file check see the same text the field will show.
    const QString path = QDir::toNativeSeparators(chosen);
    const QString refusal = preferences::browseRefusal(path);
    if (!refusal.isEmpty()) {
        platform::msgBox(refusal);
        return;
    }
    // A path that passes browseRefusal can still be refused here when the settings file cannot
    // hold it.
    if (!settings::canStorePath(path)) {
        platform::msgBox(settings::unstorablePathMessage(path));
        return;
    }
    fldDatabase->setPlainText(path);
}

// Splits the field's text into folder and name through preferences::judgeDatabase. The result is
// kept in m_defaultFolder and m_defaultName only when both refusal checks pass. On failure the
// message is also left in msg.
bool wndPreferences::checkDatabase()
{
    const preferences::DefaultDatabase judged =
        preferences::judgeDatabase(fldDatabase->toPlainText());
    if (!judged.refusal.isEmpty()) {
        msg = judged.refusal;
        platform::msgBox(msg);
        return false;
    }
    // The field turns a line or paragraph separator it shows into a line
    // feed: what it gives back must still fit the settings file.
    if (!settings::canStorePath(judged.folder + judged.name)) {
        msg = settings::unstorablePathMessage(judged.folder + judged.name);
        platform::msgBox(msg);
        return false;
    }
    m_defaultFolder = judged.folder;
    m_defaultName = judged.name;
    return true;
}

// --- The keyboard shortcuts

QStringList wndPreferences::reservedKeys()
{
    // Starts from the editing keys and adds the Ctrl key of every other menu item, without
    // duplicates. An item whose shortcut gives no Ctrl key adds nothing.
    QStringList keys = preferences::editKeys();
    const QList<QAction *> commands = keyItems();
    for (QAction *item : platform::MenuDispatch::instance().items()) {
        if (commands.contains(item))
            continue;
        const QString key = preferences::ctrlKeyOf(item->shortcut());
        if (!key.isEmpty() && !keys.contains(key))
            keys << key;
    }
    return keys;
}

bool wndPreferences::saveKeyboardShortcuts()
{
    QStringList typed;
    // The typed texts are collected in keyFields order, so an index in the judgement maps straight
    // back to a field.
    for (const NumberField *field : keyFields())
        typed << field->text();
    const preferences::Keys judged = preferences::judgeKeys(typed, reservedKeys());
    // A negative refused index means every key was accepted.
    if (judged.refused >= 0) {
        platform::msgBox(judged.message);
        // The field can take the focus only on its page.
        TabPanel1->setCurrentIndex(3);
        keyFields().at(judged.refused)->setFocus();
        return false;
    }
    // The accepted keys wait here; nothing is applied until saveValues succeeds.
    m_keys = judged.keys;
    return true;
}

// --- OK and Cancel

void wndPreferences::btnSOK_Action()
{
    // Every entry is judged before anything is stored.
    if (!passesChecks() || !checkDatabase() || !saveKeyboardShortcuts())
        return;
    // A failed store leaves the window open so the user can retry or cancel.
    if (!saveValues())
        return;
    // The window is hidden, not closed; closeWindow ends it.
    hide();
}

void wndPreferences::btnSCancel_Action() { hide(); }

bool wndPreferences::saveValues()
{
    // The settings file's new text (the default database and the keys) is
    // written first, under its temporary name: when it cannot be written,
    // nothing is stored and the window stays open.
    settings::Values file = appPreferences(0, 0);
    file.database = m_defaultName;
    file.dataPath = m_defaultFolder;
    file.keys = m_keys;
    AppPreferencesWrite settingsFile;
    if (!settingsFile.stage(file))
        return false;

    // The values are read once from the shared criteria controls. The Snapshot records the current
    // in-memory copies so that a failed write can put them back.
    const criteria::CheckValues v = checkValues();
    const savedcriteria::Snapshot before;

    // A difficulty group with no button on leaves both copies as they were.
    if (v.highDifficulty != 0)
        savedcriteria::setBoth(intHighDiff, v.highDifficulty);
    if (v.lowDifficulty != 0)
        savedcriteria::setBoth(intLowDiff, v.lowDifficulty);
    savedcriteria::setBoth(bolSearchType, cbSearchType->isChecked());
    savedcriteria::setBoth(bolNoun, v.noun);
    savedcriteria::setBoth(bolAdj, v.adjective);
    savedcriteria::setBoth(bolOther, v.other);
    savedcriteria::setBoth(bolVerb, v.verb);
    savedcriteria::setBoth(bolPrep, v.preposition);
    savedcriteria::setBoth(bolGram, v.grammar);
    savedcriteria::setBoth(bolStem, v.stem);
    savedcriteria::setBoth(bolSearchChapter, cbSearchChapter->isChecked());
    // Chapter, frequency and seconds come in as field text and are turned into numbers by
    // criteria::fieldNumber.
    savedcriteria::setBoth(intHighChpt, criteria::fieldNumber(v.highChapter));
    savedcriteria::setBoth(intLowChpt, criteria::fieldNumber(v.lowChapter));
    savedcriteria::setBoth(bolSearchFrequency, cbSearchFrequency->isChecked());
    savedcriteria::setBoth(intHighFreq, criteria::fieldNumber(v.highFrequency));
    savedcriteria::setBoth(intLowFreq, criteria::fieldNumber(v.lowFrequency));
    savedcriteria::setBoth(intSeconds, criteria::fieldNumber(v.seconds));
    savedcriteria::setBoth(bolSetDiffAuto, chkSetDiffAuto->isChecked());
    // An empty language name leaves pLanguageName as it was.
    if (!fldName->text().isEmpty())
        pLanguageName = fldName->text();
    savedcriteria::setBoth(pFontOfForeign, popForeign->currentText());
    // Size popups store the number their selected row reads, through rowNumber.
    savedcriteria::setBoth(intSizeOfForeign, rowNumber(popForeignSize));
    savedcriteria::setBoth(pColorOfForeign, popForeignColor->currentText());
    savedcriteria::setBoth(intSizeOfParts, rowNumber(popPartsSize));
    savedcriteria::setBoth(pFontOfMeaning, popMeaning->currentText());
    savedcriteria::setBoth(intSizeOfMeaning, rowNumber(popMeaningSize));
    savedcriteria::setBoth(pPrintFontOfMeaning, popPrintMeaningFont->currentText());
    savedcriteria::setBoth(intPrintSizeOfMeaning, rowNumber(popPrintMeaningSize));
    savedcriteria::setBoth(intSayWord, onOff(chkSayWord));
    savedcriteria::setBoth(intSayMeaning, onOff(chkSayMeaning));
    savedcriteria::setBoth(intSayWordFrequency, rowNumber(popSayWordFrequency));
    savedcriteria::setBoth(intSayIgnore, onOff(chkSetDiffWordAuto));

    QString message;
    savedcriteria::StoredRow storedRow;
    // When the row cannot be written, the in-memory copies are restored and the staged settings
    // file is never placed.
    if (!savedcriteria::write(db, &message, &storedRow)) {
        before.restore();
        platform::msgBox(message);
        return false;
    }
    // Only then does the settings file go into place. Should it not go, the
    // row is put back as it stood, so that neither of the two changes.
    if (!settingsFile.place()) {
        if (!savedcriteria::restore(db, storedRow, &message))
            platform::msgBox(message);
        before.restore();
        return false;
    }

    // The default database. The open database keeps its own name and folder
    // (its recordings lie there) unless the default is that very file.
    if (preferences::sameFile(pDataPath + pDatabase, m_defaultFolder + m_defaultName)) {
        pDataPath = m_defaultFolder;
        pDatabase = m_defaultName;
    }
    pDefaultDataPath = m_defaultFolder;
    pDefaultDatabase = m_defaultName;

    // The keys take effect on their menu items.
    const QList<QString *> variables = keyVariables();
    const QList<QAction *> items = keyItems();
    for (int i = 0; i < variables.size(); ++i) {
        *variables[i] = m_keys.value(i);
        if (items[i])
            setCommandKey(items[i], m_keys.value(i));
    }

    // Re-applies fonts, sizes and colour to the main window once everything is stored.
    platform::mainWindowLink().setScreenValues();
    return true;
}

// --- Keys and closing

void wndPreferences::closeEvent(QCloseEvent *event)
{
    // A close asked for by the system (Alt+F4) does nothing: only the main
    // window ends this window, through closeWindow().
    if (!m_closing) {
        // Ignoring the event keeps the window alive and open.
        event->ignore();
        return;
    }
    SharedDialog::closeEvent(event);
}

void wndPreferences::closeWindow()
{
    // The flag must be set before close() so that closeEvent lets this close through;
    // WA_DeleteOnClose then deletes the window.
    m_closing = true;
    close();
}

/*
 * Builds the session criteria window, shows the session values in it, and writes them back on an
 * accepted OK. The constructor lays out the tab panel, both pages and the two buttons, then
 * connects the handlers; openWindow runs the Open handlers in build order and ends with
 * Event_Open. The three Audio boxes write their session value each time they toggle, whatever
 * button closes the window; the other values reach the globals only through btnSOK_Action, once
 * the five checks pass.
 */
#include "criteria/wndSearch.h"
#include "app/globals.h"
#include "platform/controlbuilder.h"
#include "platform/mainwindowlink.h"
#include "platform/numberfield.h"
#include "platform/windowpage.h"
#include "platform/layout.h"
#include "platform/seams.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

using namespace globals;
using platform::TextSize;

using namespace criteria;

wndSearch::wndSearch()
{
    // Every close() below, from OK or Cancel, ends with the window deleted, so no pointer to it
    // may be used after it closes.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Set your temporary search"));
    // CustomizeWindowHint with only the title and close hints leaves the window without minimize
    // and maximize buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint);
    setFixedSize(541, 548);

    platform::ControlBuilder builder;
    // Built before the pages, because buildMainPage and buildOtherPage add their tabs to it.
    TabPanel1 = builder.add<QTabWidget>(this, "TabPanel1", QRect(13, 13, 508, 462),
                                        TextSize::Twelve);
    // Main is added first, so it becomes tab 0, the index that Event_Open selects.
    buildMainPage(builder);
    buildOtherPage(builder);
    btnSOK = builder.button<QPushButton>(this, "btnSOK", QStringLiteral("OK"),
                                         QRect(341, 500, 60, 20));
    btnSCancel = builder.button<QPushButton>(this, "btnSCancel", QStringLiteral("Cancel"),
                                             QRect(425, 500, 60, 20));
    // Return presses OK wherever the focus is; Escape is not bound to Cancel.
    btnSOK->setDefault(true);
    btnSCancel->setAutoDefault(false);
    // Runs last, once every control it names exists; connectFieldFocus reaches the five number
    // fields that the two pages built.
    connectHandlers();
}

void wndSearch::buildMainPage(platform::ControlBuilder &b)
{
    auto *page = new WindowPage;
    TabPanel1->addTab(page, QStringLiteral("Main"));

    const MainPageLayout layout{
        .highDifficulty = QRect(35, 55, 460, 60),
        .lowDifficulty = QRect(35, 130, 460, 60),
        .difficulty = {QRect(58, 85, 90, 18), QRect(158, 85, 30, 18), QRect(203, 85, 30, 18),
                       QRect(248, 85, 30, 18), QRect(293, 85, 30, 18), QRect(58, 160, 90, 18),
                       QRect(158, 160, 30, 18), QRect(203, 160, 30, 18),
                       QRect(248, 160, 30, 18), QRect(293, 160, 30, 18)},
        .typeCaption = QStringLiteral("Type of words"),
        .type = QRect(35, 207, 460, 109),
        .searchType = QRect(58, 232, 218, 20),
        .types = {QRect(58, 262, 53, 15), QRect(123, 262, 91, 15), QRect(223, 262, 53, 15),
                  QRect(58, 290, 53, 15), QRect(123, 290, 100, 15), QRect(223, 290, 82, 15),
                  QRect(313, 290, 53, 15)},
        .chapterName = "fraOptions",
        .chapter = QRect(35, 335, 207, 119),
        .searchChapter = QRect(58, 359, 175, 20),
        .highChapterLabel = QRect(58, 392, 112, 15),
        .highChapter = QRect(178, 389, 50, 22),
        .lowChapterLabel = QRect(58, 420, 112, 15),
        .lowChapter = QRect(178, 417, 50, 22),
        .frequencyName = "GroupBox1",
        .frequency = QRect(268, 335, 226, 119),
        .searchFrequency = QRect(288, 359, 194, 20),
        .highFrequencyLabel = QRect(288, 392, 127, 15),
        .highFrequency = QRect(420, 388, 53, 22),
        .lowFrequencyLabel = QRect(288, 420, 127, 15),
        .lowFrequency = QRect(420, 416, 53, 22),
    };
    // The shared builder makes the two range groups but hands them back, and this window keeps
    // them under its own names.
    const RangeGroups groups = buildCriteriaPage(b, page, layout);
    fraOptions = groups.chapter;
    GroupBox1 = groups.frequency;
}

void wndSearch::buildOtherPage(platform::ControlBuilder &b)
{
    auto *page = new WindowPage;
    TabPanel1->addTab(page, QStringLiteral("Other"));

    const OtherPageLayout layout{
        .mode = QRect(34, 55, 228, 68),
        .secondsLabel = QRect(46, 81, 120, 32),
        .seconds = QRect(165, 87, 40, 22),
        .miscellaneous = QRect(34, 136, 228, 60),
        .setDiffAuto = QRect(51, 168, 189, 15),
        .audio = QRect(34, 289, 468, 119),
        .sayWord = QRect(46, 319, 146, 20),
        .sayMeaning = QRect(46, 347, 163, 20),
        .ignore = QRect(46, 375, 441, 20),
        .repeatLabel = QRect(46, 430, 120, 20),
        .repeatPopup = QRect(171, 429, 56, 20),
    };
    buildFlashMode(b, page, layout);
    // StaticText1 exists only after buildFlashMode; wrapping lets its caption use the 32-pixel
    // height of its rectangle.
    StaticText1->setWordWrap(true);
    buildMiscellaneous(b, page, layout);
    // With false, the repeat count stays out of the Audio group; buildRepeatOnPage puts it on the
    // page at the end.
    buildAudio(b, page, layout, false);

    GroupBox2 = b.group(page, "GroupBox2", QStringLiteral("Fonts"), QRect(274, 55, 228, 222));
    StaticText3 = b.label(GroupBox2, "StaticText3", QStringLiteral("Definition font:"),
                          QRect(291, 85, 107, 16));
    popMeaning = b.popup(GroupBox2, "popMeaning", QRect(291, 103, 173, 20));
    popMeaningSize = b.popup(GroupBox2, "popMeaningSize", QRect(291, 135, 80, 20));
    // Never shown, yet still filled by popMeaningSize_Open and read back by saveValues.
    popMeaningSize->setVisible(false);
    StaticText4 = b.label(GroupBox2, "StaticText4", QStringLiteral("Foreign font and color:"),
                          QRect(291, 180, 71, 17));
    popForeign = b.popup(GroupBox2, "popForeign", QRect(291, 201, 173, 20));
    popForeignColor = b.popup(GroupBox2, "popForeignColor", QRect(291, 232, 80, 20));

    buildRepeatOnPage(b, page, layout);
}

void wndSearch::connectHandlers()
{
    // Each handler runs inside platform::guard, and the connection takes this window as its
    // context, so it ends when the window is deleted.
    const auto handle = [this](auto *control, auto signal, void (wndSearch::*handler)()) {
        connect(control, signal, this, [this, handler] { platform::guard([this, handler] { (this->*handler)(); }); });
    };
    connectFieldFocus(this);
    // toggled fires both when the box is turned on and when it is turned off, and each time the
    // handler writes the session value at once.
    handle(chkSayWord, &QCheckBox::toggled, &wndSearch::chkSayWord_Action);
    handle(chkSayMeaning, &QCheckBox::toggled, &wndSearch::chkSayMeaning_Action);
    handle(chkSetDiffWordAuto, &QCheckBox::toggled, &wndSearch::chkSetDiffWordAuto_Action);
    handle(btnSOK, &QPushButton::clicked, &wndSearch::btnSOK_Action);
    handle(btnSCancel, &QPushButton::clicked, &wndSearch::btnSCancel_Action);
}

void wndSearch::openWindow()
{
    // Main is opened first, in its build order, then the Other page; Event_Open runs last, once
    // every value is in place.
    openCriteriaPage(*this);
    fldSeconds_Open();
    chkSetDiffAuto_Open();
    chkSayWord_Open();
    chkSayMeaning_Open();
    chkSetDiffWordAuto_Open();
    popMeaning_Open();
    popMeaningSize_Open();
    popForeign_Open();
    popForeignColor_Open();
    popSayWordFrequency_Open();
    Event_Open();
}

// --- Showing the session values

void wndSearch::cbSearchType_Open() { openBox(cbSearchType, bolSearchType); }
void wndSearch::chkNoun_Open() { openBox(chkNoun, bolNoun); }
void wndSearch::cbSearchChapter_Open() { openBox(cbSearchChapter, bolSearchChapter); }
void wndSearch::cbSearchFrequency_Open() { openBox(cbSearchFrequency, bolSearchFrequency); }
void wndSearch::chkSayWord_Open() { openFlag(chkSayWord, intSayWord); }
void wndSearch::chkSayWord_Action() { intSayWord = onOff(chkSayWord); }
void wndSearch::chkSayMeaning_Action() { intSayMeaning = onOff(chkSayMeaning); }
void wndSearch::chkSayMeaning_Open() { openFlag(chkSayMeaning, intSayMeaning); }
void wndSearch::chkSetDiffWordAuto_Action() { intSayIgnore = onOff(chkSetDiffWordAuto); }
void wndSearch::chkSetDiffWordAuto_Open() { openFlag(chkSetDiffWordAuto, intSayIgnore); }
void wndSearch::popMeaning_Open() { openFont(popMeaning, pFontOfMeaning); }

void wndSearch::popMeaningSize_Open()
{
    // A size with no row gives -1, which leaves the popup with no selection; saveValues then reads
    // empty text, so a size of 50 comes back as 0.
    openRows(popMeaningSize, criteria::meaningSizeRows(), criteria::meaningSizeRow(intSizeOfMeaning));
}

void wndSearch::popForeign_Open() { openFont(popForeign, pFontOfForeign); }

void wndSearch::popForeignColor_Open()
{
    // Matching ignores case, and OK stores the row's own text: "Red" opens on row 1 and is saved
    // as "red", while "purple" opens on no row and is saved as empty text.
    openRows(popForeignColor, criteria::colourRows(), criteria::colourRow(pColorOfForeign));
}

void wndSearch::popSayWordFrequency_Open()
{
    // Any count other than 1 opens on row 1, so with the rows "1" and "2" a count of 3 is saved
    // back by saveValues as 2.
    popSayWordFrequency->setCurrentIndex(criteria::repeatRow(intSayWordFrequency));
}

void wndSearch::Event_Open()
{
    platform::centreWindow(this, platform::mainWindowLink().geometry());
    TabPanel1->setCurrentIndex(0);
}

// --- OK and Cancel

void wndSearch::btnSOK_Action()
{
    // On a refusal the window stays open and nothing is stored.
    if (!passesChecks())
        return;
    // Storing comes first, so the new session values are in place before the main window's display
    // settings are applied again.
    saveValues();
    platform::mainWindowLink().setScreenValues();
    // Deletes the window through WA_DeleteOnClose, so no member may be touched after this call.
    close();
}

void wndSearch::btnSCancel_Action() { close(); }

void wndSearch::saveValues()
{
    const criteria::CheckValues v = checkValues();
    // A difficulty group with no button on leaves its value as it was.
    if (v.highDifficulty != 0)
        intHighDiff = v.highDifficulty;
    if (v.lowDifficulty != 0)
        intLowDiff = v.lowDifficulty;
    // The three search switches are not part of CheckValues, so they are read straight from their
    // boxes.
    bolSearchType = cbSearchType->isChecked();
    bolNoun = v.noun;
    bolAdj = v.adjective;
    bolOther = v.other;
    bolVerb = v.verb;
    bolPrep = v.preposition;
    bolGram = v.grammar;
    bolStem = v.stem;
    bolSearchChapter = cbSearchChapter->isChecked();
    // Stored through the same fieldNumber that the checks compare, so a text such as "7.9" is
    // stored as 7.
    intHighChpt = criteria::fieldNumber(v.highChapter);
    intLowChpt = criteria::fieldNumber(v.lowChapter);
    bolSearchFrequency = cbSearchFrequency->isChecked();
    intHighFreq = criteria::fieldNumber(v.highFrequency);
    intLowFreq = criteria::fieldNumber(v.lowFrequency);
    intSeconds = criteria::fieldNumber(v.seconds);
    bolSetDiffAuto = chkSetDiffAuto->isChecked();
    // A font name that is not installed opened on row 0, so OK stores the first family in its
    // place.
    pFontOfForeign = popForeign->currentText();
    pColorOfForeign = popForeignColor->currentText();
    pFontOfMeaning = popMeaning->currentText();
    // The hidden popups give back what they opened on: no row reads as 0.
    intSizeOfMeaning = criteria::fieldNumber(popMeaningSize->currentText());
    // intSayIgnore is not written here; in this file, only its box's _Action handler writes it.
    intSayWord = onOff(chkSayWord);
    intSayMeaning = onOff(chkSayMeaning);
    intSayWordFrequency = criteria::fieldNumber(popSayWordFrequency->currentText());
}

// --- Keys and closing


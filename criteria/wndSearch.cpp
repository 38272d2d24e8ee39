#include "criteria/wndSearch.h"
#include "app/globals.h"
#include "criteria/checkcontrols.h"
#include "platform/controlbuilder.h"
#include "platform/mainwindowlink.h"
#include "platform/numberfield.h"
#include "platform/windowpage.h"
#include "platform/layout.h"
#include "platform/seams.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

using namespace globals;
using platform::TextSize;

namespace {

// Opening rules shared by the controls of one kind.
void openButton(QRadioButton *button, qint64 value, qint64 number)
{
    if (value == number)
        button->setChecked(true);
}

void openBox(QCheckBox *box, bool value)
{
    if (value)
        box->setChecked(true);
}

void openFlag(QCheckBox *box, qint64 value)
{
    if (value == 1)
        box->setChecked(true);
}

void openNumber(NumberField *field, qint64 value) { field->showText(QString::number(value)); }

void openRows(QComboBox *popup, const QStringList &rows, int selected)
{
    popup->addItems(rows);
    // A popup selects its first row by itself when rows arrive; -1 shows none.
    popup->setCurrentIndex(selected);
}

void openFont(QComboBox *popup, const QString &name)
{
    const QStringList families = platform::fonts().families();
    openRows(popup, families, criteria::fontRow(families, name));
}

qint64 onOff(const QCheckBox *box) { return box->isChecked() ? 1 : 0; }

} // namespace

wndSearch::wndSearch()
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Set your temporary search"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint);
    setFixedSize(541, 548);

    platform::ControlBuilder builder;
    TabPanel1 = builder.add<QTabWidget>(this, "TabPanel1", QRect(13, 13, 508, 462),
                                        TextSize::Twelve);
    buildMainPage(builder);
    buildOtherPage(builder);
    btnSOK = builder.button<QPushButton>(this, "btnSOK", QStringLiteral("OK"),
                                         QRect(341, 500, 60, 20));
    btnSCancel = builder.button<QPushButton>(this, "btnSCancel", QStringLiteral("Cancel"),
                                             QRect(425, 500, 60, 20));
    // Return presses OK wherever the focus is; Escape is not bound to Cancel.
    btnSOK->setDefault(true);
    btnSCancel->setAutoDefault(false);
    connectHandlers();
}

void wndSearch::buildMainPage(platform::ControlBuilder &b)
{
    auto *page = new WindowPage;
    TabPanel1->addTab(page, QStringLiteral("Main"));

    fraHighDiff = b.group(page, "fraHighDiff", QStringLiteral("Highest difficulty"),
                          QRect(35, 55, 460, 60));
    radDiff1 = b.button<QRadioButton>(fraHighDiff, "radDiff1", QStringLiteral("1 (easiest)"),
                                      QRect(58, 85, 90, 18));
    radDiff2 = b.button<QRadioButton>(fraHighDiff, "radDiff2", QStringLiteral("2"),
                                      QRect(158, 85, 30, 18));
    radDiff3 = b.button<QRadioButton>(fraHighDiff, "radDiff3", QStringLiteral("3"),
                                      QRect(203, 85, 30, 18));
    radDiff4 = b.button<QRadioButton>(fraHighDiff, "radDiff4", QStringLiteral("4"),
                                      QRect(248, 85, 30, 18));
    radDiff5 = b.button<QRadioButton>(fraHighDiff, "radDiff5", QStringLiteral("5"),
                                      QRect(293, 85, 30, 18));
    fraLowDiff = b.group(page, "fraLowDiff", QStringLiteral("Lowest difficulty"),
                         QRect(35, 130, 460, 60));
    radDiff6 = b.button<QRadioButton>(fraLowDiff, "radDiff6", QStringLiteral("1 (easiest)"),
                                      QRect(58, 160, 90, 18));
    radDiff7 = b.button<QRadioButton>(fraLowDiff, "radDiff7", QStringLiteral("2"),
                                      QRect(158, 160, 30, 18));
    radDiff8 = b.button<QRadioButton>(fraLowDiff, "radDiff8", QStringLiteral("3"),
                                      QRect(203, 160, 30, 18));
    radDiff9 = b.button<QRadioButton>(fraLowDiff, "radDiff9", QStringLiteral("4"),
                                      QRect(248, 160, 30, 18));
    radDiff10 = b.button<QRadioButton>(fraLowDiff, "radDiff10", QStringLiteral("5"),
                                       QRect(293, 160, 30, 18));

    fraType = b.group(page, "fraType", QStringLiteral("Type of words"), QRect(35, 207, 460, 109));
    cbSearchType = b.button<QCheckBox>(fraType, "cbSearchType",
                                       QStringLiteral("Use word \"Type\" in searches"),
                                       QRect(58, 232, 218, 20), TextSize::System);
    chkNoun = b.button<QCheckBox>(fraType, "chkNoun", QStringLiteral("Noun"),
                                  QRect(58, 262, 53, 15));
    chkAdj = b.button<QCheckBox>(fraType, "chkAdj", QStringLiteral("Adjective"),
                                 QRect(123, 262, 91, 15));
    chkOther = b.button<QCheckBox>(fraType, "chkOther", QStringLiteral("Other"),
                                   QRect(223, 262, 53, 15));
    chkVerb = b.button<QCheckBox>(fraType, "chkVerb", QStringLiteral("Verb"),
                                  QRect(58, 290, 53, 15));
    chkPrep = b.button<QCheckBox>(fraType, "chkPrep", QStringLiteral("Preposition"),
                                  QRect(123, 290, 100, 15));
    chkGram = b.button<QCheckBox>(fraType, "chkGram", QStringLiteral("Grammar"),
                                  QRect(223, 290, 82, 15));
    chkStem = b.button<QCheckBox>(fraType, "chkStem", QStringLiteral("Stem"),
                                  QRect(313, 290, 53, 15));

    fraOptions = b.group(page, "fraOptions", QStringLiteral("Chapter range"),
                         QRect(35, 335, 207, 119));
    cbSearchChapter = b.button<QCheckBox>(fraOptions, "cbSearchChapter",
                                          QStringLiteral("Use \"Chapter\" in search"),
                                          QRect(58, 359, 175, 20), TextSize::System);
    Label1 = b.label(fraOptions, "Label1", QStringLiteral("Highest chapter:"),
                     QRect(58, 392, 112, 15));
    fldHighChpt = b.field(fraOptions, "fldHighChpt", 3, QRect(178, 389, 50, 22));
    Label2 = b.label(fraOptions, "Label2", QStringLiteral("Lowest chapter:"),
                     QRect(58, 420, 112, 15));
    fldLowChpt = b.field(fraOptions, "fldLowChpt", 3, QRect(178, 417, 50, 22));

    GroupBox1 = b.group(page, "GroupBox1", QStringLiteral("Frequency range"),
                        QRect(268, 335, 226, 119));
    cbSearchFrequency = b.button<QCheckBox>(GroupBox1, "cbSearchFrequency",
                                            QStringLiteral("Use \"Frequency\" in search"),
                                            QRect(288, 359, 194, 20), TextSize::System);
    Label3 = b.label(GroupBox1, "Label3", QStringLiteral("Highest frequency:"),
                     QRect(288, 392, 127, 15));
    fldHighFreq = b.field(GroupBox1, "fldHighFreq", 5, QRect(420, 388, 53, 22));
    Label4 = b.label(GroupBox1, "Label4", QStringLiteral("Lowest frequency:"),
                     QRect(288, 420, 127, 15));
    fldLowFreq = b.field(GroupBox1, "fldLowFreq", 5, QRect(420, 416, 53, 22));
}

void wndSearch::buildOtherPage(platform::ControlBuilder &b)
{
    auto *page = new WindowPage;
    TabPanel1->addTab(page, QStringLiteral("Other"));

    fraMode = b.group(page, "fraMode", QStringLiteral("Flash mode"), QRect(34, 55, 228, 68));
    StaticText1 = b.label(fraMode, "StaticText1", QStringLiteral("Seconds delay in automatic mode:"),
                          QRect(46, 81, 120, 32));
    StaticText1->setWordWrap(true);
    fldSeconds = b.field(fraMode, "fldSeconds", 1, QRect(165, 87, 40, 22));

    fraMiscellaneous = b.group(page, "fraMiscellaneous", QStringLiteral("Miscellaneous"),
                               QRect(34, 136, 228, 60));
    chkSetDiffAuto = b.button<QCheckBox>(fraMiscellaneous, "chkSetDiffAuto",
                                         QStringLiteral("Set difficulty automatically"),
                                         QRect(51, 168, 189, 15));

    GroupBox3 = b.group(page, "GroupBox3", QStringLiteral("Audio"), QRect(34, 289, 468, 119));
    chkSayWord = b.button<QCheckBox>(GroupBox3, "chkSayWord", QStringLiteral("Pronounce word"),
                                     QRect(46, 319, 146, 20));
    chkSayMeaning = b.button<QCheckBox>(GroupBox3, "chkSayMeaning",
                                        QStringLiteral("Pronounce meaning"),
                                        QRect(46, 347, 163, 20), TextSize::System);
    chkSetDiffWordAuto = b.button<QCheckBox>(
        GroupBox3, "chkSetDiffWordAuto",
        QStringLiteral("Ignore error message for words occurring less than 50 times"),
        QRect(46, 375, 441, 20), TextSize::System);

    GroupBox2 = b.group(page, "GroupBox2", QStringLiteral("Fonts"), QRect(274, 55, 228, 222));
    StaticText3 = b.label(GroupBox2, "StaticText3", QStringLiteral("Definition font:"),
                          QRect(291, 85, 107, 16));
    popMeaning = b.popup(GroupBox2, "popMeaning", QRect(291, 103, 173, 20));
    popMeaningSize = b.popup(GroupBox2, "popMeaningSize", QRect(291, 135, 80, 20));
    popMeaningSize->setVisible(false);
    StaticText4 = b.label(GroupBox2, "StaticText4", QStringLiteral("Foreign font and color:"),
                          QRect(291, 180, 71, 17));
    popForeign = b.popup(GroupBox2, "popForeign", QRect(291, 201, 173, 20));
    popForeignColor = b.popup(GroupBox2, "popForeignColor", QRect(291, 232, 80, 20));

    // The repeat count is kept but cannot be seen or changed here.
    stFrequency = b.label(page, "stFrequency", QStringLiteral("Number of times:"),
                          QRect(46, 430, 120, 20), TextSize::System);
    popSayWordFrequency = b.popup(page, "popSayWordFrequency", QRect(171, 429, 56, 20),
                                  TextSize::System);
    popSayWordFrequency->addItems({QStringLiteral("1"), QStringLiteral("2")});
    popSayWordFrequency->setCurrentIndex(0);
    for (QWidget *hidden : {static_cast<QWidget *>(stFrequency),
                            static_cast<QWidget *>(popSayWordFrequency)}) {
        hidden->setVisible(false);
        hidden->setEnabled(false);
    }
}

void wndSearch::connectHandlers()
{
    const auto handle = [this](auto *control, auto signal, void (wndSearch::*handler)()) {
        connect(control, signal, this, [this, handler] { platform::guard([this, handler] { (this->*handler)(); }); });
    };
    handle(fldHighChpt, &NumberField::gotFocus, &wndSearch::fldHighChpt_GotFocus);
    handle(fldLowChpt, &NumberField::gotFocus, &wndSearch::fldLowChpt_GotFocus);
    handle(fldHighFreq, &NumberField::gotFocus, &wndSearch::fldHighFreq_GotFocus);
    handle(fldLowFreq, &NumberField::gotFocus, &wndSearch::fldLowFreq_GotFocus);
    handle(fldSeconds, &NumberField::gotFocus, &wndSearch::fldSeconds_GotFocus);
    handle(chkSayWord, &QCheckBox::toggled, &wndSearch::chkSayWord_Action);
    handle(chkSayMeaning, &QCheckBox::toggled, &wndSearch::chkSayMeaning_Action);
    handle(chkSetDiffWordAuto, &QCheckBox::toggled, &wndSearch::chkSetDiffWordAuto_Action);
    handle(btnSOK, &QPushButton::clicked, &wndSearch::btnSOK_Action);
    handle(btnSCancel, &QPushButton::clicked, &wndSearch::btnSCancel_Action);
}

void wndSearch::openWindow()
{
    radDiff1_Open();
    radDiff2_Open();
    radDiff3_Open();
    radDiff4_Open();
    radDiff5_Open();
    radDiff6_Open();
    radDiff7_Open();
    radDiff8_Open();
    radDiff9_Open();
    radDiff10_Open();
    cbSearchType_Open();
    chkNoun_Open();
    chkAdj_Open();
    chkOther_Open();
    chkVerb_Open();
    chkPrep_Open();
    chkGram_Open();
    chkStem_Open();
    cbSearchChapter_Open();
    fldHighChpt_Open();
    fldLowChpt_Open();
    cbSearchFrequency_Open();
    fldHighFreq_Open();
    fldLowFreq_Open();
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

void wndSearch::radDiff1_Open() { openButton(radDiff1, intHighDiff, 1); }
void wndSearch::radDiff2_Open() { openButton(radDiff2, intHighDiff, 2); }
void wndSearch::radDiff3_Open() { openButton(radDiff3, intHighDiff, 3); }
void wndSearch::radDiff4_Open() { openButton(radDiff4, intHighDiff, 4); }
void wndSearch::radDiff5_Open() { openButton(radDiff5, intHighDiff, 5); }
void wndSearch::radDiff6_Open() { openButton(radDiff6, intLowDiff, 1); }
void wndSearch::radDiff7_Open() { openButton(radDiff7, intLowDiff, 2); }
void wndSearch::radDiff8_Open() { openButton(radDiff8, intLowDiff, 3); }
void wndSearch::radDiff9_Open() { openButton(radDiff9, intLowDiff, 4); }
void wndSearch::radDiff10_Open() { openButton(radDiff10, intLowDiff, 5); }
void wndSearch::cbSearchType_Open() { openBox(cbSearchType, bolSearchType); }
void wndSearch::chkNoun_Open() { openBox(chkNoun, bolNoun); }
void wndSearch::chkAdj_Open() { openBox(chkAdj, bolAdj); }
void wndSearch::chkOther_Open() { openBox(chkOther, bolOther); }
void wndSearch::chkVerb_Open() { openBox(chkVerb, bolVerb); }
void wndSearch::chkPrep_Open() { openBox(chkPrep, bolPrep); }
void wndSearch::chkGram_Open() { openBox(chkGram, bolGram); }
void wndSearch::chkStem_Open() { openBox(chkStem, bolStem); }
void wndSearch::cbSearchChapter_Open() { openBox(cbSearchChapter, bolSearchChapter); }
void wndSearch::fldHighChpt_Open() { openNumber(fldHighChpt, intHighChpt); }
void wndSearch::fldHighChpt_GotFocus() { fldHighChpt->selectAllLater(); }
void wndSearch::fldLowChpt_Open() { openNumber(fldLowChpt, intLowChpt); }
void wndSearch::fldLowChpt_GotFocus() { fldLowChpt->selectAllLater(); }
void wndSearch::cbSearchFrequency_Open() { openBox(cbSearchFrequency, bolSearchFrequency); }
void wndSearch::fldHighFreq_Open() { openNumber(fldHighFreq, intHighFreq); }
void wndSearch::fldHighFreq_GotFocus() { fldHighFreq->selectAllLater(); }
void wndSearch::fldLowFreq_Open() { openNumber(fldLowFreq, intLowFreq); }
void wndSearch::fldLowFreq_GotFocus() { fldLowFreq->selectAllLater(); }
void wndSearch::fldSeconds_Open() { openNumber(fldSeconds, intSeconds); }
void wndSearch::fldSeconds_GotFocus() { fldSeconds->selectAllLater(); }
void wndSearch::chkSetDiffAuto_Open() { openBox(chkSetDiffAuto, bolSetDiffAuto); }
void wndSearch::chkSayWord_Open() { openFlag(chkSayWord, intSayWord); }
void wndSearch::chkSayWord_Action() { intSayWord = onOff(chkSayWord); }
void wndSearch::chkSayMeaning_Action() { intSayMeaning = onOff(chkSayMeaning); }
void wndSearch::chkSayMeaning_Open() { openFlag(chkSayMeaning, intSayMeaning); }
void wndSearch::chkSetDiffWordAuto_Action() { intSayIgnore = onOff(chkSetDiffWordAuto); }
void wndSearch::chkSetDiffWordAuto_Open() { openFlag(chkSetDiffWordAuto, intSayIgnore); }
void wndSearch::popMeaning_Open() { openFont(popMeaning, pFontOfMeaning); }

void wndSearch::popMeaningSize_Open()
{
    openRows(popMeaningSize, criteria::meaningSizeRows(), criteria::meaningSizeRow(intSizeOfMeaning));
}

void wndSearch::popForeign_Open() { openFont(popForeign, pFontOfForeign); }

void wndSearch::popForeignColor_Open()
{
    openRows(popForeignColor, criteria::colourRows(), criteria::colourRow(pColorOfForeign));
}

void wndSearch::popSayWordFrequency_Open()
{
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
    if (!checkDifficulty() || !checkWordTypes() || !checkChapter() || !checkFreq()
        || !checkSeconds())
        return;
    saveValues();
    platform::mainWindowLink().setScreenValues();
    close();
}

void wndSearch::btnSCancel_Action() { close(); }

criteria::CheckValues wndSearch::checkValues() const { return criteria::checkValuesOf(*this); }

bool wndSearch::passes(criteria::Check check) { return criteria::passesOn(*this, check); }

bool wndSearch::checkChapter() { return passes(criteria::Check::Chapter); }
bool wndSearch::checkDifficulty() { return passes(criteria::Check::Difficulty); }
bool wndSearch::checkFreq() { return passes(criteria::Check::Frequency); }
bool wndSearch::checkSeconds() { return passes(criteria::Check::Seconds); }
bool wndSearch::checkWordTypes() { return passes(criteria::Check::WordTypes); }

void wndSearch::saveValues()
{
    const criteria::CheckValues v = checkValues();
    // A difficulty group with no button on leaves its value as it was.
    if (v.highDifficulty != 0)
        intHighDiff = v.highDifficulty;
    if (v.lowDifficulty != 0)
        intLowDiff = v.lowDifficulty;
    bolSearchType = cbSearchType->isChecked();
    bolNoun = v.noun;
    bolAdj = v.adjective;
    bolOther = v.other;
    bolVerb = v.verb;
    bolPrep = v.preposition;
    bolGram = v.grammar;
    bolStem = v.stem;
    bolSearchChapter = cbSearchChapter->isChecked();
    intHighChpt = criteria::fieldNumber(v.highChapter);
    intLowChpt = criteria::fieldNumber(v.lowChapter);
    bolSearchFrequency = cbSearchFrequency->isChecked();
    intHighFreq = criteria::fieldNumber(v.highFrequency);
    intLowFreq = criteria::fieldNumber(v.lowFrequency);
    intSeconds = criteria::fieldNumber(v.seconds);
    bolSetDiffAuto = chkSetDiffAuto->isChecked();
    pFontOfForeign = popForeign->currentText();
    pColorOfForeign = popForeignColor->currentText();
    pFontOfMeaning = popMeaning->currentText();
    // The hidden popups give back what they opened on: no row reads as 0.
    intSizeOfMeaning = criteria::fieldNumber(popMeaningSize->currentText());
    intSayWord = onOff(chkSayWord);
    intSayMeaning = onOff(chkSayMeaning);
    intSayWordFrequency = criteria::fieldNumber(popSayWordFrequency->currentText());
}

// --- Keys and closing

void wndSearch::keyPressEvent(QKeyEvent *event)
{
    // A dialog closes on Escape by itself; this one closes only by its buttons
    // and its close box.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void wndSearch::closeEvent(QCloseEvent *event)
{
    QDialog::closeEvent(event);
    // A closed window is gone: the next showing builds a new one.
    if (event->isAccepted())
        forgetInstance();
}

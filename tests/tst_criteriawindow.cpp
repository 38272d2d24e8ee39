/*
 * Drives the temporary-search window, wndSearch, through its controls and checks which global
 * session values it stores, keeps or refuses. Each test seeds the globals in init, opens the
 * window through wndSearch::instance(), which fills it from those values, then presses OK, Cancel,
 * a key or the close box and compares the globals. A platform::Scripted double supplies the
 * installed fonts and records each message shown. The main-window link's geometry and
 * setScreenValues hooks are replaced so a test sees where the window centres and when the main
 * window re-applies its settings. The saved *Pref copies and some session members must never
 * change, which untouched() snapshots, and cleanup deletes any open window and runs pending
 * deletions.
 */
#include "app/globals.h"
#include "platform/mainwindowlink.h"
#include "platform/numberfield.h"
#include "criteria/wndSearch.h"
#include "drill/wndLexorunda.h"
#include "platform/layout.h"
#include "platform/doubles/scripted.h"
#include "support/session.h"
#include "support/testmain.h"

#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>

using namespace globals;

namespace {

// These must match the window's refusal texts word for word, since tests compare them with what
// the double recorded and with msg.
const QString kTypes = "You must select at least one type of word.";
const QString kDifficulty =
    "The high difficulty must be the same or higher than the low difficulty.";

// A session copy that passes every check, and saved copies that nothing here
// may touch.
void setSession()
{
    intHighDiff = 5;
    intLowDiff = 1;
    bolSearchType = true;
    bolNoun = true;
    // The chained assignment clears the other six type boxes, so noun alone satisfies the
    // word-type check.
    bolAdj = bolOther = bolVerb = bolPrep = bolGram = bolStem = false;
    // Chapter and frequency searches start off with their ranges in order, so a test breaks only
    // what it means to.
    bolSearchChapter = false;
    intHighChpt = 10;
    intLowChpt = 1;
    bolSearchFrequency = false;
    intHighFreq = 99999;
    intLowFreq = 0;
    intSeconds = 2;
    bolSetDiffAuto = false;
    // Both fonts are among those init installs, so the font popups open on a real row.
    pFontOfForeign = "Gentium";
    pFontOfMeaning = "Arial";
    pColorOfForeign = "red";
    intSizeOfMeaning = 48;
    intSayWord = intSayMeaning = intSayIgnore = 0;
    intSayWordFrequency = 1;
    intSizeOfForeign = 40;
    intSizeOfParts = 20;
    pPrintFontOfMeaning = "Print";
    intPrintSizeOfMeaning = 11;
    bolDirection = true;
    pLanguageName = "Greek";
    // msg starts on a known value so a test can tell whether a refusal wrote it.
    msg = "before";
}

// Everything the window must leave alone: every saved copy and the session
// members that no control stands for.
QVariantList untouched()
{
    // Each value is copied into a QVariant, so a snapshot taken before OK or Cancel stays fixed
    // and one QCOMPARE checks every member at once.
    return {intLowDiffPref,      intHighDiffPref,    bolSearchChapterPref, intLowChptPref,
            intHighChptPref,     bolSearchFrequencyPref, intLowFreqPref,   intHighFreqPref,
            bolSearchTypePref,   bolNounPref,        bolAdjPref,           bolVerbPref,
            bolPrepPref,         bolOtherPref,       bolStemPref,          bolGramPref,
            bolSetDiffAutoPref,  intSecondsPref,     pFontOfForeignPref,   intSizeOfForeignPref,
            pColorOfForeignPref, intSizeOfPartsPref, pFontOfMeaningPref,   intSizeOfMeaningPref,
            pPrintFontOfMeaningPref, intPrintSizeOfMeaningPref, intSayWordPref,
            intSayMeaningPref,   intSayIgnorePref,   intSayWordFrequencyPref, bolDirectionPref,
            intSizeOfForeign,    intSizeOfParts,     pPrintFontOfMeaning,  intPrintSizeOfMeaning,
            bolDirection,        pLanguageName};
}

// The deletion of a closed window waits for the event loop; run it now.
} // namespace

class TestCriteriaWindow : public QObject {
    Q_OBJECT
    std::unique_ptr<platform::Scripted> scripted;
    // How often the main window was asked to re-apply its settings; it stays 0 after a refusal or
    // Cancel.
    int screenValuesCalls = 0;
    // intSeconds as it stood when setScreenValues ran, or -1 if it never ran; this shows whether
    // storing came before re-applying.
    qint64 secondsWhenApplied = -1;

private slots:
    // Qt Test runs init before every test function, so each test starts from setSession's values
    // and a fresh double.
    void init()
    {
        scripted = std::make_unique<platform::Scripted>();
        scripted->installedFonts = {"Arial", "Times New Roman", "Gentium"};
        setSession();
        // Saved copies hold values that no session value has.
        intHighDiffPref = 4;
        intHighChptPref = 77;
        pFontOfForeignPref = "Saved";
        intSayWordPref = 9;
        screenValuesCalls = 0;
        secondsWhenApplied = -1;
        // This is the same rectangle as the "even" centring row, so the window should open at
        // (290, 86).
        platform::mainWindowLink().geometry = [] { return QRect(20, 60, 1080, 600); };
        platform::mainWindowLink().setScreenValues = [this] {
            ++screenValuesCalls;
            secondsWhenApplied = intSeconds;
        };
    }
    void cleanup()
    {
        // Deleting a null pointer does nothing, so this also works when no window is open.
        delete wndSearch::existing();
        // Runs the deletions still waiting for the event loop, so no window from this test lives
        // on into the next.
        session::flushDeletes();
        // Resetting the link drops both hooks, one of which captures this test object.
        platform::mainWindowLink() = {};
        scripted.reset();
    }

    void builtWindow()
    {
        wndSearch *w = wndSearch::instance();
        QCOMPARE(w->windowTitle(), QStringLiteral("Set your temporary search"));
        // A minimum equal to the maximum fixes the size, so the window cannot be resized.
        QCOMPARE(w->size(), QSize(541, 548));
        QCOMPARE(w->minimumSize(), w->maximumSize());
        QCOMPARE(w->geometry().topLeft(), QPoint(290, 86)); // centred over the main window
        QCOMPARE(w->TabPanel1->count(), 2);
        QCOMPARE(w->TabPanel1->tabText(0), QStringLiteral("Main"));
        QCOMPARE(w->TabPanel1->tabText(1), QStringLiteral("Other"));
        QCOMPARE(w->TabPanel1->currentIndex(), 0);
        QVERIFY(w->btnSOK->isDefault());
        QVERIFY(!w->btnSCancel->autoDefault());
        // The limits are 1, 3 and 5 characters, and lengthLimit checks how typing and pasting meet
        // them.
        QCOMPARE(w->fldSeconds->limit(), 1);
        QCOMPARE(w->fldHighChpt->limit(), 3);
        QCOMPARE(w->fldLowFreq->limit(), 5);
        // popMeaningSize stays hidden, yet it opens on the stored size's row, as popups checks.
        QVERIFY(w->popMeaningSize->isHidden());
        QVERIFY(w->stFrequency->isHidden() && !w->stFrequency->isEnabled());
        QVERIFY(w->popSayWordFrequency->isHidden() && !w->popSayWordFrequency->isEnabled());
        // Each control is found by its name, in its group box.
        const QStringList names = {
            "TabPanel1", "fraHighDiff", "radDiff1", "radDiff5", "fraLowDiff", "radDiff6",
            "radDiff10", "fraType", "cbSearchType", "chkNoun", "chkAdj", "chkOther", "chkVerb",
            "chkPrep", "chkGram", "chkStem", "fraOptions", "cbSearchChapter", "Label1",
            "fldHighChpt", "Label2", "fldLowChpt", "GroupBox1", "cbSearchFrequency", "Label3",
            "fldHighFreq", "Label4", "fldLowFreq", "fraMode", "StaticText1", "fldSeconds",
            "fraMiscellaneous", "chkSetDiffAuto", "GroupBox3", "chkSayWord", "chkSayMeaning",
            "chkSetDiffWordAuto", "GroupBox2", "StaticText3", "popMeaning", "popMeaningSize",
            "StaticText4", "popForeign", "popForeignColor", "stFrequency",
            "popSayWordFrequency", "btnSOK", "btnSCancel"};
        // QVERIFY2 names the missing control in the failure message.
        for (const QString &name : names)
            QVERIFY2(w->findChild<QWidget *>(name), qPrintable(name));
        // Spot checks that controls sit inside their group boxes rather than directly in the
        // window.
        QCOMPARE(w->radDiff8->parentWidget(), w->fraLowDiff);
        QCOMPARE(w->fldLowFreq->parentWidget(), w->GroupBox1);
        QCOMPARE(w->chkSayMeaning->parentWidget(), w->GroupBox3);
        // Given in window coordinates: 35 + 23 = 58 across, inside its group.
        QCOMPARE(w->radDiff1->geometry(), QRect(23, 30, 90, 18));
        QCOMPARE(w->Label1->textFormat(), Qt::PlainText);
    }

    void centresOverTheMainWindow()
    {
        // Clearing the link removes init's geometry hook, so the position must come from the real
        // main window made next.
        platform::mainWindowLink() = {};
        wndLexorunda *main = wndLexorunda::createWithoutOpening();
        main->setGeometry(QRect(100, 150, 1200, 700));
        main->show();
        const QWidget *content = main->content();
        // The content area in screen coordinates; the search window centres over this rather than
        // over the whole frame.
        const QRect area(content->mapToGlobal(QPoint(0, 0)), content->size());
        QVERIFY(area.top() > 150); // below the menu bar
        wndSearch *w = wndSearch::instance();
        QCOMPARE(w->geometry().topLeft(), platform::centredOver(area, QSize(541, 548)));
        QCOMPARE(main->geometry(), QRect(100, 150, 1200, 700)); // the main window stays
        delete main;
    }

    void okAppliesTheDisplaySettings_data()
    {
        QTest::addColumn<bool>("sayWord");
        QTest::addColumn<bool>("muteShown");
        QTest::newRow("Pronounce word on") << true << true;
        QTest::newRow("both off") << false << false;
    }
    void okAppliesTheDisplaySettings()
    {
        QFETCH(bool, sayWord);
        platform::mainWindowLink() = {};
        wndLexorunda *main = wndLexorunda::createWithoutOpening();
        // The main window's pronunciation box starts checked so the test can see OK clear it.
        main->chkSay->setChecked(true);
        wndSearch *w = wndSearch::instance();
        w->chkSayWord->setChecked(sayWord);
        // Seven seconds should reach the main timer as 7 × 1000 = 7000 milliseconds.
        w->fldSeconds->setText("7");
        w->btnSOK->click();
        QVERIFY(!wndSearch::existing());
        QCOMPARE(main->Timer1->interval(), 7000);
        // The main window's chkSay is shown only when Pronounce word was ticked, and then it is
        // unchecked.
        QTEST(!main->chkSay->isHidden(), "muteShown");
        if (sayWord)
            QVERIFY(!main->chkSay->isChecked());
        delete main;
    }

    void openingValues()
    {
        // High difficulty n checks radDiffn and low n checks radDiff(5 + n), so 4 and 2 check
        // radDiff4 and radDiff7: the fourth and seventh characters of the expected string.
        intHighDiff = 4;
        intLowDiff = 2;
        bolSearchType = false;
        bolStem = true;
        intHighChpt = 99;
        intLowChpt = 1;
        intHighFreq = 99999;
        intLowFreq = 0;
        intSeconds = 2;
        bolSetDiffAuto = true;
        intSayWord = 1;
        intSayMeaning = 7; // only 1 means on
        intSayIgnore = 1;
        wndSearch *w = wndSearch::instance();
        const QList<QRadioButton *> buttons = {w->radDiff1, w->radDiff2, w->radDiff3, w->radDiff4,
                                               w->radDiff5, w->radDiff6, w->radDiff7, w->radDiff8,
                                               w->radDiff9, w->radDiff10};
        QString on;
        for (QRadioButton *b : buttons)
            on += b->isChecked() ? '1' : '0';
        QCOMPARE(on, QStringLiteral("0001001000"));
        // The expected string reads: type search off, noun still on from setSession, stem on,
        // chapter and frequency off. After that come auto difficulty on, say word on, say meaning
        // off because 7 is not 1, and chkSetDiffWordAuto on from intSayIgnore.
        const QList<QCheckBox *> boxes = {w->cbSearchType, w->chkNoun,   w->chkAdj,
                                          w->chkOther,     w->chkVerb,   w->chkPrep,
                                          w->chkGram,      w->chkStem,   w->cbSearchChapter,
                                          w->cbSearchFrequency, w->chkSetDiffAuto,
                                          w->chkSayWord,   w->chkSayMeaning,
                                          w->chkSetDiffWordAuto};
        QString checked;
        for (QCheckBox *b : boxes)
            checked += b->isChecked() ? '1' : '0';
        QCOMPARE(checked, QStringLiteral("01000001001101"));
        QCOMPARE((QStringList{w->fldHighChpt->text(), w->fldLowChpt->text(), w->fldHighFreq->text(),
                              w->fldLowFreq->text(), w->fldSeconds->text()}),
                 (QStringList{"99", "1", "99999", "0", "2"}));
        // Filling the boxes writes nothing back.
        QCOMPARE(intSayMeaning, qint64(7));
    }

    void difficultyOutsideTheButtons_data()
    {
        QTest::addColumn<qint64>("high");
        QTest::addColumn<qint64>("low");
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<qint64>("storedHigh");
        QTest::addColumn<qint64>("storedLow");
        QTest::newRow("no high button, low 2") << 7ll << 2ll << kDifficulty << 7ll << 2ll;
        QTest::newRow("high 3, no low button") << 3ll << 0ll << "" << 3ll << 0ll;
        QTest::newRow("neither") << -1ll << 6ll << "" << -1ll << 6ll;
    }
    // The refusal follows which buttons are checked, not the stored numbers. 7 with 2 is refused
    // though 7 ≥ 2, while -1 with 6 passes though -1 < 6, and a difficulty with no button is
    // stored back unchanged.
    void difficultyOutsideTheButtons()
    {
        QFETCH(qint64, high);
        QFETCH(qint64, low);
        QFETCH(QString, refusal);
        intHighDiff = high;
        intLowDiff = low;
        wndSearch *w = wndSearch::instance();
        w->btnSOK->click();
        // Joining with '|' gives an empty string when nothing was shown, which matches the empty
        // refusal rows.
        QCOMPARE(scripted->shown.join('|'), refusal);
        QTEST(intHighDiff, "storedHigh");
        QTEST(intLowDiff, "storedLow");
    }

    // What the popups open on, and what an untouched OK stores back from them.
    void popups_data()
    {
        QTest::addColumn<QStringList>("fonts");
        QTest::addColumn<QString>("font");
        QTest::addColumn<QString>("colour");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<qint64>("count");
        QTest::addColumn<QString>("shownFont"); // the foreign font popup's row
        QTest::addColumn<int>("colourRow");
        QTest::addColumn<int>("sizeRow");
        QTest::addColumn<QString>("storedFont");
        QTest::addColumn<QString>("storedColour");
        QTest::addColumn<qint64>("storedSize");
        QTest::addColumn<qint64>("storedCount");
        const QStringList fonts = {"Arial", "Times New Roman", "Gentium"};
        // By these rows, colours run black 0, red 1, blue 2, green 3, and sizes 36, 48, 60 and 128
        // sit on rows 0, 1, 2 and 6. Green and 60 therefore open on rows 3 and 2.
        QTest::newRow("all match") << fonts << "Gentium" << "green" << 60ll << 1ll
                                   << "Gentium" << 3 << 2 << "Gentium" << "green" << 60ll << 1ll;
        // A case-insensitive match stores the installed spelling of the font and the colour in
        // lower case, here Times New Roman and blue.
        QTest::newRow("other case") << fonts << "times new roman" << "Blue" << 128ll << 2ll
                                    << "Times New Roman" << 2 << 6 << "Times New Roman" << "blue"
                                    << 128ll << 2ll;
        // When nothing matches, the font falls to the first installed font and is stored as that.
        // The colour and size popups show no row and store an empty name and 0, and a repeat count
        // other than 1 comes back as 2.
        QTest::newRow("nothing matches")
            << fonts << "Palatino" << "purple" << 144ll << 0ll << "Arial" << -1 << -1 << "Arial"
            << "" << 0ll << 2ll;
        QTest::newRow("empty names") << fonts << "" << "" << 0ll << 5ll << "Arial" << -1 << -1
                                     << "Arial" << "" << 0ll << 2ll;
        QTest::newRow("last of equal fonts") << QStringList{"Serif", "SERIF"} << "serif"
                                             << "BLACK" << 36ll << 1ll << "SERIF" << 0 << 0
                                             << "SERIF" << "black" << 36ll << 1ll;
        // With no fonts installed the font popup is empty, so both its current text and the stored
        // font are empty.
        QTest::newRow("no fonts installed") << QStringList{} << "Arial" << "red" << 48ll << 1ll
                                            << "" << 1 << 1 << "" << "red" << 48ll << 1ll;
    }
    void popups()
    {
        QFETCH(QStringList, fonts);
        QFETCH(QString, shownFont);
        QFETCH(int, colourRow);
        QFETCH(int, sizeRow);
        // The font list is set before instance() so the new window's popup is filled from these
        // fonts.
        scripted->installedFonts = fonts;
        QFETCH(QString, font);
        QFETCH(QString, colour);
        QFETCH(qint64, size);
        QFETCH(qint64, count);
        // Both font globals get the same name, so both font popups should open on the same row.
        pFontOfForeign = pFontOfMeaning = font;
        pColorOfForeign = colour;
        intSizeOfMeaning = size;
        intSayWordFrequency = count;
        wndSearch *w = wndSearch::instance();
        QStringList rows;
        for (int i = 0; i < w->popForeign->count(); ++i)
            rows << w->popForeign->itemText(i);
        QCOMPARE(rows, fonts); // the system's order, unsorted
        QCOMPARE(w->popForeign->currentText(), shownFont);
        QCOMPARE(w->popMeaning->currentText(), shownFont);
        QCOMPARE(w->popForeignColor->currentIndex(), colourRow);
        QCOMPARE(w->popMeaningSize->currentIndex(), sizeRow);
        w->btnSOK->click();
        QVERIFY(scripted->shown.isEmpty());
        QTEST(pFontOfForeign, "storedFont");
        QTEST(pFontOfMeaning, "storedFont");
        QTEST(pColorOfForeign, "storedColour");
        QTEST(intSizeOfMeaning, "storedSize");
        QTEST(intSayWordFrequency, "storedCount");
    }

    void okStoresIntoTheSessionCopyOnly()
    {
        const QVariantList before = untouched();
        wndSearch *w = wndSearch::instance();
        w->radDiff3->setChecked(true);
        w->radDiff7->setChecked(true);
        w->cbSearchType->setChecked(false);
        w->chkNoun->setChecked(false);
        w->chkVerb->setChecked(true);
        w->chkGram->setChecked(true);
        w->cbSearchChapter->setChecked(true);
        // Empty chapter fields store 0, and 0 over 0 passes the chapter check. -2.5 comes back as
        // -2, equal to the low value, so the frequency check passes too.
        w->fldHighChpt->setText("");
        w->fldLowChpt->setText("");
        w->cbSearchFrequency->setChecked(true);
        w->fldHighFreq->setText("-2.5");
        w->fldLowFreq->setText("-2");
        w->fldSeconds->setText("7");
        w->chkSetDiffAuto->setChecked(true);
        // Index 1 of the installed list is Times New Roman and index 2 is Gentium, while colour
        // row 2 stores blue.
        w->popForeign->setCurrentIndex(1);
        w->popForeignColor->setCurrentIndex(2);
        w->popMeaning->setCurrentIndex(2);
        w->chkSayMeaning->setChecked(true);
        w->btnSOK->click();

        QVERIFY(scripted->shown.isEmpty());
        QCOMPARE(intHighDiff, qint64(3));
        QCOMPARE(intLowDiff, qint64(2));
        QCOMPARE(bolSearchType, false);
        QCOMPARE((QList<bool>{bolNoun, bolAdj, bolOther, bolVerb, bolPrep, bolGram, bolStem}),
                 (QList<bool>{false, false, false, true, false, true, false}));
        QCOMPARE(bolSearchChapter, true);
        QCOMPARE(intHighChpt, qint64(0));
        QCOMPARE(intLowChpt, qint64(0));
        QCOMPARE(bolSearchFrequency, true);
        QCOMPARE(intHighFreq, qint64(-2));
        QCOMPARE(intLowFreq, qint64(-2));
        QCOMPARE(intSeconds, qint64(7));
        QCOMPARE(bolSetDiffAuto, true);
        QCOMPARE(pFontOfForeign, QStringLiteral("Times New Roman"));
        QCOMPARE(pColorOfForeign, QStringLiteral("blue"));
        QCOMPARE(pFontOfMeaning, QStringLiteral("Gentium"));
        // The meaning-size popup was not touched, so setSession's 48 is stored back.
        QCOMPARE(intSizeOfMeaning, qint64(48));
        QCOMPARE(intSayWord, qint64(0));
        QCOMPARE(intSayMeaning, qint64(1));
        QCOMPARE(intSayWordFrequency, qint64(1));
        QCOMPARE(untouched(), before);
        QCOMPARE(msg, QStringLiteral("before")); // only a refusal writes it
        // The main window re-applied its settings once, after every store.
        QCOMPARE(screenValuesCalls, 1);
        // A value of 7 shows intSeconds was stored before the main window re-applied its settings.
        QCOMPARE(secondsWhenApplied, 7);
        // Closed and forgotten; the next showing is a new window.
        QVERIFY(!wndSearch::existing());
        // The window leaves existing() at once but is deleted only when pending deletions run,
        // which the QPointer turning null shows.
        QPointer<wndSearch> closed = w;
        session::flushDeletes();
        QVERIFY(!closed);
    }

    void refusalStoresNothingAndKeepsTheWindow()
    {
        wndSearch *w = wndSearch::instance();
        w->chkNoun->setChecked(false);
        w->fldHighChpt->setText("2"); // also broken, but the type check speaks first
        w->fldLowChpt->setText("9");
        w->btnSOK->click();
        QCOMPARE(scripted->shown, QStringList{kTypes});
        QCOMPARE(msg, kTypes);
        // Nothing is stored on a refusal: the chapter stays 10 though the field says 2, and the
        // main window is not asked to re-apply.
        QCOMPARE(intHighChpt, qint64(10));
        QCOMPARE(bolNoun, true);
        QCOMPARE(screenValuesCalls, 0);
        // The same window stays open for the user to mend.
        QCOMPARE(wndSearch::existing(), w);
        QVERIFY(!w->chkNoun->isChecked()); // the controls stay as the user left them

        // Mended, OK stores on the second press.
        w->chkAdj->setChecked(true);
        w->fldLowChpt->setText("1");
        w->btnSOK->click();
        // Still one message, so the second press raised no refusal; high 2 over low 1 is now in
        // order.
        QCOMPARE(scripted->shown.size(), 1);
        QCOMPARE(intHighChpt, qint64(2));
        QCOMPARE(bolAdj, true);
        QCOMPARE(screenValuesCalls, 1);
        QVERIFY(!wndSearch::existing());
    }

    void pronunciationBoxesSurviveCancel()
    {
        const QVariantList before = untouched();
        wndSearch *w = wndSearch::instance();
        w->TabPanel1->setCurrentIndex(1);
        // On page Other, a click on a pronunciation box writes its global at once, unlike the
        // search controls.
        w->chkSayWord->click();
        QCOMPARE(intSayWord, qint64(1)); // written at once
        w->chkSayMeaning->click();
        w->chkSayMeaning->click();
        QCOMPARE(intSayMeaning, qint64(0));
        w->chkSetDiffWordAuto->click();
        QCOMPARE(intSayIgnore, qint64(1));
        w->fldHighChpt->setText("3");
        w->chkStem->setChecked(true);
        // Cancel drops the chapter text and stem box but leaves the pronunciation values already
        // written.
        w->btnSCancel->click();
        QVERIFY(!wndSearch::existing());
        QCOMPARE(intHighChpt, qint64(10));
        QCOMPARE(bolStem, false);
        QCOMPARE(intSayWord, qint64(1));
        QCOMPARE(intSayIgnore, qint64(1));
        QCOMPARE(screenValuesCalls, 0);
        QCOMPARE(untouched(), before);

        // A new window on page Main, showing the values as they now stand.
        session::flushDeletes();
        wndSearch *again = wndSearch::instance();
        // The earlier window was left on page 1, but a fresh one opens on page 0 and shows say
        // word ticked from the global.
        QCOMPARE(again->TabPanel1->currentIndex(), 0);
        QVERIFY(again->chkSayWord->isChecked());
        QCOMPARE(again->fldHighChpt->text(), QStringLiteral("10"));
    }

    // Driven through a real modal loop: Escape leaves it open, Return presses
    // OK from a text field, the close box stores nothing.
    void keysAndCloseBox_data()
    {
        QTest::addColumn<bool>("closeBox");
        QTest::newRow("Return presses OK") << false;
        QTest::newRow("close box is Cancel") << true;
    }
    void keysAndCloseBox()
    {
        QFETCH(bool, closeBox);
        wndSearch *w = wndSearch::instance();
        bool openAfterEscape = false;
        // singleShot with 0 runs once exec() starts its event loop, so the keys reach a modal
        // window. The captured locals outlive the lambda because exec() returns only after the
        // window closes.
        QTimer::singleShot(0, w, [&] {
            w->fldHighChpt->setText("42");
            // Escape must not close the window, which openAfterEscape records.
            QTest::keyClick(w->fldHighChpt, Qt::Key_Escape);
            openAfterEscape = w->isVisible();
            // The close box acts as Cancel and stores nothing, while Return in the text field
            // presses the default OK button and stores 42.
            if (closeBox)
                w->close();
            else
                QTest::keyClick(w->fldHighChpt, Qt::Key_Return);
        });
        QPointer<wndSearch> guard = w;
        w->exec();
        QVERIFY(openAfterEscape);
        QVERIFY(!guard); // deleted as it closed
        QVERIFY(!wndSearch::existing());
        // The Return row stores 42 and re-applies once; the close-box row keeps 10 and never
        // re-applies.
        QCOMPARE(intHighChpt, closeBox ? 10 : 42);
        QCOMPARE(screenValuesCalls, closeBox ? 0 : 1);
    }

    void fieldSelectsAllOnFocus()
    {
        wndSearch *w = wndSearch::instance();
        // The window must be active before a field can take keyboard focus.
        w->show();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        // Focus starts on another field so the click below is a real change of focus.
        w->fldLowFreq->setFocus();
        QCoreApplication::processEvents();
        // A click gives the focus and then places the cursor; the selection
        // must come after it.
        NumberField *field = w->fldHighFreq;
        QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(field->hasFocus());
        QCoreApplication::processEvents();
        // The whole value is selected, so the next key replaces it.
        QCOMPARE(field->selectedText(), QStringLiteral("99999"));
        QTest::keyClick(field, Qt::Key_5);
        QCOMPARE(field->text(), QStringLiteral("5"));
        // Tabbing back into a changed field selects what it holds now.
        QTest::keyClick(field, Qt::Key_Tab);
        QTest::keyClick(w->fldLowFreq, Qt::Key_Backtab);
        QVERIFY(field->hasFocus());
        QCoreApplication::processEvents();
        QCOMPARE(field->selectedText(), QStringLiteral("5"));
    }

    // A value longer than its field is shown whole and stored back unchanged;
    // the user still cannot type or paste past the limit.
    void lengthLimit_data()
    {
        QTest::addColumn<QString>("fieldName");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("typed"); // "^" selects all first
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("result");
        QTest::newRow("long value untouched") << "fldSeconds" << "12" << "" << "" << "12";
        QTest::newRow("long value grows no further") << "fldSeconds" << "12" << "5" << "" << "12";
        QTest::newRow("typed over: limit again") << "fldSeconds" << "12" << "^57" << "" << "5";
        QTest::newRow("typing stops at the limit") << "fldHighChpt" << "" << "12345" << "" << "123";
        QTest::newRow("paste is cut") << "fldHighFreq" << "1" << "" << "234567" << "12345";
        QTest::newRow("paste over a long value") << "fldLowChpt" << "1234" << "^" << "98765" << "987";
    }
    void lengthLimit()
    {
        QFETCH(QString, fieldName);
        QFETCH(QString, shown);
        QFETCH(QString, typed);
        QFETCH(QString, pasted);
        QFETCH(QString, result);
        // The session value opens in the field; an empty field is made by hand.
        intSeconds = intHighChpt = intHighFreq = intLowChpt = shown.toLongLong();
        intLowFreq = 0;
        // Seconds goes back to 2 unless seconds is the field under test.
        if (fieldName != "fldSeconds")
            intSeconds = 2;
        wndSearch *w = wndSearch::instance();
        w->show();
        auto *field = w->findChild<NumberField *>(fieldName);
        // For the empty row the global holds 0, so the field would not open empty without
        // showText.
        if (shown.isEmpty())
            field->showText(shown);
        QCOMPARE(field->text(), shown);
        // Moves the cursor to the end without selecting, so typed keys append; "^" then selects
        // everything instead.
        field->end(false);
        if (typed.startsWith('^')) {
            field->selectAll();
            typed.remove(0, 1);
        }
        QTest::keyClicks(field, typed);
        if (!pasted.isEmpty()) {
            QGuiApplication::clipboard()->setText(pasted);
            // paste() takes the clipboard text and the field cuts it to its limit: "1" plus
            // "234567" keeps "12345".
            field->paste();
        }
        QCOMPARE(field->text(), result);
        // Keep the other checks happy, then store.
        w->fldHighChpt->setText(fieldName == "fldLowChpt" ? "999" : w->fldHighChpt->text());
        w->fldLowChpt->setText(fieldName == "fldLowChpt" ? result : "0");
        w->btnSOK->click();
        QVERIFY2(scripted->shown.isEmpty(), qPrintable(scripted->shown.join('|')));
        // Picks the global behind the tested field, so a long value of 12 must come back as 12.
        const qint64 stored = fieldName == "fldSeconds"    ? intSeconds
                              : fieldName == "fldHighChpt" ? intHighChpt
                              : fieldName == "fldHighFreq" ? intHighFreq
                                                           : intLowChpt;
        QCOMPARE(stored, result.toLongLong());
    }
};

LEXORUNDA_TEST_MAIN(TestCriteriaWindow)
#include "tst_criteriawindow.moc"

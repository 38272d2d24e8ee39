// The saved-preferences window: its controls, what they open on, the OK chain
// (every entry judged before anything is stored), storing into both copies,
// the preferences row, the keys and the settings file, and File > Saved
// preferences around it.
#include "app/menunames.h"
#include "app/globals.h"
#include "app/menu.h"
#include "app/settingsfile.h"
#include "drill/wndLexorunda.h"
#include "platform/doubles/scripted.h"
#include "platform/mainwindowlink.h"
#include "platform/menudispatch.h"
#include "platform/numberfield.h"
#include "preferences/savedcriteria.h"
#include "preferences/wndPreferences.h"
#include "support/criteriacases.h"
#include "support/files.h"
#include "support/filesizelimit.h"
#include "support/fixture.h"
#include "support/session.h"
#include "support/testmain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSqlQuery>
#include <QSyntaxHighlighter>
#include <QTimer>
#include <QTabBar>
#include <QTabWidget>

using session::flushDeletes;

using namespace globals;

namespace {


// Pointers to the eight key globals in the drill fields' order, so init can write them and state()
// can read them by index. The order must match menuShortcuts and the settings file's key lines.
QList<QString *> keyVariables()
{
    return {&pKeyGetWords,  &pKeyMixWords,  &pKeyAutomaticMode, &pKeyManualMode,
            &pKeyIWasRight, &pKeyIWasWrong, &pKeyPreviousWord,  &pKeyNextWord};
}

// The shortcuts the eight drill commands have now, in field order.
QStringList menuShortcuts()
{
    // Each shortcut is turned into text, so the comparisons see the whole sequence, modifier
    // included.
    QStringList shortcuts;
    for (QAction *item : {mGetwords(), mMixwords(), mAutomaticmode(), mManualmode(),
                          mIwasright(), mIwaswrong(), mPreviousword(), mNextword()})
        shortcuts << item->shortcut().toString();
    return shortcuts;
}

// Every variable OK may change: both copies of the criteria, the language, the
// default and current database, the keys.
QVariantList state()
{
    // The list is compared whole with QCOMPARE, so a change to any one of these values or keys
    // fails the refused-OK checks. The order only has to stay the same between two calls.
    QVariantList values = {
        intLowDiff, intLowDiffPref, intHighDiff, intHighDiffPref, bolSearchChapter,
        bolSearchChapterPref, intLowChpt, intLowChptPref, intHighChpt, intHighChptPref,
        bolSearchFrequency, bolSearchFrequencyPref, intLowFreq, intLowFreqPref, intHighFreq,
        intHighFreqPref, bolSearchType, bolSearchTypePref, bolNoun, bolNounPref, bolAdj,
        bolAdjPref, bolVerb, bolVerbPref, bolPrep, bolPrepPref, bolOther, bolOtherPref, bolStem,
        bolStemPref, bolGram, bolGramPref, bolSetDiffAuto, bolSetDiffAutoPref, intSeconds,
        intSecondsPref, pFontOfForeign, pFontOfForeignPref, intSizeOfForeign,
        intSizeOfForeignPref, pColorOfForeign, pColorOfForeignPref, intSizeOfParts,
        intSizeOfPartsPref, pFontOfMeaning, pFontOfMeaningPref, intSizeOfMeaning,
        intSizeOfMeaningPref, pPrintFontOfMeaning, pPrintFontOfMeaningPref,
        intPrintSizeOfMeaning, intPrintSizeOfMeaningPref, intSayWord, intSayWordPref,
        intSayMeaning, intSayMeaningPref, intSayIgnore, intSayIgnorePref, intSayWordFrequency,
        intSayWordFrequencyPref, bolDirection, bolDirectionPref, pLanguageName,
        pDefaultDatabase, pDefaultDataPath, pDatabase, pDataPath};
    // The keys go last, in field order.
    for (QString *key : keyVariables())
        values << *key;
    return values;
}

// Puts a difficulty group on button n (none for 0).
void setGroup(const QList<QRadioButton *> &buttons, qint64 n)
{
    // Auto-exclusive is switched off around setChecked because a checked button in an
    // auto-exclusive group cannot be unchecked directly. For example, n = 3 checks the third
    // button, and n = 0 leaves all of them unchecked.
    for (int i = 0; i < buttons.size(); ++i) {
        buttons[i]->setAutoExclusive(false);
        buttons[i]->setChecked(i + 1 == n);
        buttons[i]->setAutoExclusive(true);
    }
}

// One character per button, in the order given: '1' when checked, '0' when not. With the third of
// ten buttons checked the result is "0010000000".
QString checkedString(const QList<QAbstractButton *> &buttons)
{
    QString on;
    for (const QAbstractButton *b : buttons)
        on += b->isChecked() ? '1' : '0';
    return on;
}

} // namespace

class TestPreferencesWindow : public QObject {
    Q_OBJECT
    std::unique_ptr<platform::Scripted> scripted;
    QString folder; // the open database's folder, with its separator
    QString path;   // the open database: folder + Lexorunda.sqlite
    // Counts calls to the main window's setScreenValues hook, which init resets. An accepted OK
    // must call it once and a refused one never.
    int screenValuesCalls = 0;

    // Reads the open database's codes table. Rows are joined with '/', and the expected strings
    // below show the columns of a row separated by '|'.
    QString codes(const QString &columns)
    {
        return fixture::rowsAsText(path, "SELECT " + columns + " FROM codes").join('/');
    }

private slots:
    void init()
    {
        // A fresh scripted platform for each test: its queued file choices, modal handlers and
        // recorded messages start empty.
        scripted = std::make_unique<platform::Scripted>();
        // Only these three fonts exist, so the font popups list them and no others.
        scripted->installedFonts = {"Arial", "Times New Roman", "Gentium"};
        folder = scripted->root.filePath("words") + '/';
        path = folder + "Lexorunda.sqlite";
        // One word, plus the font and language codes the font popups and fldName open on.
        QVERIFY(fixture::createDatabase(path, {fixture::Word{}},
                                        {{"dbFontOfForeign", "Gentium"},
                                         {"dbFontOfMeaning", "Arial"},
                                         {"dbPrintFontOfMeaning", "Arial"},
                                         {"dbLanguageName", "Greek"}}));
        db = fixture::open(path);
        bolFlashOpen = true;
        QString message;
        // The saved criteria come from the row just created, and load reports any failure through
        // message.
        QVERIFY(savedcriteria::load(db, &message));
        savedcriteria::setSearchCriteria();
        // The default and the open database start as the same file, so the settings file and the
        // defaultDatabase test have a known starting point.
        pDatabase = pDefaultDatabase = "Lexorunda.sqlite";
        pDataPath = pDefaultDataPath = folder;
        pTop = 50;
        pLeft = 10;
        const QStringList keys = {"1", "2", "3", "4", "K", "J", "P", "L"};
        for (int i = 0; i < keys.size(); ++i)
            *keyVariables()[i] = keys[i];
        // Written before any test runs, so the refused-OK rows can compare the file byte for byte
        // against this copy.
        saveAppPreferences(0, 0); // the settings file as it stands, keys on the menu
        // Cleared because okChain compares msg with the expected refusal.
        msg.clear();
        screenValuesCalls = 0;
        // The window is placed relative to this rectangle: builtWindow expects its top left at 20
        // + 277, 60 + 14.
        platform::mainWindowLink().geometry = [] { return QRect(20, 60, 1080, 600); };
        platform::mainWindowLink().setScreenValues = [this] { ++screenValuesCalls; };
    }
    void cleanup()
    {
        // Closes the window so that the next test's instance() builds a new one instead of reusing
        // this one's state.
        if (wndPreferences *w = wndPreferences::existing())
            w->closeWindow();
        // Deferred deletions are carried out before the session ends and the platform double is
        // released.
        flushDeletes();
        platform::mainWindowLink() = {};
        session::end();
        scripted.reset();
    }

    // The window is built on first use: fixed size (minimum equals maximum), no close button,
    // opening on the Main tab.
    void builtWindow()
    {
        wndPreferences *w = wndPreferences::instance();
        QCOMPARE(w->windowTitle(), QStringLiteral("Set your saved preferences for this database"));
        QCOMPARE(w->size(), QSize(527, 573));
        QCOMPARE(w->minimumSize(), w->maximumSize());
        QVERIFY(!(w->windowFlags() & Qt::WindowCloseButtonHint));
        QCOMPARE(w->geometry().topLeft(), QPoint(20 + 277, 60 + 14));
        QStringList tabs;
        for (int i = 0; i < w->TabPanel1->count(); ++i)
            tabs << w->TabPanel1->tabText(i);
        QCOMPARE(tabs, (QStringList{"Main", "Fonts", "Other", "Keyboard shortcuts"}));
        QCOMPARE(w->TabPanel1->currentIndex(), 0);
        QVERIFY(w->btnSOK->isDefault());
        // With Cancel not auto-default, OK stays the default button, so Return goes to OK even
        // while Cancel has focus.
        QVERIFY(!w->btnSCancel->autoDefault());
        // Character limits of the three-, five- and one-character fields, for example 1 for
        // seconds and each key.
        QCOMPARE((QList<int>{w->fldHighChpt->limit(), w->fldLowFreq->limit(),
                             w->fldSeconds->limit(), w->fGetWords->limit(),
                             w->fIWasWrong->limit()}),
                 (QList<int>{3, 5, 1, 1, 1}));
        // The repeat-count controls and the language name are hidden and disabled. The database
        // field is disabled, so only Browse fills it.
        QVERIFY(w->stFrequency->isHidden() && !w->stFrequency->isEnabled());
        QVERIFY(w->popSayWordFrequency->isHidden() && !w->popSayWordFrequency->isEnabled());
        QVERIFY(w->fldName->isHidden() && !w->fldName->isEnabled());
        QVERIFY(!w->fldDatabase->isEnabled());
        // Eight word sizes, the last at index 7, which matches the rules test's row for 144.
        QCOMPARE(w->popForeignSize->count(), 8);
        QCOMPARE(w->popPartsSize->itemText(w->popPartsSize->count() - 1), QStringLiteral("128"));
        // In window coordinates: radDiff6 at 57 across, 164 down, in its box at 42, 134.
        QCOMPARE(w->radDiff6->parentWidget(), w->fraLowDiff);
        QCOMPARE(w->radDiff6->geometry().topLeft(), QPoint(15, 30));
        for (const char *name : {"fraChapter", "fraFrequency", "GroupBox2", "GroupBox7",
                                 "GroupBox4", "GroupBox6", "fraMiscellaneous", "fraMode",
                                 "GroupBox3", "GroupBox5", "btnBrowse", "stIwaswrong",
                                 "fNextWord", "popPrintMeaningSize", "StaticText1"})
            QVERIFY2(w->findChild<QWidget *>(name), name);
        QVERIFY(w->StaticText1->wordWrap());
        // The database field has a syntax highlighter attached to its document.
        QVERIFY(w->fldDatabase->document()->findChild<QSyntaxHighlighter *>());
    }

    // The focus runs through each page in its own order (the colour before the
    // word size, the display definition before the principal parts), then OK
    // and Cancel; the hidden and disabled controls take none.
    void focusOrder()
    {
        wndPreferences *w = wndPreferences::instance();
        const QStringList expected = {
            "TabPanel1", "radDiff1", "radDiff2", "radDiff3", "radDiff4", "radDiff5", "radDiff6",
            "radDiff7", "radDiff8", "radDiff9", "radDiff10", "cbSearchType", "chkNoun", "chkAdj",
            "chkOther", "chkVerb", "chkPrep", "chkGram", "chkStem", "cbSearchChapter",
            "fldHighChpt", "fldLowChpt", "cbSearchFrequency", "fldHighFreq", "fldLowFreq",
            "popForeign", "popForeignColor", "popForeignSize", "popMeaning", "popMeaningSize",
            "popPartsSize", "popPrintMeaningFont", "popPrintMeaningSize", "chkSetDiffAuto",
            "fldSeconds", "chkSayWord", "chkSayMeaning", "chkSetDiffWordAuto", "btnBrowse",
            "fGetWords", "fMixWords", "fAutomaticMode", "fManualMode", "fIWasRight",
            "fIWasWrong", "fPreviousWord", "fNextWord", "btnSOK", "btnSCancel"};
        // The tab bar and its tab buttons are left out of the chain, which lists the controls
        // only.
        const QTabBar *tabs = w->TabPanel1->tabBar();
        QStringList chain;
        // The focus chain is circular, so the walk stops when it comes back to the window itself.
        for (QWidget *at = w->nextInFocusChain(); at != w; at = at->nextInFocusChain())
            if ((at->focusPolicy() & Qt::TabFocus) && at->isEnabled() && !at->isHidden()
                && at != tabs && at->parentWidget() != tabs)
                chain << at->objectName();
        QCOMPARE(chain, expected);
    }

    // Escape and a close asked for by the system leave the window open.
    void onlyOkAndCancelLeave()
    {
        wndPreferences *w = wndPreferences::instance();
        w->show();
        QTest::keyClick(w, Qt::Key_Escape);
        QVERIFY(w->isVisible());
        // close() returning false means the close event was ignored.
        QVERIFY(!w->close());
        QCOMPARE(wndPreferences::existing(), w);
        // Cancel hides the window without deleting it, so existing() still finds the same object.
        w->btnSCancel->click();
        QVERIFY(!w->isVisible());
        QCOMPARE(wndPreferences::existing(), w); // hidden, not closed
    }

    // Each control opens on its own copy: with the two copies made to differ,
    // the session copy shows in some and the saved copy in the others.
    void openingValues()
    {
        // Each session value is set apart from its saved counterpart, so the control's opening
        // value shows which copy it reads. For example, chkNoun opens checked from the saved true
        // against the session false, while chkAdj opens checked from the session true against the
        // saved false.
        intHighDiff = 3, intHighDiffPref = 5;
        intLowDiff = 0, intLowDiffPref = 1;
        bolSearchType = false, bolSearchTypePref = true;
        bolNoun = false, bolNounPref = true;
        bolAdj = true, bolAdjPref = false;
        bolStem = true, bolStemPref = false;
        bolOther = bolVerb = bolPrep = bolGram = false;
        bolSearchChapter = false, bolSearchChapterPref = true;
        intHighChpt = 9, intLowChpt = 5, intHighChptPref = 1;
        bolSearchFrequency = true, bolSearchFrequencyPref = false;
        intHighFreq = 100000, intLowFreq = 7, intHighFreqPref = 2;
        bolSetDiffAuto = true, bolSetDiffAutoPref = false;
        intSeconds = 10, intSecondsPref = 4;
        pFontOfForeign = "Arial", pFontOfForeignPref = "times new roman";
        pColorOfForeign = "red", pColorOfForeignPref = "Blue";
        intSizeOfForeign = 144, intSizeOfForeignPref = 36;
        pFontOfMeaning = "Arial", pFontOfMeaningPref = "Palatino";
        intSizeOfMeaning = 144, intSizeOfMeaningPref = 60;
        intSizeOfParts = 48, intSizeOfPartsPref = 72;
        pPrintFontOfMeaning = "Arial", pPrintFontOfMeaningPref = "Gentium";
        intPrintSizeOfMeaning = 10, intPrintSizeOfMeaningPref = 12;
        intSayWord = 0, intSayWordPref = 1;
        intSayMeaning = 1, intSayMeaningPref = 2;
        intSayIgnore = 0, intSayIgnorePref = 1;
        intSayWordFrequency = 1, intSayWordFrequencyPref = 0;
        pDefaultDataPath = "XXX", pDefaultDatabase = "XXX";
        pKeyIWasWrong = "JK";
        pLanguageName = "Hebrew";

        wndPreferences *w = wndPreferences::instance();
        // The high group shows 3 from the session copy, and the session's low value of 0 leaves
        // the whole low group unchecked.
        QCOMPARE(checkedString({w->radDiff1, w->radDiff2, w->radDiff3, w->radDiff4, w->radDiff5,
                                w->radDiff6, w->radDiff7, w->radDiff8, w->radDiff9,
                                w->radDiff10}),
                 QStringLiteral("0010000000"));
        QCOMPARE(checkedString({w->cbSearchType, w->chkNoun, w->chkAdj, w->chkOther, w->chkVerb,
                                w->chkPrep, w->chkGram, w->chkStem, w->cbSearchChapter,
                                w->cbSearchFrequency, w->chkSetDiffAuto, w->chkSayWord,
                                w->chkSayMeaning, w->chkSetDiffWordAuto}),
                 QStringLiteral("11100001101101"));
        // Values longer than their field's limit are shown whole.
        QCOMPARE((QStringList{w->fldHighChpt->text(), w->fldLowChpt->text(),
                              w->fldHighFreq->text(), w->fldLowFreq->text(),
                              w->fldSeconds->text()}),
                 (QStringList{"9", "5", "100000", "7", "10"}));
        // Fonts match the installed names in any letter case and show the installed spelling:
        // "times new roman" shows as "Times New Roman". "Blue" shows as "blue". A repeat count of
        // 0 opens on "2".
        QCOMPARE((QStringList{w->popForeign->currentText(), w->popForeignColor->currentText(),
                              w->popForeignSize->currentText(), w->popMeaning->currentText(),
                              w->popMeaningSize->currentText(), w->popPartsSize->currentText(),
                              w->popPrintMeaningFont->currentText(),
                              w->popPrintMeaningSize->currentText(),
                              w->popSayWordFrequency->currentText()}),
                 (QStringList{"Times New Roman", "blue", "144", "Arial", "36", "48", "Gentium",
                              "12", "2"}));
        // The field shows folder and name joined: "XXX" + "XXX".
        QCOMPARE(w->fldDatabase->toPlainText(), QStringLiteral("XXXXXX"));
        // "JK" is shown whole although the key field's limit is one character.
        QCOMPARE(w->fIWasWrong->text(), QStringLiteral("JK"));
        QCOMPARE(w->fPreviousWord->text(), QStringLiteral("P"));
        QCOMPARE(w->fldName->text(), QStringLiteral("Hebrew"));
        QCOMPARE(intSayMeaningPref, qint64(2)); // opening writes nothing back
    }

    // The five checks run first, in order, on the controls; reuses the cases
    // of the checks' own test.
    void okChain_data() { criteriacases::addRows(); }
    void okChain()
    {
        // The rows come from criteriacases: the high and low group numbers, the checked types as
        // letters, four range texts, the seconds text, and the expected refusal (empty when all
        // pass).
        QFETCH(qint64, high);
        QFETCH(qint64, low);
        QFETCH(QString, types);
        QFETCH(QStringList, ranges);
        QFETCH(QString, seconds);
        QFETCH(QString, message);
        wndPreferences *w = wndPreferences::instance();
        w->show();
        setGroup({w->radDiff1, w->radDiff2, w->radDiff3, w->radDiff4, w->radDiff5}, high);
        setGroup({w->radDiff6, w->radDiff7, w->radDiff8, w->radDiff9, w->radDiff10}, low);
        // Maps each type letter in the row to its box; a box is checked when its letter appears in
        // the row's types.
        const std::pair<QCheckBox *, char> boxes[] = {
            {w->chkNoun, 'N'}, {w->chkAdj, 'A'},  {w->chkOther, 'O'}, {w->chkVerb, 'V'},
            {w->chkPrep, 'P'}, {w->chkGram, 'G'}, {w->chkStem, 'S'}};
        for (const auto &[box, letter] : boxes)
            box->setChecked(types.contains(QLatin1Char(letter)));
        w->fldHighChpt->setText(ranges[0]);
        w->fldLowChpt->setText(ranges[1]);
        w->fldHighFreq->setText(ranges[2]);
        w->fldLowFreq->setText(ranges[3]);
        w->fldSeconds->setText(seconds);
        w->btnSOK->click();
        // The refusal is both shown and left in msg, and the window stays open only when it is
        // refused.
        QCOMPARE(scripted->shown.join('|'), message);
        QCOMPARE(msg, message);
        QCOMPARE(w->isVisible(), !message.isEmpty());
    }

    // OK with every entry accepted: both copies, the row, the keys on their
    // menu items and in the settings file, the display, hidden.
    void okStoresEverything()
    {
        wndPreferences *w = wndPreferences::instance();
        w->show();
        // radDiff7 is the second button of the low group, so intLowDiff becomes 2. radDiff3 gives
        // a high value of 3.
        w->radDiff3->setChecked(true);
        w->radDiff7->setChecked(true);
        w->chkVerb->setChecked(true);
        w->cbSearchChapter->setChecked(false);
        w->fldHighChpt->setText("12");
        // An empty low chapter is stored as 0 in both copies and in the row.
        w->fldLowChpt->setText("");
        w->fldSeconds->setText("3");
        w->popForeignColor->setCurrentText("red");
        w->popForeignSize->setCurrentText("96");
        w->popPrintMeaningFont->setCurrentText("Gentium");
        w->fMixWords->setText("m");
        // An empty field stores its fallback key: "H" for the previous word.
        w->fPreviousWord->setText("");
        w->btnSOK->click();
        QCOMPARE(scripted->shown, QStringList());
        QVERIFY(!w->isVisible());
        QCOMPARE(screenValuesCalls, 1);

        QCOMPARE((QList<qint64>{intHighDiff, intHighDiffPref, intLowDiff, intLowDiffPref,
                                intHighChpt, intHighChptPref, intLowChpt, intLowChptPref,
                                intSeconds, intSecondsPref, intSizeOfForeign,
                                intSizeOfForeignPref}),
                 (QList<qint64>{3, 3, 2, 2, 12, 12, 0, 0, 3, 3, 96, 96}));
        QCOMPARE((QList<bool>{bolVerb, bolVerbPref, bolSearchChapter, bolSearchChapterPref}),
                 (QList<bool>{true, true, false, false}));
        QCOMPARE(pColorOfForeign, QStringLiteral("red"));
        QCOMPARE(pPrintFontOfMeaningPref, QStringLiteral("Gentium"));
        // A new database's repeat count 0 opens on "2" and is stored as 2.
        QCOMPARE(intSayWordFrequencyPref, qint64(2));
        // Booleans are stored in the row as 1 and 0. The language name stays Greek because fldName
        // was left as it opened.
        QCOMPARE(codes("dbHighDiff, dbLowDiff, dbVerb, dbSearchChapter, dbHighChpt, dbLowChpt, "
                       "dbSeconds, dbColorOfForeign, dbSizeOfForeign, dbPrintFontOfMeaning, "
                       "dbSayWordFrequency, dbLanguageName"),
                 QStringLiteral("3|2|1|0|12|0|3|red|96|Gentium|2|Greek"));

        QCOMPARE(pKeyMixWords, QStringLiteral("m"));
        QCOMPARE(pKeyPreviousWord, QStringLiteral("H"));
        // The stored keys go onto the menu as Ctrl shortcuts, "m" as Ctrl+M.
        QCOMPARE(menuShortcuts().at(1), QKeySequence(Qt::CTRL | Qt::Key_M).toString());
        QCOMPARE(menuShortcuts().at(6), QKeySequence(Qt::CTRL | Qt::Key_H).toString());
        const QStringList saved = files::settingsValues(files::read(settings::filePath()));
        // The settings file's first four values are top, left, the default database's name and its
        // folder; the eight keys follow in field order.
        QCOMPARE(saved.mid(0, 4), (QStringList{"50", "10", "Lexorunda.sqlite", folder}));
        QCOMPARE(saved.mid(4), (QStringList{"1", "m", "3", "4", "K", "J", "H", "L"}));

        // The next opening of the database brings the values back.
        intHighDiffPref = intSizeOfForeignPref = 0;
        QString message;
        QVERIFY(savedcriteria::load(db, &message));
        QCOMPARE(intHighDiffPref, qint64(3));
        QCOMPARE(intSizeOfForeignPref, qint64(96));
    }

    // A refused OK changes nothing: no variable, no menu shortcut, no
    // settings file, no row; nor does Cancel afterwards. The settings file
    // and the row go together: when the file cannot be written (its folder
    // cannot be made, the disk is full) nothing is stored, and when it cannot
    // be put in place after the row was stored, the row is put back.
    void refusedOkChangesNothing_data()
    {
        // Each row names the step that refuses and the text it shows. The last three fail while
        // writing or placing the settings file.
        QTest::addColumn<QString>("refusal");
        QTest::addColumn<QString>("message");
        QTest::newRow("a check") << "check" << criteriacases::kTypes;
        QTest::newRow("the database name") << "database" << QString(
            "You database must be named 'Lexorunda.sqlite'.");
        QTest::newRow("a key") << "key"
                               << "The keyboard shortcut q is already being used. Please "
                                  "select another.";
        QTest::newRow("the engine") << "engine" << "locked";
        QTest::newRow("an unwritable settings folder")
            << "folder" << "Unable to write the preference file.";
        QTest::newRow("a full disk") << "disk"
                                     << "Error writing the preferences file (IOException).";
        QTest::newRow("the settings file not put in place")
            << "placement" << "Error writing the preferences file (IOException).";
    }
    void refusedOkChangesNothing()
    {
        QFETCH(QString, refusal);
        const QString settingsPath = settings::filePath();
        if (refusal == "placement") {
            // A folder in the file's place: a new file cannot be renamed over it.
            QVERIFY(QFile::remove(settingsPath));
            QVERIFY(QDir().mkpath(settingsPath));
        }
        // Snapshot of every variable, menu shortcut, the settings file and the row, taken before
        // any change is made.
        const QVariantList before = state();
        const QStringList shortcuts = menuShortcuts();
        const QByteArray settingsFile = files::read(settingsPath);
        const QString row = codes("*");
        // Refused only after the checks, the database and the keys passed.
        const bool late = refusal != "check" && refusal != "database" && refusal != "key";

        wndPreferences *w = wndPreferences::instance();
        w->show();
        // Edits that would each change something if stored: a difficulty, the seconds, the
        // language and a key.
        w->radDiff2->setChecked(true);
        w->fldSeconds->setText("7");
        w->fldName->setText("Arabic");
        w->fGetWords->setText("M");
        // Each refusal comes with the later steps' refusals too: only the first
        // in the chain's order (checks, database, keys) is reported.
        const QString other = scripted->root.filePath("other") + "/Lexorunda.sqlite";
        const bool badDatabase = refusal == "check" || refusal == "database";
        // The ".old" suffix makes the chosen name wrong. For the check row the database is wrong
        // too, but the check comes first in the chain and is the one reported.
        scripted->chosenFiles << (badDatabase ? other + ".old" : other);
        w->btnBrowse->click();
        if (refusal == "check")
            for (QCheckBox *box : {w->chkNoun, w->chkAdj, w->chkOther, w->chkVerb, w->chkPrep,
                                   w->chkGram, w->chkStem})
                box->setChecked(false);
        if (!late)
            w->fNextWord->setText("q");
        if (refusal == "engine")
            QVERIFY(QSqlQuery(db).exec("CREATE TRIGGER no BEFORE UPDATE ON codes BEGIN "
                                       "SELECT RAISE(ABORT, 'locked'); END"));
        if (refusal == "folder") {
            // A folder under a regular file can never be made, even for root.
            const QString blocker = scripted->root.filePath("blocker");
            QVERIFY(files::write(blocker, "x"));
            // The settings file is redirected under a path that cannot be created.
            scripted->appData = blocker + "/config";
        }
        {
            std::unique_ptr<FileSizeLimit> limit;
            // The limit object lives only inside this block around the click, so the checks below
            // run without it.
            if (refusal == "disk")
                limit = std::make_unique<FileSizeLimit>(64);
            w->btnSOK->click();
        }
        QTEST(scripted->shown.join('|'), "message");
        QVERIFY(w->isVisible());
        if (refusal == "key") {
            // A key refusal switches to the Keyboard shortcuts tab and puts the focus on the
            // refused field.
            QCOMPARE(w->TabPanel1->currentIndex(), 3);
            QCOMPARE(w->focusWidget(), w->fNextWord);
        }
        // No temporary of the settings file is left beside it.
        QCOMPARE(QDir(QFileInfo(settingsPath).path())
                     .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                 QStringList{QFileInfo(settingsPath).fileName()});
        // In the placement row the blocking folder is still there, and no file has taken its
        // place.
        QCOMPARE(QFileInfo(settingsPath).isDir(), refusal == "placement");
        // The first pass checks after the refused OK, and the second after the Cancel that ends
        // the first pass. The second Cancel click goes to a window that is already hidden.
        for (int pass = 0; pass < 2; ++pass) {
            QCOMPARE(state(), before);
            QCOMPARE(menuShortcuts(), shortcuts);
            QCOMPARE(files::read(settingsPath), settingsFile);
            QCOMPARE(codes("*"), row);
            QCOMPARE(screenValuesCalls, 0);
            w->btnSCancel->click(); // and Cancel keeps nothing of it either
            QVERIFY(!w->isVisible());
        }
    }

    // The speech boxes store their saved flag the moment they are clicked;
    // Cancel keeps that, and nothing else.
    void speechBoxesStoreAtOnce()
    {
        intSayWord = intSayWordPref = 0;
        intSayIgnore = intSayIgnorePref = 1;
        const QString row = codes("*");
        wndPreferences *w = wndPreferences::instance();
        // Each click flips the saved flag at once, 0 to 1 and 1 to 0, and leaves the session flag
        // alone.
        w->chkSayWord->click();
        w->chkSetDiffWordAuto->click();
        QCOMPARE((QList<qint64>{intSayWordPref, intSayWord, intSayIgnorePref, intSayIgnore}),
                 (QList<qint64>{1, 0, 0, 1}));
        w->btnSCancel->click();
        QCOMPARE(intSayWordPref, qint64(1));
        // The row is not written by the click; only the saved variable changed.
        QCOMPARE(codes("*"), row);
        w->closeWindow();
        flushDeletes();
        // A newly built window opens with the box checked, from the flag the click stored.
        QVERIFY(wndPreferences::instance()->chkSayWord->isChecked());
    }

    // OK makes the chosen file the default; the open database keeps its own
    // name and folder unless the default is that very file.
    void defaultDatabase_data()
    {
        QTest::addColumn<bool>("sameFile");
        QTest::newRow("another file") << false;
        QTest::newRow("the open file") << true;
    }
    void defaultDatabase()
    {
        QFETCH(bool, sameFile);
        const QString otherFolder = scripted->root.filePath("other") + '/';
        // The default folder is moved before instance(), so the window opens on that folder's
        // file.
        QVERIFY(QDir().mkpath(otherFolder));
        pDefaultDataPath = otherFolder;
        wndPreferences *w = wndPreferences::instance();
        // The open file under another spelling of its folder.
        const QString chosen = sameFile ? QString(folder + "./Lexorunda.sqlite")
                                        : otherFolder + "Lexorunda.sqlite";
        // The first Browse gets an empty choice and leaves the field alone; the second gets the
        // chosen file.
        scripted->chosenFiles << "" << chosen; // a cancel first: nothing changes
        w->btnBrowse->click();
        QCOMPARE(w->fldDatabase->toPlainText(), otherFolder + "Lexorunda.sqlite");
        w->btnBrowse->click();
        QCOMPARE(w->fldDatabase->toPlainText(), chosen);
        w->btnSOK->click();
        QCOMPARE(scripted->shown, QStringList());
        // The stored folder keeps the chosen spelling, "./" included.
        const QString chosenFolder = sameFile ? folder + "./" : otherFolder;
        QCOMPARE(pDefaultDataPath, chosenFolder);
        QCOMPARE(pDefaultDatabase, QStringLiteral("Lexorunda.sqlite"));
        // The open database's folder follows the default only when the chosen file is the open
        // one, even when written differently.
        QCOMPARE(pDataPath, sameFile ? chosenFolder : folder);
        QCOMPARE(pDatabase, QStringLiteral("Lexorunda.sqlite"));
    }

    void browseRefusesAComma()
    {
        wndPreferences *w = wndPreferences::instance();
        const QString before = w->fldDatabase->toPlainText();
        scripted->chosenFiles << "/w/a,b/Lexorunda.sqlite";
        w->btnBrowse->click();
        QCOMPARE(scripted->shown, QStringList{"There cannot be a comma anywhere in the path to "
                                              "the database (/w/a,b/Lexorunda.sqlite)."});
        QCOMPARE(w->fldDatabase->toPlainText(), before);
        // The Browse dialog offers only .sqlite files.
        QCOMPARE(scripted->dialogCalls.value(0).filter, QStringLiteral("sqlite (*.sqlite)"));
    }

    // A path with a line break cannot go into the settings file, whose lines
    // it would break: Browse refuses it and keeps the field as it was.
    void browseRefusesALineBreak_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::newRow("LF in a folder") << "/w/new\nline/Lexorunda.sqlite";
        QTest::newRow("CR in a folder") << "/w/carriage\rreturn/Lexorunda.sqlite";
        QTest::newRow("CR LF in a folder") << "/w/a\r\nb/Lexorunda.sqlite";
    }
    void browseRefusesALineBreak()
    {
        QFETCH(QString, chosen);
        wndPreferences *w = wndPreferences::instance();
        w->show();
        const QString before = w->fldDatabase->toPlainText();
        scripted->chosenFiles << chosen;
        w->btnBrowse->click();
        QCOMPARE(scripted->shown,
                 QStringList{"There cannot be a line break anywhere in the path to the default "
                             "database (" + chosen + ")."});
        QCOMPARE(w->fldDatabase->toPlainText(), before);
        // OK after the refused Browse goes through with the field as it was, so the default and
        // the settings file keep the opening folder and name.
        w->btnSOK->click();
        QCOMPARE(scripted->shown.size(), 1);
        QVERIFY(!w->isVisible());
        QCOMPARE(pDefaultDataPath, folder);
        QCOMPARE(files::settingsValues(files::read(settings::filePath())).mid(2, 2),
                 (QStringList{"Lexorunda.sqlite", folder}));
    }

    // The field shows a line or paragraph separator as a line break and gives
    // it back as a line feed: OK refuses that too, and stores nothing.
    void okRefusesALineBreakFromTheField_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::newRow("a paragraph separator")
            << QString("/w/a") + QChar(QChar::ParagraphSeparator) + "b/Lexorunda.sqlite";
        QTest::newRow("a line separator")
            << QString("/w/a") + QChar(QChar::LineSeparator) + "b/Lexorunda.sqlite";
    }
    void okRefusesALineBreakFromTheField()
    {
        QFETCH(QString, chosen);
        const QVariantList before = state();
        const QByteArray settingsFile = files::read(settings::filePath());
        const QString row = codes("*");
        wndPreferences *w = wndPreferences::instance();
        w->show();
        scripted->chosenFiles << chosen;
        // Browse lets these separators through: no message is shown.
        w->btnBrowse->click();
        QCOMPARE(scripted->shown, QStringList());
        w->fldSeconds->setText("7");
        // The seconds edit would be stored if OK were accepted; it is not.
        w->btnSOK->click();
        // The message quotes the path as the field gives it back, each separator turned into a
        // line feed.
        QString shownPath = chosen;
        shownPath.replace(QChar(QChar::ParagraphSeparator), '\n');
        shownPath.replace(QChar(QChar::LineSeparator), '\n');
        QCOMPARE(scripted->shown,
                 QStringList{"There cannot be a line break anywhere in the path to the default "
                             "database (" + shownPath + ")."});
        QVERIFY(w->isVisible());
        QCOMPARE(state(), before);
        QCOMPARE(files::read(settings::filePath()), settingsFile);
        QCOMPARE(codes("*"), row);
    }

    // Long values the window opened on are stored whole, not cut.
    void longValuesKeptWhole()
    {
        // 10 is longer than the one-character seconds field, and the chapters are longer than
        // three characters.
        intSeconds = 10;
        intLowChpt = 100000;
        intHighChpt = 100001;
        wndPreferences *w = wndPreferences::instance();
        w->btnSOK->click();
        QCOMPARE(scripted->shown, QStringList());
        QCOMPARE((QList<qint64>{intSeconds, intSecondsPref, intLowChpt, intHighChpt}),
                 (QList<qint64>{10, 10, 100000, 100001}));
        // The row keeps 10 and 100000, not a shortened "1" or "100".
        QCOMPARE(codes("dbSeconds, dbLowChpt"), QStringLiteral("10|100000"));
    }

    void otherMenuKeysAreReserved()
    {
        // The five other menu keys are reserved; none of the drill keys a new settings file holds
        // are.
        const QStringList reserved = wndPreferences::reservedKeys();
        for (const char *key : {"Z", "X", "C", "V", "Q"})
            QVERIFY2(reserved.contains(key), key);
        for (const char *key : {"1", "2", "K", "J", "L"})
            QVERIFY2(!reserved.contains(key), key);
    }

    // File > Saved preferences: the save question, the window, a new
    // selection whichever button hid it, and the window closed.
    void savedPreferencesCommand()
    {
        // A real session on the fixture database replaces the link installed by init.
        platform::mainWindowLink() = {};
        session::end();
        wndLexorunda *main = session::start(path);
        main->wordsGet();
        QVERIFY(main->bbGet->isEnabled());
        arrRandom = {1};
        // Grading a word leaves unsaved changes, so the command asks the save question first.
        session::gradeFirstRight(main);
        QVERIFY(bolDirty);
        scripted->modalHandlers.clear();
        QPointer<wndPreferences> shown;
        // The first modal dialog handled is expected to be the window. The handler edits two
        // fields and clicks OK, so the window is hidden by OK.
        scripted->modalHandlers.enqueue([&](QDialog *dialog) {
            shown = qobject_cast<wndPreferences *>(dialog);
            if (shown) {
                shown->fldSeconds->setText("5");
                shown->fGetWords->setText("G");
                shown->btnSOK->click();
            }
            return 0;
        });
        // Four more handlers answer 0 to any dialog after the window.
        for (int i = 0; i < 4; ++i)
            scripted->modalHandlers.enqueue([](QDialog *) { return 0; });
        QVERIFY(platform::MenuDispatch::instance().choose(menunames::mSavedPreferences));
        QVERIFY(shown);
        QCOMPARE(scripted->shown.value(0),
                 QStringLiteral("Do you want to save the changes that have been made to the "
                                "database?"));
        QVERIFY(!bolDirty);
        QCOMPARE(intSeconds, qint64(5));
        QCOMPARE(codes("dbSeconds"), QStringLiteral("5"));
        // The timer runs 5 seconds × 1000 = 5000 milliseconds.
        QCOMPARE(main->Timer1->interval(), 5000);
        QCOMPARE(mGetwords()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_G));
        QCOMPARE(arrRandom.size(), 1); // selected again: the one word of the database
        // The command closes the window, and the object itself is deleted only when deferred
        // deletions are flushed, which clears the QPointer.
        QVERIFY(!wndPreferences::existing());
        flushDeletes();
        QVERIFY(!shown);
        // The main window is hidden and reset so that the next test starts without its state.
        main->hide();
        main->resetAll();
    }
};

LEXORUNDA_TEST_MAIN(TestPreferencesWindow)
#include "tst_preferenceswindow.moc"

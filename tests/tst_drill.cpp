// The drill on the real main window, offscreen: getting and mixing the
// words, manual and automatic mode, the toolbar and the Commands menu, the
// session counts, the missed words and the database after saving.
#include "app/dlgMessage.h"
#include "app/globals.h"
#include "app/menu.h"
#include "app/menunames.h"
#include "drill/navigation.h"
#include "drill/wndLexorunda.h"
#include "platform/menudispatch.h"
#include "platform/doubles/scripted.h"
#include "support/files.h"
#include "support/fixture.h"
#include "support/session.h"
#include "support/testmain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSqlQuery>
#include <QTimer>

using namespace globals;

namespace n = menunames;

namespace {

// The count message after a Get on threeWords(); getWords expects it in the large message window
// at 18 pixels.
const QString kFound = QStringLiteral(
    "Found 3 words!\r\rNow you can [Mix] them if you wish, and then choose [Automatic] or "
    "[Manual] mode.");
// Shown in the large message window when Manual starts; manualSession expects it at 14 pixels,
// smaller than the count's 18.
const QString kManualHint = QStringLiteral(
    "Now you can use the [Next] or [Previous] buttons to move through your words.\r\r"
    "You can also use [Right] and [Wrong] to have Lexorunda remember how you are doing.");
// Shown by a forward step from the meaning of the last word in order; the drill then starts over
// at index 0 of the selection.
const QString kLastWord =
    QStringLiteral("That was the last word. Starting over with the first word.");
// Shown by Previous from the first word, which goes on to the last word; in manualSession that
// leaves intRandomCounter at 2 for three words.
const QString kFirstWord =
    QStringLiteral("That was the first word. Starting over with the last word.");
// Asked before a Get or a Mix while changes are pending; a failing Get or a Mix after a graded
// word shows it first.
const QString kSaveQuestion =
    QStringLiteral("Do you want to save the changes that have been made to the database?");
// Shown when the Get's criteria match no row; getFails gets it by narrowing the difficulty range
// to 1 while every word is stored at 5.
const QString kNothingFound = QStringLiteral("Your current search returned no words.\r"
                                             "Did you select any words in the search window? \r"
                                             "Are there words in your database?");

// The words get sequences 1, 2 and 3 in this order, and only alpha names a recording. Saved rows
// show each at difficulty 5 and counter 4 before any grading.
QList<fixture::Word> threeWords()
{
    return {{.word = "alpha", .meaning = "a", .sayWordFile = "alpha"},
            {.word = "beta", .meaning = "b"},
            {.word = "gamma", .meaning = "c"}};
}

// Same order as the button list in checkMenuFollowsButtons, which pairs the two by index; both
// lists must keep seven entries in step.
const char *const kDrillItems[] = {n::mMixwords,     n::mAutomaticmode, n::mManualmode,
                                   n::mPreviousword, n::mIwaswrong,     n::mIwasright,
                                   n::mNextword};

} // namespace

// Tests drive the main window's buttons and menu and read the program's globals, such as
// arrRandom, intSavePointer and intSessionTotal, to check each step; init gives each test a new
// scripted platform and database path.
class TestDrill : public QObject {
    Q_OBJECT
    std::unique_ptr<platform::Scripted> scripted;
    // The test database in the scripted root folder; savedWords reads it back after a save.
    QString path;
    // Set by startWith; cleanup resets the window only when a test got that far.
    wndLexorunda *w = nullptr;
    // One message from the large message window: its text and the pixel size of its label's font.
    struct Large {
        QString text;
        int points;
    };
    QList<Large> large; // the large message window's texts and sizes, in order

    // Builds path's database from the words and takes the window session::startWith returns; a
    // null window fails the test here.
    void startWith(const QList<fixture::Word> &words)
    {
        QVERIFY((w = session::startWith(path, words)));
        session::stop(w);
    }

    // The drill buttons in toolbar order: caption, then + enabled or - not.
    QString toolbar() const
    {
        // Wrong and Right take the caption Next on the word side in manual mode, and Automatic
        // reads Pause or Resume, so a result such as "Mix+ Auto- Manual- Previous+ Next+ Next+
        // Next+" also tells which side of the card shows.
        QStringList parts;
        for (const QPushButton *b : {w->bbMix, w->bbAutomatic, w->bbManual, w->bbPrevious,
                                     w->bbWrong, w->bbRight, w->bbNext})
            parts << b->text() + (b->isEnabled() ? "+" : "-");
        return parts.join(' ');
    }

    // Each Commands item is enabled exactly when its button is.
    void checkMenuFollowsButtons() const
    {
        // The menu's enabled states are brought up to date first, so the comparison sees the state
        // after the last click.
        platform::MenuDispatch::instance().refresh();
        const QPushButton *buttons[] = {w->bbMix,   w->bbAutomatic, w->bbManual, w->bbPrevious,
                                        w->bbWrong, w->bbRight,     w->bbNext};
        // Item i of kDrillItems is checked against buttons[i]; the item's name is the failure
        // text.
        for (int i = 0; i < 7; ++i)
            QVERIFY2(Menu::instance().item(kDrillItems[i])->isEnabled() == buttons[i]->isEnabled(),
                     kDrillItems[i]);
        // Get has no entry in kDrillItems and is checked on its own.
        QCOMPARE(Menu::instance().item(n::mGetwords)->isEnabled(), w->bbGet->isEnabled());
    }

    // On the word side the label's text comes back as it is, with the spaces around it, as in "
    // alpha "; on the meaning side the word is trimmed and joined to the meaning, as in "alpha=a".
    QString card() const
    {
        if (pWhatIsShowing == "MEANING")
            return w->lblWord->text().trimmed() + "=" + w->lblMeaning->text();
        return w->lblWord->text();
    }

    // One "sequence:difficulty:counter" string per row in sequence order; after manualSession's
    // save, alpha graded right reads "1:5:5", beta graded wrong "2:5:3" and gamma, ungraded,
    // "3:5:4".
    QStringList savedWords() const
    {
        QStringList rows;
        for (const QVariantList &row :
             fixture::select(path, "SELECT dbSequence, dbDifficulty, dbCounter FROM flash "
                                   "ORDER BY dbSequence"))
            rows << row[0].toString() + ":" + row[1].toString() + ":" + row[2].toString();
        return rows;
    }

private slots:
    void init()
    {
        scripted = std::make_unique<platform::Scripted>();
        // Every text measures 1.0 wide in any font, so no measurement depends on the fonts at
        // hand.
        scripted->widthOf = [](const QFont &, const QString &) { return 1.0; };
        path = scripted->root.filePath("words.sqlite");
        large.clear();
        // Every modal dialog is read as a dlgMessage: its text and label font size go into large
        // in order, and 0 is returned as the dialog's result without any click.
        scripted->modalDefault = [this](QDialog *dialog) {
            auto *message = qobject_cast<dlgMessage *>(dialog);
            large.append({message->messageText(), message->lblMessage->font().pixelSize()});
            return 0;
        };
    }

    void cleanup()
    {
        // A test that fails before startWith leaves w null.
        if (w)
            w->resetAll();
        session::end();
        scripted.reset();
    }

    void getWords()
    {
        startWith(threeWords());
        // Nonzero counts before the Get show that it starts the session's counts over at 0.
        intSessionTotal = 7;
        intSessionErrors = 2;
        w->wordsGet();
        QCOMPARE(large.size(), 1);
        QCOMPARE(large[0].text, kFound);
        QCOMPARE(large[0].points, 18);
        // arrRandom holds the sequences in selection order, intNumberOfWords the last index (2 for
        // three words), and arrSave one slot per word with nothing stored yet, as intSavePointer 0
        // shows.
        QCOMPARE(arrRandom, (QList<qint64>{1, 2, 3}));
        QCOMPARE(intNumberOfWords, 2);
        QCOMPARE(intSessionTotal, 0);
        QCOMPARE(intSessionErrors, 0);
        QCOMPARE(intSavePointer, 0);
        QCOMPARE(arrSave.size(), 3);
        // Nothing was pending, so no save question was asked.
        QCOMPARE(scripted->questionsAsked, 0);
        QVERIFY(w->bbSession->isEnabled() && w->bbGet->isEnabled());
        // After a Get only Mix and the two modes are offered; the stepping buttons wait for a
        // mode.
        QCOMPARE(toolbar(), "Mix+ Auto+ Manual+ Previous- Wrong- Right- Next-");
        QCOMPARE(w->cursor().shape(), Qt::ArrowCursor);
        checkMenuFollowsButtons();
        for (const char *item :
             {n::mExportdatabase, n::mModifycurrentdatabase, n::mSavedPreferences,
              n::mSessionpreferences, n::mSessioninformation, n::mPrint})
            QVERIFY2(Menu::instance().item(item)->isEnabled(), item);
        // The selection holds no lock: another connection can write at once.
        QSqlDatabase other = fixture::open(path);
        QSqlQuery write(other);
        QVERIFY(write.exec("BEGIN EXCLUSIVE"));
        QVERIFY(write.exec("COMMIT"));
        write.finish();
        fixture::close(other);
    }

    // A Get that finds no words keeps the old selection but leaves nothing
    // to drill; one refused for a closed database changes nothing at all.
    void getFails_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("toolbarAfter");
        // With the database closed the Get is refused before any save question, and the toolbar
        // stays as the manual drill left it on the meaning side.
        QTest::newRow("database not open")
            << "closed" << QStringList{"Your Lexorunda database is not open."}
            << "Mix+ Auto- Manual- Previous+ Wrong+ Right+ Next+";
        // After the save question the engine's error is shown as it comes, and every drill button
        // is disabled.
        QTest::newRow("failing query")
            << "drop" << QStringList{kSaveQuestion, "no such table: FLASH"}
            << "Mix- Auto- Manual- Previous- Wrong- Right- Next-";
        // Same outcome as a failing query, with kNothingFound as the reason.
        QTest::newRow("nothing found")
            << "criteria" << QStringList{kSaveQuestion, kNothingFound}
            << "Mix- Auto- Manual- Previous- Wrong- Right- Next-";
    }
    void getFails()
    {
        QFETCH(QString, how);
        startWith(threeWords());
        w->wordsGet();
        // Manual shows alpha; Next reveals its meaning, Right stores alpha and shows beta, Next
        // reveals beta's meaning: two reveals counted and one row pending.
        w->bbManual->click();
        w->bbNext->click();
        w->bbRight->click(); // one change pending
        w->bbNext->click();
        QCOMPARE(intSessionTotal, 2);
        // Each way of failing is set up only after the first drill, so the second Get meets it
        // with a change pending.
        if (how == "closed")
            bolFlashOpen = false;
        else if (how == "drop")
            QVERIFY(QSqlQuery(db).exec("DROP TABLE flash"));
        else
            intLowDiff = intHighDiff = 1;
        w->wordsGet();
        QTEST(scripted->shown, "shown");
        QTEST(toolbar(), "toolbarAfter");
        // The old selection and the session count survive the failing Get.
        QCOMPARE(arrRandom, (QList<qint64>{1, 2, 3}));
        QCOMPARE(intNumberOfWords, 2);
        QCOMPARE(intSessionTotal, 2);
        // Neither failure opens the large message window.
        QCOMPARE(large.size(), 2); // the count and the manual hint only
        QCOMPARE(w->cursor().shape(), Qt::ArrowCursor);
        checkMenuFollowsButtons();
    }

    // Changes that could not be saved stay pending, and the drill with them.
    void getAfterAFailedSaveKeepsTheChanges()
    {
        startWith(threeWords());
        w->wordsGet();
        w->bbManual->click();
        w->bbNext->click();
        w->bbWrong->click();
        // The pending row is to be saved into another.sqlite, which this test never creates; the
        // save answered with Action does not succeed.
        w->pChangesDatabase = scripted->root.filePath("another.sqlite");
        scripted->answers << platform::Answer::Action;
        // The Get asks once and stops when the save fails: alpha's wrong grade stays pending and
        // counted, the card stays on beta's word side and no count message appears.
        w->wordsGet();
        QCOMPARE(scripted->questionsAsked, 1);
        QCOMPARE(intSavePointer, 1);
        QCOMPARE(intSessionErrors, 1);
        QVERIFY(bolDirty);
        QCOMPARE(card(), " beta ");
        QCOMPARE(toolbar(), "Mix+ Auto- Manual- Previous+ Next+ Next+ Next+");
        QCOMPARE(large.size(), 2);
    }

    void mix_data()
    {
        QTest::addColumn<int>("words");
        QTest::addColumn<QList<qint64>>("order");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("largeText");
        QTest::addColumn<QString>("toolbarAfter");
        // With three words the new order is expected as 3, 2, 1, and only the save question comes
        // before the mixed message.
        QTest::newRow("three words")
            << 3 << QList<qint64>{3, 2, 1} << QStringList{kSaveQuestion}
            << "The 3 words are mixed\r\rNow you must choose either [Automatic] or [Manual] mode."
            << "Mix- Auto+ Manual+ Previous- Wrong- Right- Next-";
        // With one word, Next from its meaning wraps with kLastWord before the Mix; Mix then asks
        // to save and refuses, shows no large message and leaves every drill button disabled.
        QTest::newRow("one word")
            << 1 << QList<qint64>{1}
            << QStringList{kLastWord, kSaveQuestion, "You only have one word. It can't be mixed."}
            << "" << "Mix- Auto- Manual- Previous- Wrong- Right- Next-";
    }
    void mix()
    {
        QFETCH(int, words);
        QFETCH(QString, largeText);
        // first(words) keeps that many of threeWords from the front, so the one-word case drills
        // alpha alone.
        startWith(threeWords().first(words));
        w->wordsGet();
        w->bbManual->click();
        w->bbNext->click();
        w->bbWrong->click(); // pending: the save question comes first
        w->bbMix->click();
        QTEST(arrRandom, "order");
        QTEST(scripted->shown, "shown");
        QTEST(toolbar(), "toolbarAfter");
        // Two large messages come before the Mix: the count and the manual hint.
        QCOMPARE(large.size(), largeText.isEmpty() ? 2 : 3);
        if (!largeText.isEmpty()) {
            QCOMPARE(large.last().text, largeText);
            QCOMPARE(large.last().points, 18);
        }
        // After Mix no card shows and nothing is pending, whether or not it mixed.
        QCOMPARE(pWhatIsShowing, "NOTHING");
        QCOMPARE(intSavePointer, 0);
        checkMenuFollowsButtons();
        if (words == 3) {
            // The next drill starts at the first word of the new order.
            w->bbManual->click();
            // Manual starts at arrRandom's first entry, sequence 3.
            QCOMPARE(card(), " gamma ");
        }
    }

    void manualSession()
    {
        startWith(threeWords());
        w->wordsGet();
        w->bbManual->click();
        QCOMPARE(large.last().text, kManualHint);
        QCOMPARE(large.last().points, 14);
        QCOMPARE(card(), " alpha ");
        QCOMPARE(toolbar(), "Mix+ Auto- Manual- Previous- Next+ Next+ Next+");
        // On the word side there is nothing to grade, so the difficulty controls are off.
        QVERIFY(!w->lstDifficulty->isEnabled() && !w->chkSetDiffWordAuto->isEnabled());
        checkMenuFollowsButtons();

        w->bbNext->click();
        QCOMPARE(card(), "alpha=a");
        // A reveal adds 1 to intSessionTotal; a step to the next word does not.
        QCOMPARE(intSessionTotal, 1);
        QCOMPARE(toolbar(), "Mix+ Auto- Manual- Previous+ Wrong+ Right+ Next+");
        QVERIFY(w->lstDifficulty->isEnabled() && w->chkSetDiffWordAuto->isEnabled());
        checkMenuFollowsButtons();

        w->bbRight->click();
        QCOMPARE(card(), " beta ");
        // Right on the meaning side stores alpha's row and moves on to beta's word.
        QCOMPARE(intSavePointer, 1);
        QCOMPARE(toolbar(), "Mix+ Auto- Manual- Previous+ Next+ Next+ Next+");

        // Wrong on the word side is Next: a reveal, no grade, no miss.
        w->bbWrong->click();
        QCOMPARE(card(), "beta=b");
        QCOMPARE(intSessionTotal, 2);
        QCOMPARE(intSavePointer, 1);
        QCOMPARE(intSessionErrors, 0);

        // Wrong on the meaning side stores beta's row, counts a miss and records sequence, word
        // and meaning in arrErrors.
        w->bbWrong->click();
        QCOMPARE(card(), " gamma ");
        QCOMPARE(intSavePointer, 2);
        QCOMPARE(intSessionErrors, 1);
        QCOMPARE(arrErrors[0], (QStringList{"2", "beta", "b"}));

        w->bbRight->click(); // Next on the word side
        QCOMPARE(card(), "gamma=c");
        QCOMPARE(intSessionTotal, 3);
        QCOMPARE(intSavePointer, 2);

        // Next without an edit stores nothing and comes round to the first word.
        w->bbNext->click();
        QCOMPARE(scripted->shown, QStringList{kLastWord});
        QCOMPARE(card(), " alpha ");
        // intRandomCounter is the index into arrRandom: 0 is alpha again.
        QCOMPARE(intRandomCounter, 0);
        QCOMPARE(intSavePointer, 2);

        // Previous reveals without counting, then goes back round to the last word.
        w->bbPrevious->click();
        QCOMPARE(card(), "alpha=a");
        QCOMPARE(intSessionTotal, 3);
        w->bbPrevious->click();
        QCOMPARE(scripted->shown, (QStringList{kLastWord, kFirstWord}));
        QCOMPARE(card(), " gamma ");
        // Index 2 is gamma, the last of three.
        QCOMPARE(intRandomCounter, 2);
        checkMenuFollowsButtons();

        scripted->answers << platform::Answer::Action;
        QVERIFY(w->fileSaveChanges());
        // From a counter of 4, Right raised alpha to 5 and Wrong lowered beta to 3; gamma, not
        // graded, keeps 4. The save also clears the miss count.
        QCOMPARE(savedWords(), (QStringList{"1:5:5", "2:5:3", "3:5:4"}));
        QCOMPARE(intSessionErrors, 0);
    }

    // A reveal by Previous is not counted, nor is a step forward from the
    // meaning side: this round counts exactly one.
    void onlyRevealsAreCounted()
    {
        startWith(threeWords());
        w->wordsGet();
        w->bbManual->click();
        auto &menus = platform::MenuDispatch::instance();
        // Next reveals alpha (count 1), Previous from its meaning wraps back to gamma's word,
        // Previous reveals gamma uncounted, and Next wraps forward to alpha.
        for (const char *item : {n::mNextword, n::mPreviousword, n::mPreviousword, n::mNextword})
            QVERIFY2(menus.choose(item), item);
        QCOMPARE(intSessionTotal, 1);
        QCOMPARE(card(), " alpha ");
        QCOMPARE(intRandomCounter, 0);
        // choose returns false for a disabled item, and the mode stays manual.
        QVERIFY(!menus.choose(n::mAutomaticmode)); // disabled in manual mode
        QCOMPARE(w->pFlashMode, "MANUAL");
    }

    // A command's shortcut runs it only while its button is enabled.
    void shortcutFollowsTheButton()
    {
        startWith(threeWords());
        w->wordsGet();
        w->show();
        w->activateWindow();
        // The keys are sent only once the window is active.
        QVERIFY(QTest::qWaitForWindowActive(w));
        const QKeySequence next = Menu::instance().item(n::mNextword)->shortcut();
        QVERIFY(!next.isEmpty());
        // In automatic mode Next is disabled: its key does not turn the card.
        w->bbAutomatic->click();
        QTest::keySequence(w, next);
        QCOMPARE(card(), " alpha ");
        // A second Get leaves automatic mode and offers Manual again.
        w->wordsGet();
        w->bbManual->click();
        // Now Next is enabled and its key reveals alpha's meaning, counted once.
        QTest::keySequence(w, next);
        QCOMPARE(card(), "alpha=a");
        QCOMPARE(intSessionTotal, 1);
        w->hide();
    }

    // Right and Wrong always store the shown word; Next and Previous only an edit.
    void storing_data()
    {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("edit");
        // The stored rows of arrSave, each as four numbers joined by ':' and the rows joined by
        // spaces.
        QTest::addColumn<QString>("pending");
        QTest::addColumn<qint64>("misses");
        QTest::addColumn<QString>("cardAfter");
        // Without an edit Next and Previous store nothing; with the difficulty set to 3 each
        // command stores "2:3:1:4", beta's row with the counter left at 4, even Right.
        QTest::newRow("next") << "next" << false << "" << qint64(0) << " gamma ";
        QTest::newRow("next after an edit") << "next" << true << "2:3:1:4" << qint64(0) << " gamma ";
        QTest::newRow("previous") << "previous" << false << "" << qint64(0) << " alpha ";
        QTest::newRow("previous after an edit")
            << "previous" << true << "2:3:1:4" << qint64(0) << " alpha ";
        // Right alone raises beta's counter to 5; Wrong lowers it to 3 and counts one miss.
        QTest::newRow("right") << "right" << false << "2:5:1:5" << qint64(0) << " gamma ";
        QTest::newRow("right after an edit")
            << "right" << true << "2:3:1:4" << qint64(0) << " gamma ";
        QTest::newRow("wrong") << "wrong" << false << "2:5:1:3" << qint64(1) << " gamma ";
    }
    void storing()
    {
        QFETCH(QString, command);
        QFETCH(bool, edit);
        QFETCH(QString, pending);
        startWith(threeWords());
        w->wordsGet();
        w->bbManual->click();
        // Three Nexts: alpha's meaning, beta's word, beta's meaning, two reveals counted.
        w->bbNext->click();
        w->bbNext->click();
        w->bbNext->click(); // the meaning of the second word shows
        if (edit)
            w->lstDifficulty->setCurrentIndex(3);
        QPushButton *button = command == "next"       ? w->bbNext
                              : command == "previous" ? w->bbPrevious
                              : command == "right"    ? w->bbRight
                                                      : w->bbWrong;
        button->click();
        QStringList rows;
        // Only the first intSavePointer rows of arrSave hold stored values.
        for (qint64 i = 0; i < intSavePointer; ++i) {
            QStringList cells;
            for (qint64 value : arrSave[i])
                cells << QString::number(value);
            rows << cells.join(':');
        }
        QCOMPARE(rows.join(' '), pending);
        QTEST(intSessionErrors, "misses");
        QTEST(card(), "cardAfter");
        // No command here reveals anything, so the count stays at the two reveals.
        QCOMPARE(intSessionTotal, 2);
    }

    void automaticSession()
    {
        startWith(threeWords());
        w->wordsGet();
        w->bbAutomatic->click();
        QCOMPARE(w->pFlashMode, "AUTO");
        // The timer repeats, and each tick is one step: meaning, then next word.
        QVERIFY(w->Timer1->isActive() && !w->Timer1->isSingleShot());
        QCOMPARE(card(), " alpha ");
        QCOMPARE(intSessionTotal, 0);
        // In automatic mode the Automatic button reads Pause and every stepping button is off.
        QCOMPARE(toolbar(), "Mix+ Pause+ Manual- Previous- Wrong- Right- Next-");
        QVERIFY(!w->lstDifficulty->isEnabled() && !w->chkSetDiffWordAuto->isEnabled());
        checkMenuFollowsButtons();

        // Ticks are run by hand, without waiting for the timer.
        w->Timer1_Action();
        QCOMPARE(card(), "alpha=a");
        QCOMPARE(intSessionTotal, 1);
        w->Timer1_Action();
        QCOMPARE(card(), " beta ");

        // Pause on the word side: nothing to edit; a tick does nothing.
        w->bbAutomatic->click();
        QCOMPARE(w->pFlashMode, "PAUSE");
        QVERIFY(!w->Timer1->isActive());
        QCOMPARE(toolbar(), "Mix+ Resume+ Manual- Previous- Wrong- Right- Next-");
        QVERIFY(!w->lstDifficulty->isEnabled() && !w->chkSetDiffWordAuto->isEnabled());
        w->Timer1_Action();
        QCOMPARE(card(), " beta ");

        // Resume steps at once: the meaning shows and is counted.
        w->bbAutomatic->click();
        QCOMPARE(card(), "beta=b");
        QCOMPARE(intSessionTotal, 2);
        QVERIFY(w->Timer1->isActive());
        QCOMPARE(toolbar(), "Mix+ Pause+ Manual- Previous- Wrong- Right- Next-");

        // Pause on the meaning side, change the difficulty, resume: one row.
        w->bbAutomatic->click();
        QVERIFY(w->lstDifficulty->isEnabled() && w->chkSetDiffWordAuto->isEnabled());
        // Index 2 gives difficulty 2; resuming from the meaning side stores beta's row {2, 2, 1,
        // 4} and steps straight to gamma's word, which is not counted.
        w->lstDifficulty->setCurrentIndex(2);
        w->bbAutomatic->click();
        QCOMPARE(intSavePointer, 1);
        QCOMPARE(arrSave[0], (QList<qint64>{2, 2, 1, 4}));
        QCOMPARE(card(), " gamma ");
        QCOMPARE(intSessionTotal, 2);

        w->Timer1_Action();
        w->Timer1_Action();
        // Two ticks: gamma's meaning (count 3), then the wrap to alpha with kLastWord.
        QCOMPARE(scripted->shown, QStringList{kLastWord});
        QCOMPARE(card(), " alpha ");
        QCOMPARE(intRandomCounter, 0);
        QCOMPARE(intSessionTotal, 3);
        QVERIFY(w->Timer1->isActive());
        checkMenuFollowsButtons();

        // A Get ends the drill and offers both modes again.
        scripted->answers << platform::Answer::Action;
        w->bbGet->click();
        QVERIFY(!w->Timer1->isActive());
        QCOMPARE(w->pFlashMode, "MANUAL");
        QCOMPARE(toolbar(), "Mix+ Auto+ Manual+ Previous- Wrong- Right- Next-");
        // Only beta's edited row was saved, at difficulty 2 and counter 4; the automatic drill
        // graded nothing else.
        QCOMPARE(savedWords(), (QStringList{"1:5:4", "2:2:4", "3:5:4"}));
    }

    // A tick that Qt delivers inside a message box opened by a step (or by
    // a late play error) does nothing; the step goes on when the box closes.
    void tickInsideAMessageDoesNothing_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("cardAfter");
        // Each source opens a message box during a step; the card after it closes is listed.
        QTest::newRow("wrap notice") << "wrap" << " alpha ";
        QTest::newRow("missing recording") << "recording" << " beta ";
        QTest::newRow("word that cannot be read") << "unreadable" << "  ";
        QTest::newRow("improper type") << "type" << " beta ";
        QTest::newRow("late play error") << "late" << " alpha ";
    }
    void tickInsideAMessageDoesNothing()
    {
        QFETCH(QString, source);
        QList<fixture::Word> words = threeWords();
        // Gives alpha a type the program does not accept.
        if (source == "type")
            words[0].type = "X";
        // With one word the step after its meaning wraps with kLastWord and ends on alpha again.
        startWith(source == "wrap" ? words.first(1) : words);
        if (source == "unreadable")
            QVERIFY(QSqlQuery(db).exec("DELETE FROM flash WHERE dbSequence = 2"));
        w->wordsGet();
        if (source == "unreadable")
            arrRandom = {1, 2}; // the second word went after it was selected
        const QString folder = QFileInfo(path).absolutePath() + "/audio/chpt01/words";
        if (source == "late") {
            // An empty alpha.mp3 lets the first word play once, so the scripted player can report
            // an error for it later.
            QVERIFY(files::write(folder + "/alpha.mp3", {}));
        }
        // Used before the step that is to look for a recording: from the start for the late error,
        // and after the first word for the missing recording.
        const auto soundOn = [this] {
            intSayWord = 1;
            intSayIgnore = 0;
            w->chkSay->setChecked(false);
        };
        if (source == "late")
            soundOn();

        // A snapshot of what a tick could change, taken before and after the tick run inside the
        // message.
        const auto state = [this] {
            return QStringList{pWhatIsShowing, QString::number(intRandomCounter),
                               QString::number(intSessionTotal), QString::number(intSavePointer),
                               QString::number(scripted->shown.size()), w->lblWord->text()};
        };
        QStringList before, after;
        // Only the first message runs the tick; later messages, including any the tick raises,
        // leave before and after as they are.
        scripted->onMessage = [&](const QString &) {
            if (!before.isEmpty())
                return;
            before = state();
            w->Timer1_Action();
            after = state();
        };
        w->bbAutomatic->click(); // first word
        if (source == "late") {
            QCOMPARE(scripted->played.size(), 1);
            scripted->reportLateError("the player failed");
        } else {
            if (source == "recording")
                soundOn(); // the next word's recording is missing
            w->Timer1_Action(); // its meaning
            w->Timer1_Action(); // the next word
        }
        QVERIFY(!before.isEmpty());
        // The tick inside the box changed nothing, not even the message count.
        QCOMPARE(after, before);
        // For the unreadable word the label holds two spaces, which is compared as it is instead
        // of through card().
        QTEST(w->lblWord->text() == "  " ? "  " : card(), "cardAfter");
        QCOMPARE(intSavePointer, 0);
        // Ticks store no grade, and the timer runs on after the box closes.
        QVERIFY(w->Timer1->isActive());
    }

    // With no word selected (the session window's reload of missed words
    // when none were missed) no step runs, though the buttons are enabled:
    // Mix, Automatic and Manual say why.
    void emptySelectionRunsNoStep_data()
    {
        QTest::addColumn<QString>("command");
        for (const char *command : {"mix", "manual", "automatic", "next", "previous", "right",
                                    "wrong", "timer", "load"})
            QTest::newRow(command) << command;
    }
    void emptySelectionRunsNoStep()
    {
        QFETCH(QString, command);
        startWith(threeWords());
        w->wordsGet();
        w->bbManual->click();
        w->bbNext->click();
        // The reload with nothing missed.
        intNumberOfWords = -1;
        w->resetAll();
        for (QPushButton *b : {w->bbSession, w->bbGet, w->bbMix, w->bbAutomatic, w->bbManual})
            b->setEnabled(true);
        // With AUTO set a tick would step if any word were selected.
        if (command == "timer")
            w->pFlashMode = "AUTO";
        const bool refuses = command == "mix" || command == "manual" || command == "automatic";
        // On the meaning side a step would move on and could store; with nothing selected it must
        // do neither.
        if (!refuses)
            pWhatIsShowing = "MEANING";
        const QString toolbarBefore = toolbar();
        const qsizetype largeBefore = large.size();
        // Cleared so the check after the command shows no word was loaded.
        w->bolWordLoaded = false;

        if (command == "mix")
            w->bbMix->click();
        else if (command == "manual")
            w->bbManual->click();
        else if (command == "automatic")
            w->bbAutomatic->click();
        else if (command == "next")
            w->wordsNext();
        else if (command == "previous")
            w->wordsPrevious();
        else if (command == "right")
            w->wordsNextRight();
        else if (command == "wrong")
            w->wordsNextWrong();
        else if (command == "timer")
            w->Timer1_Action();
        else
            w->loadWord();

        QCOMPARE(w->lblWord->text(), QString());
        QVERIFY(!w->bolWordLoaded);
        QCOMPARE(intRandomCounter, 0);
        // The count stays at 1, from the reveal before the reload.
        QCOMPARE(intSessionTotal, 1);
        QCOMPARE(intSavePointer, 0);
        QCOMPARE(intSessionErrors, 0);
        // Only Mix, Manual and Automatic tell why they do nothing; the stepping commands and the
        // tick return silently.
        QCOMPARE(scripted->shown,
                 refuses ? QStringList{navigation::emptySelectionNotice()} : QStringList());
        QCOMPARE(large.size(), largeBefore);
        QCOMPARE(toolbar(), toolbarBefore);
        QVERIFY(!w->Timer1->isActive());
    }
};

LEXORUNDA_TEST_MAIN(TestDrill)
#include "tst_drill.moc"

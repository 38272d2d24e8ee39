// The card on the main window: the word side, the meaning side, the display
// settings, pronunciation, grading through the controls, saving, and the
// Save changes and Ignore changes menu items.
#include "app/globals.h"
#include "app/menu.h"
#include "app/menunames.h"
#include "app/textutil.h"
#include "drill/grading.h"
#include "drill/wndLexorunda.h"
#include "platform/menudispatch.h"
#include "platform/wraplabel.h"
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

// Registers fixture::Word with Qt's meta-type system, so meaningSide_data can hold whole words in
// a column and meaningSide can fetch them with QFETCH.
Q_DECLARE_METATYPE(fixture::Word)

namespace {

// wordNotLoaded compares this exact text when its session names sequences 1 and 99 but stores only
// one word, so the lookup for 99 finds no row.
const QString kNotFound = QStringLiteral("Unable to look up the word in the database.\r\r"
                                         "(The word 99 is no longer in the database.)");

// Reads the WindowText role of the label's palette; screenValues uses it to check that the colour
// named in pColorOfForeign reached the word label.
QColor textColour(const QLabel *label) { return label->palette().color(QPalette::WindowText); }

} // namespace

// Each test gets a fresh Scripted double and database path in init, and cleanup ends the session
// before the double is released.
class TestCardWindow : public QObject {
    Q_OBJECT
    std::unique_ptr<platform::Scripted> scripted;
    // The database file sits in the double's root folder, so each test starts with its own file.
    QString path;
    // Set by session::startWith; the session owns the window and session::end in cleanup closes
    // it.
    wndLexorunda *w = nullptr;

    // Starts a session over these words.
    void startWith(const QList<fixture::Word> &words, const QList<qint64> &sequences = {})
    {
        // The double parentheses make the assignment itself the checked value, so a null window
        // fails the test; QVERIFY returns only from this helper.
        QVERIFY((w = session::startWith(path, words, sequences)));
    }

    // Shows both sides of the word at this index.
    void showCard(qint64 index)
    {
        // showWord picks the card at this position of the selection, so setting the counter first
        // chooses which word both sides show.
        intRandomCounter = index;
        w->showWord();
        w->showMeaning();
    }

private slots:
    void init()
    {
        // A new double per test keeps the shown messages, played files and queued answers of one
        // test out of the next.
        scripted = std::make_unique<platform::Scripted>();
        // Every character is as wide as the font's point size.
        scripted->widthOf = [](const QFont &font, const QString &text) {
            // Uses pixelSize, so the sizes in fitting are pixel counts: 21 letters at 72 pixels
            // measure 1512.
            return qreal(font.pixelSize()) * text.size();
        };
        path = scripted->root.filePath(QStringLiteral("words.sqlite"));
    }

    void cleanup()
    {
        // The session ends while the double still exists; the double is released only after it.
        session::end();
        scripted.reset();
    }

    void wordSide_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("word");
        // The mode is matched case-sensitively against "manual" in wordSide, so "AUTO" stands for
        // any other mode; its empty word makes the word label two spaces.
        QTest::newRow("manual") << "manual" << "logos";
        QTest::newRow("automatic") << "AUTO" << "";
    }

    // The word side shows the word alone, in every mode; in manual mode it
    // also offers Next on both grading buttons.
    void wordSide()
    {
        QFETCH(QString, mode);
        QFETCH(QString, word);
        // The first word has parts and a difficulty so that showing it fills the labels, which
        // lets the test prove that showing the second word clears them.
        startWith({{.chapter = "3", .principalParts = "pp", .difficulty = "2"},
                   {.word = word, .difficulty = "4", .setDiffWordAuto = "1"}});
        // Each control is set to the opposite of what the word side should leave, so only showWord
        // can put it right: in manual mode Right becomes Next and both difficulty controls turn
        // off.
        w->pFlashMode = mode;
        w->bbRight->setText("Right");
        w->lstDifficulty->setEnabled(true);
        w->chkSetDiffWordAuto->setEnabled(true);
        showCard(0);
        QVERIFY(!w->lblParts->text().isEmpty());

        intRandomCounter = 1;
        w->showWord();
        QCOMPARE(w->lblWord->text(), " " + word + " ");
        for (QLabel *label : {w->lblParts, w->lblMeaning, w->lblType, w->lblChapter, w->lblFrequency})
            QVERIFY2(label->text().isEmpty(), qPrintable(label->objectName()));
        // The word side resets the list to row 0 and unticks the box although the word holds
        // difficulty 4 and flag 1; those loaded values go to intStartingDifficulty and
        // intStartingSetDifficulty instead.
        QCOMPARE(w->lstDifficulty->currentIndex(), 0);
        QVERIFY(!w->chkSetDiffWordAuto->isChecked());
        QCOMPARE(pWhatIsShowing, QStringLiteral("WORD"));
        QCOMPARE(arrWord.value(0), QStringLiteral("2"));
        QCOMPARE(intStartingDifficulty, 4);
        QCOMPARE(intStartingSetDifficulty, 1);
        const bool manual = mode == "manual";
        QCOMPARE(w->bbRight->text(), manual ? QStringLiteral("Next") : QStringLiteral("Right"));
        QCOMPARE(w->lstDifficulty->isEnabled(), !manual);
        QCOMPARE(w->chkSetDiffWordAuto->isEnabled(), !manual);
    }

    void meaningSide_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<fixture::Word>("word");
        QTest::addColumn<QStringList>("labels"); // chapter, frequency, type, parts, meaning
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<bool>("improper");

        // Chapter "07" shows as "7", an empty frequency as "0", type "n" as "Noun", "<br />" as a
        // line break, difficulty 3 selects row 3, and flag "1" ticks the box.
        QTest::newRow("lines")
            << "MANUAL"
            << fixture::Word{.chapter = "07", .type = "n", .frequency = QString(), .meaning = "x<br />y",
                             .principalParts = "eipon", .difficulty = "3", .setDiffWordAuto = "1"}
            << QStringList{"7", "0", "Noun", "eipon", "x\ny"} << 3 << true << false;
        // Type "X" raises the improper-type message and leaves the type label empty; an empty
        // difficulty selects row 0 and flag "2" leaves the box unticked.
        QTest::newRow("improper type")
            << "MANUAL"
            << fixture::Word{.chapter = "12", .type = "X", .frequency = "150", .meaning = "plain",
                             .difficulty = "", .setDiffWordAuto = "2"}
            << QStringList{"12", "150", "", "", "plain"} << 0 << false << true;
        // The chapter "1" and frequency "10" in the labels are the fixture's own values; "\r"
        // becomes a line break, difficulty 7 selects row 0, and an empty type is also improper.
        QTest::newRow("empty type, difficulty 7")
            << "PAUSE"
            << fixture::Word{.type = "", .meaning = "a\rb", .difficulty = "7", .setDiffWordAuto = "0"}
            << QStringList{"1", "10", "", "", "a\nb"} << 0 << false << true;
    }

    void meaningSide()
    {
        QFETCH(QString, mode);
        QFETCH(fixture::Word, word);
        QFETCH(QStringList, labels);
        QFETCH(int, row);
        QFETCH(bool, ticked);
        QFETCH(bool, improper);

        startWith({word});
        w->pFlashMode = mode;
        // Set opposite to what the meaning side should leave: in MANUAL it enables Previous and
        // the list and shows Wrong; in PAUSE it does the reverse.
        w->bbPrevious->setEnabled(false);
        w->bbWrong->setText("Next");
        w->lstDifficulty->setEnabled(false);
        w->showWord();
        w->showMeaning();
        QCOMPARE((QStringList{w->lblChapter->text(), w->lblFrequency->text(), w->lblType->text(),
                              w->lblParts->text(), w->lblMeaning->text()}),
                 labels);
        QCOMPARE(w->lstDifficulty->currentIndex(), row);
        QCOMPARE(w->chkSetDiffWordAuto->isChecked(), ticked);
        QCOMPARE(w->bolCurrentSetDiffAuto, ticked);
        // The raw stored values are kept apart from the labels: the type as stored, the difficulty
        // converted by text::toInteger (7 for the third row although the list shows row 0), and
        // the meaning with its markup.
        QCOMPARE(w->strType, word.type);
        QCOMPARE(w->intCurrentDifficulty, text::toInteger(word.difficulty));
        QCOMPARE(pMeaning, word.meaning);
        QCOMPARE(scripted->shown, improper ? QStringList{"Improper type assignment. Must be N, V, A, "
                                                         "P, O S, G, or U."}
                                           : QStringList{});
        QCOMPARE(pWhatIsShowing, QStringLiteral("MEANING"));
        const bool manual = mode == "MANUAL";
        QCOMPARE(w->bbWrong->text(), manual ? QStringLiteral("Wrong") : QStringLiteral("Next"));
        QCOMPARE(w->bbPrevious->isEnabled(), manual);
        QCOMPARE(w->lstDifficulty->isEnabled(), manual);
    }

    // Each label gets the first size at which its text fits; a meaning of
    // several lines keeps the label's size.
    void fitting()
    {
        // The word has 21 letters, the principal parts 34 characters and the meaning 4.
        startWith({{.word = "abcdefghijklmnopqrstu", .meaning = "word", .principalParts = "0123456789012345678901234567890123"}});
        const int width = w->lblWord->width();
        QCOMPARE(width, 1040);
        w->showWord();
        QCOMPARE(w->lblWord->font().pixelSize(), 48); // 21 × 72 = 1512; 21 × 48 = 1008
        // The fit counts only the 21 letters, not the two padding spaces: 23 × 48 = 1104 would be
        // wider than 1040.
        QCOMPARE(w->lblWord->text(), " abcdefghijklmnopqrstu ");
        w->showMeaning();
        QCOMPARE(w->lblParts->font().pixelSize(), 24); // 34 × 36 too wide, 34 × 24 fits
        // The 4-letter meaning fits at 36: 4 × 36 = 144.
        QCOMPARE(w->lblMeaning->font().pixelSize(), 36);

        intSizeOfMeaning = 270; // 4 × 270 too wide, 4 × 258 fits
        w->showMeaning();
        QCOMPARE(w->lblMeaning->font().pixelSize(), 258);
        // Changed straight in the database so that the next showWord reloads it, giving a meaning
        // of two lines.
        QSqlQuery(db).exec("UPDATE flash SET dbMeaning = 'a<br />b'");
        w->showWord();
        w->showMeaning();
        QCOMPARE(w->lblMeaning->font().pixelSize(), 258);
    }

    // A meaning or principal parts of one run of letters without a place to
    // break shows whole, broken into lines across the label; an ordinary
    // text is left to the label as before.
    void longRunWraps_data()
    {
        QTest::addColumn<bool>("meaning");
        QTest::newRow("meaning") << true;
        QTest::newRow("principal parts") << false;
    }
    void longRunWraps()
    {
        QFETCH(bool, meaning);
        // One run of 100,000 letters with no place to break; the other field gets ordinary text
        // for comparison.
        const QString run(100000, QLatin1Char('x'));
        startWith({{.meaning = meaning ? run : "word", .principalParts = meaning ? "parts" : run}});
        intSizeOfMeaning = 54; // fitted to its third size, 18
        w->showWord();
        w->showMeaning();
        // qobject_cast yields null unless the label is a WrapLabel, which the check below catches
        // before either pointer is used.
        auto *label = qobject_cast<platform::WrapLabel *>(meaning ? w->lblMeaning : w->lblParts);
        auto *other = qobject_cast<platform::WrapLabel *>(meaning ? w->lblParts : w->lblMeaning);
        QVERIFY(label && other);
        QCOMPARE(label->text(), run);
        QVERIFY(label->breaksLongRuns());
        QVERIFY(!other->breaksLongRuns());

        // Ink on several lines, each reaching near both edges of the label.
        const QImage image = label->grab().toImage();
        int lines = 0;
        bool inLine = false;
        // A row counts as ink when any pixel's grey value is under 128; a new line is counted at
        // each change from an inkless row to an ink row, and only that first row is checked
        // against the edges, e.g. for an image 1000 wide the ink must start before 100 and end
        // after 900.
        for (int y = 0; y < image.height(); ++y) {
            int left = image.width(), right = -1;
            for (int x = 0; x < image.width(); ++x)
                if (qGray(image.pixel(x, y)) < 128) {
                    left = std::min(left, x);
                    right = x;
                }
            const bool ink = right >= 0;
            if (ink && !inLine) {
                ++lines;
                QVERIFY2(left < image.width() / 10 && right > image.width() * 9 / 10,
                         qPrintable(QStringLiteral("line %1: %2 to %3").arg(lines).arg(left).arg(right)));
            }
            inLine = ink;
        }
        QVERIFY2(lines >= 3, qPrintable(QString::number(lines)));
    }

    void screenValues_data()
    {
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QString>("colour");
        QTest::addColumn<qint64>("sayWord");
        QTest::addColumn<qint64>("sayMeaning");
        QTest::addColumn<int>("period");
        QTest::addColumn<int>("pointSize");
        QTest::addColumn<QColor>("textColour");
        QTest::addColumn<bool>("muteShown");

        // 3 seconds give a 3000 ms period, size 60 gives 60 pixels, "RED" is read whatever its
        // case, and saying the word shows the Mute box unticked.
        QTest::newRow("plain") << 3LL << 60LL << "RED" << 1LL << 0LL << 3000 << 60 << QColor(255, 0, 0) << true;
        QTest::newRow("meaning said") << 1LL << 1000LL << "Blue" << 0LL << 1LL << 1000 << 1000 << QColor(0, 0, 255) << true;
        // Zero seconds still give 1000 ms, size 0 gives 1 pixel, an empty colour gives black, and
        // with nothing said the Mute box is hidden and stays ticked.
        QTest::newRow("limits") << 0LL << 0LL << "" << 0LL << 0LL << 1000 << 1 << QColor(0, 0, 0) << false;
        // 10^12 seconds are held to 86,400,000 ms and size 5000 to 1000; the unknown colour "pink"
        // gives black, and say values of 2 count as off, like 0.
        QTest::newRow("huge") << 1'000'000'000'000LL << 5000LL << "pink" << 2LL << 2LL << 86'400'000 << 1000 << QColor(0, 0, 0) << false;
    }

    void screenValues()
    {
        QFETCH(qint64, seconds);
        QFETCH(qint64, size);
        QFETCH(QString, colour);
        QFETCH(qint64, sayWord);
        QFETCH(qint64, sayMeaning);
        QFETCH(int, period);
        QFETCH(int, pointSize);
        QFETCH(QColor, textColour);
        QFETCH(bool, muteShown);

        startWith({fixture::Word{}});
        // Ticked first so the test can see setScreenValues untick it whenever a side is said.
        w->chkSay->setChecked(true);
        intSeconds = seconds;
        intSizeOfForeign = intSizeOfMeaning = intSizeOfParts = size;
        pFontOfForeign = "Courier";
        pFontOfMeaning = "Arial";
        pColorOfForeign = colour;
        intSayWord = sayWord;
        intSayMeaning = sayMeaning;
        w->setScreenValues();
        QCOMPARE(w->Timer1->interval(), period);
        // setScreenValues sets the period but leaves the timer stopped.
        QVERIFY(!w->Timer1->isActive());
        for (QLabel *label : {w->lblWord, w->lblParts, w->lblMeaning})
            QCOMPARE(label->font().pixelSize(), pointSize);
        QCOMPARE(w->lblWord->font().family(), QStringLiteral("Courier"));
        QCOMPARE(w->lblParts->font().family(), QStringLiteral("Courier"));
        QCOMPARE(w->lblMeaning->font().family(), QStringLiteral("Arial"));
        // The :: is needed because the fetched variable textColour hides the free function of the
        // same name.
        QCOMPARE(::textColour(w->lblWord), textColour);
        // isVisibleTo is used because the window itself is never shown in this test.
        QCOMPARE(w->chkSay->isVisibleTo(w), muteShown);
        QCOMPARE(w->chkSay->isChecked(), !muteShown);
    }

    // Recordings are asked for only while the Mute box is unticked.
    void pronunciation_data()
    {
        QTest::addColumn<bool>("muted");
        QTest::newRow("not muted") << false;
        QTest::newRow("muted") << true;
    }

    void pronunciation()
    {
        QFETCH(bool, muted);
        startWith({{.chapter = "4", .sayWordFile = "w7"}});
        // Chapter "4" becomes the folder chpt04; the word recording is the sayWordFile name plus
        // ".mp3" and the meaning recording adds "-d".
        const QString words = pDataPath + "audio/chpt04/words/";
        for (const QString name : {"w7.mp3", "w7-d.mp3"})
            QVERIFY(files::write(words + name, {}));
        intSayWord = intSayMeaning = 1;
        // setScreenValues unticks Mute when saying is on, so the muted row ticks it only
        // afterwards.
        w->setScreenValues();
        w->chkSay->setChecked(muted);
        w->showWord();
        w->showMeaning();
        const QStringList both = {words + "w7.mp3", words + "w7-d.mp3"};
        // The word's recording is played first, then the meaning's; the empty files are enough to
        // be found, so no message appears.
        QCOMPARE(scripted->played, muted ? QStringList() : both);
        QVERIFY(scripted->shown.isEmpty());
    }

    // A word that cannot be read leaves a blank card that is not graded.
    void wordNotLoaded_data()
    {
        QTest::addColumn<bool>("tableGone");
        QTest::newRow("row gone") << false;
        QTest::newRow("query fails") << true;
    }

    void wordNotLoaded()
    {
        QFETCH(bool, tableGone);
        startWith({{.word = "logos", .counter = "6", .difficulty = "3"}}, {1, 99});
        intSayWord = intSayMeaning = 1;
        w->setScreenValues(); // unticks Mute; no recording folder exists
        showCard(0);
        // Messages from the first card, such as one about the missing recording folder, are
        // dropped so that only the failed lookup is counted.
        scripted->shown.clear();
        if (tableGone)
            QVERIFY(QSqlQuery(db).exec("ALTER TABLE flash RENAME TO words"));
        showCard(1);
        QCOMPARE(scripted->shown.size(), 1);
        if (tableGone)
            QVERIFY(scripted->shown[0].startsWith("Unable to look up the word in the database.\r\r(no such table"));
        else
            QCOMPARE(scripted->shown[0], kNotFound);
        QCOMPARE(w->lblWord->text(), QStringLiteral("  "));
        QCOMPARE(w->lblMeaning->text(), QString());
        QCOMPARE(w->lstDifficulty->currentIndex(), 0);
        QVERIFY(!w->bolWordLoaded);

        // Once the load has failed, a changed difficulty is not reported as a change, and storing
        // and recording a miss do nothing: no save slot is used, nothing is dirty and no error is
        // counted.
        w->lstDifficulty->setCurrentIndex(2);
        QVERIFY(!w->checkForChanges());
        w->storeChanges("wrong");
        w->recordMiss();
        QCOMPARE(intSavePointer, 0);
        QVERIFY(!bolDirty);
        QCOMPARE(intSessionErrors, 0);
    }

    // Grading through the controls, then saving: the database holds what
    // each answer and edit made of the loaded values.
    void gradeAndSave()
    {
        startWith({{.word = "a", .counter = "6", .difficulty = "3", .setDiffWordAuto = "0"},
                   {.word = "b", .counter = "2", .difficulty = "5", .setDiffWordAuto = "1"},
                   {.word = "c", .counter = "5", .difficulty = "7", .setDiffWordAuto = "1"},
                   {.word = "d", .counter = "4", .difficulty = "2", .setDiffWordAuto = "1"}});
        showCard(0);
        QVERIFY(!w->checkForChanges());
        // Ticking the box alone counts as a change to the loaded card.
        w->chkSetDiffWordAuto->setChecked(true);
        QVERIFY(w->checkForChanges());
        w->storeChanges("right"); // counter 7: easier, back to 4

        showCard(1);
        w->storeChanges("wrong"); // counter 1 at the hardest: 7
        w->recordMiss();

        showCard(2); // difficulty 7 shows the blank row
        // Difficulty 7 has no row in the list, and a change is already reported before any edit.
        QVERIFY(w->checkForChanges());
        // An empty answer still stores the card: it counts toward the four stored below.
        w->storeChanges(QString());

        showCard(3);
        w->lstDifficulty->setCurrentIndex(5);
        w->storeChanges("right"); // by hand: counter 4, no rule
        QCOMPARE(w->intCurrentDifficulty, 5);
        QVERIFY(bolChangedDiffManually);

        // One store per card shown; only card b was recorded as a miss.
        QCOMPARE(intSavePointer, 4);
        QCOMPARE(intSessionErrors, 1);
        QCOMPARE(arrErrors[0], (QStringList{"2", "b", "word"}));
        QCOMPARE(w->pChangesDatabase, grading::databaseFile(db));

        // Queued so that the save question gets the Action reply and the changes are written.
        scripted->answers << platform::Answer::Action;
        QVERIFY(w->fileSaveChanges());
        // One row per card in sequence order, as difficulty, flag and counter, showing what each
        // store above left to be written.
        QCOMPARE(fixture::select(db, "SELECT dbDifficulty, dbSetDiffWordAuto, dbCounter FROM flash "
                                     "ORDER BY dbSequence"),
                 (QList<QVariantList>{{2, 1, 4}, {5, 1, 7}, {1, 1, 4}, {5, 1, 4}}));
        // A completed save clears the pending flag and the session's error count.
        QVERIFY(!bolDirty);
        QCOMPARE(intSessionErrors, 0);
    }

    // Save changes and Ignore changes are offered exactly while changes are
    // pending; Ignore asks even when nothing is.
    void menuItems()
    {
        startWith({fixture::Word{}});
        platform::MenuDispatch &menus = platform::MenuDispatch::instance();
        QAction *save = Menu::instance().item(n::mSavechanges);
        QAction *ignore = Menu::instance().item(n::mIgnorechanges);
        // refresh brings the enabled state of the items up to date with the drill; before any
        // grading neither item is offered.
        menus.refresh();
        QVERIFY(!save->isEnabled());
        QVERIFY(!ignore->isEnabled());
        // Choosing a disabled item returns false and asks no question.
        QVERIFY(!menus.choose(n::mSavechanges));
        QCOMPARE(scripted->questionsAsked, 0);

        showCard(0);
        w->storeChanges("right");
        menus.refresh();
        QVERIFY(save->isEnabled());
        QVERIFY(ignore->isEnabled());
        // No answer is queued, so the save question gets the double's default reply, and the
        // pending changes are dropped without being written.
        QVERIFY(menus.choose(n::mSavechanges)); // "No thanks"
        QCOMPARE(scripted->shown, QStringList{grading::kSaveQuestion});
        QVERIFY(!bolDirty);

        w->storeChanges("right");
        // Action confirms the ignore question, clearing the pending flag so that a refresh
        // disables Save changes again.
        scripted->answers << platform::Answer::Action;
        QVERIFY(menus.choose(n::mIgnorechanges));
        QCOMPARE(scripted->shown.last(), grading::kIgnoreQuestion);
        QVERIFY(!bolDirty);
        menus.refresh();
        QVERIFY(!save->isEnabled());

        w->fileIgnoreChanges();
        // Three questions in all: the save question, the first ignore question, and this one asked
        // with nothing pending.
        QCOMPARE(scripted->questionsAsked, 3);
    }
};

LEXORUNDA_TEST_MAIN(TestCardWindow)
#include "tst_cardwindow.moc"

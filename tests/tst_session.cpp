// The session information window and the two print commands as a user runs
// them: the figures, the missed words, Reset, the reload of the missed words
// (with the save question), File > Session information and File > Print.
#include "app/menunames.h"
#include "app/globals.h"
#include "drill/grading.h"
#include "drill/wndLexorunda.h"
#include "platform/doubles/printing.h"
#include "platform/doubles/scripted.h"
#include "platform/layout.h"
#include "platform/menudispatch.h"
#include "reports/printcommands.h"
#include "reports/wndSession.h"
#include "support/fixture.h"
#include "support/session.h"
#include "support/testmain.h"

#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QSqlQuery>
#include <QStyledItemDelegate>
#include <QTemporaryDir>
#include <QTreeWidget>

using session::flushDeletes;

using namespace globals;
using platform::Answer;

namespace {

// Five words, each with counter 4. The reload results show their sequences follow list order, so
// alpha is 1 and gamma is 3. alpha's meaning holds an HTML tag, to check that the list shows it as
// plain text.
QList<fixture::Word> fiveWords()
{
    return {{.word = "alpha", .meaning = "first<br />letter", .counter = "4"},
            {.word = "beta", .meaning = "second", .counter = "4"},
            {.word = "gamma", .meaning = "third", .counter = "4"},
            {.word = "delta", .meaning = "fourth", .counter = "4"},
            {.word = "epsilon", .meaning = "fifth", .counter = "4"}};
}

// Flattens the error list into one "word|meaning" string per top-level row, taken from columns 0
// and 1, so the whole list can be compared at once.
QStringList rowsOf(const QTreeWidget *list)
{
    QStringList rows;
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        rows << list->topLevelItem(i)->text(0) + "|" + list->topLevelItem(i)->text(1);
    return rows;
}


} // namespace

// init opens a session on a five-word database before each test function and data row. Each test
// then drives the main window w and the session window directly.
class TestSession : public QObject {
    Q_OBJECT
    std::unique_ptr<platform::Scripted> scripted;
    std::unique_ptr<platform::ScriptedPrinting> printing;
    // The temporary folder lives as long as the test object, so every test reuses the same
    // session.sqlite path.
    QTemporaryDir dir;
    QString path;
    // The main window returned by session::startWith, replaced by each init.
    wndLexorunda *w = nullptr;

    // Answers the word at this index wrong through the main window's card.
    void miss(qint64 index)
    {
        // The card works on the selection entry at intRandomCounter, so setting it first picks
        // which word is missed.
        intRandomCounter = index;
        // Shows the word, then the meaning, then stores and records a wrong answer, in the order a
        // user meets the card.
        w->showWord();
        w->showMeaning();
        w->storeChanges(QStringLiteral("wrong"));
        w->recordMiss();
    }

    QString toolbar() const
    {
        QString on;
        // One digit per button, in this fixed order: Session, Get, Mix, Automatic, Manual. "11111"
        // means all five are enabled.
        for (const QPushButton *b : {w->bbSession, w->bbGet, w->bbMix, w->bbAutomatic, w->bbManual})
            on += b->isEnabled() ? '1' : '0';
        return on;
    }

    QStringList counters()
    {
        // Reads the database file itself, so the values show what a save actually wrote.
        return fixture::rowsAsText(path, "SELECT dbCounter FROM flash ORDER BY dbSequence");
    }

private slots:
    void init()
    {
        scripted = std::make_unique<platform::Scripted>();
        printing = std::make_unique<platform::ScriptedPrinting>();
        // Clears the main-window link, so a geometry hook set by an earlier test, as in
        // sizeAndPlace, does not carry over.
        platform::mainWindowLink() = {};
        path = dir.filePath("session.sqlite");
        w = session::startWith(path, fiveWords());
        // QVERIFY returns from init when the window is null, so stop is never called with a null
        // pointer.
        QVERIFY(w);
        session::stop(w);
    }
    void cleanup()
    {
        // Deleting a null pointer does nothing, so this line is harmless when no session window
        // was opened.
        delete wndSession::existing();
        flushDeletes();
        platform::mainWindowLink() = {};
        session::end();
        // Releases the doubles last, after the session has ended and pending deletions have run.
        printing.reset();
        scripted.reset();
    }

    void figuresAndMissedWords()
    {
        // Misses at selection indices 2, 0 and 2 are gamma, alpha and gamma. The total of 7 is set
        // directly rather than counted.
        miss(2);
        miss(0);
        miss(2);
        intSessionTotal = 7;
        w->timSessionStart = QDateTime(QDate(2026, 1, 2), QTime(23, 50, 5));
        // The start time and the double's fixed current time let the date line be computed
        // exactly.
        scripted->fixedNow = QDateTime(QDate(2026, 1, 3), QTime(0, 10, 30));
        wndSession *s = wndSession::instance();
        QCOMPARE(s->windowTitle(), "Session Information");
        // lblTotal shows the selected words (5), lblTotalFlashed the session total (7), and
        // lblTotalErrors the misses (3).
        QCOMPARE(s->lblTotal->text(), "5");
        QCOMPARE(s->lblTotalFlashed->text(), "7");
        QCOMPARE(s->lblTotalErrors->text(), "3");
        // In answer order, a word missed twice on two rows, the tag as text.
        QCOMPARE(rowsOf(s->lstErrors),
                 (QStringList{"gamma|third", "alpha|first<br />letter", "gamma|third"}));
        // The first row is current as soon as the window opens.
        QCOMPARE(s->lstErrors->currentItem(), s->lstErrors->topLevelItem(0));
        // The list uses the foreign-language font at 14 pixels.
        QCOMPARE(s->lstErrors->font().family(), QFont(pFontOfForeign).family());
        QCOMPARE(s->lstErrors->font().pixelSize(), 14);
        QVERIFY(s->btnReset->isEnabled() && s->btnPrint->isEnabled());
        // Times of day only: a session over midnight ends before it began.
        const QLocale locale = QLocale::system();
        QCOMPARE(s->lblDate->text(), "You have worked from "
                                         + reports::timeOfDay(QTime(23, 50, 5), locale) + " to "
                                         + reports::timeOfDay(QTime(0, 10, 30), locale) + ".");
        QVERIFY(s->btnClose->isDefault());
    }

    // The long time format less its zone name: the seconds stay, and the date
    // line of two such times fits its label on one line.
    void timeOfDay_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("expected");
        // Each row gives a locale and how timeOfDay should render 22:59:07 in it.
        QTest::newRow("C") << "C" << "22:59:07";
        QTest::newRow("en_US") << "en_US" << "10:59:07 PM";
        QTest::newRow("de_DE") << "de_DE" << "22:59:07";
        QTest::newRow("zone first") << "zh_CN" << "22:59:07";
        QTest::newRow("zone in brackets") << "es_ES" << "22:59:07";
        QTest::newRow("quoted text kept") << "bg_BG" << "22:59:07 ч.";
    }
    void timeOfDay()
    {
        QFETCH(QString, locale);
        QFETCH(QString, expected);
        const QLocale l(locale);
        QCOMPARE(reports::timeOfDay(QTime(22, 59, 7), l), expected);
        wndSession *s = wndSession::instance();
        const QString line = "You have worked from " + reports::timeOfDay(QTime(22, 59, 7), l)
                             + " to " + reports::timeOfDay(QTime(23, 1, 10), l) + ".";
        // Besides the text itself, the whole sentence built from two such times must fit the
        // label's width in the label's own font.
        QVERIFY2(s->lblDate->fontMetrics().horizontalAdvance(line) <= s->lblDate->width(),
                 qPrintable(line));
    }

    // A missed word whose word and meaning are one long run each is listed
    // whole, and its row shows just what the style shows for the whole text
    // (its beginning, cut short at the column's end).
    void longRunListedWhole()
    {
        // A word of 20000 characters with no break, and a meaning with a CR and a second line, are
        // both far wider than the column.
        const QString word(20000, QLatin1Char('w'));
        const QString meaning = QString(20000, QLatin1Char('m')) + "\rsecond line";
        QSqlQuery query(db);
        // Rewrites word 1 (alpha) in the session database before the misses, so the list shows the
        // new text.
        QVERIFY(query.prepare("UPDATE flash SET dbWord = ?, dbMeaning = ? WHERE dbSequence = 1"));
        query.addBindValue(word);
        query.addBindValue(meaning);
        QVERIFY(query.exec());
        miss(0);
        miss(1);
        wndSession *s = wndSession::instance();
        QCOMPARE(rowsOf(s->lstErrors), (QStringList{word + "|" + meaning, "beta|second"}));
        s->show();
        // Captures the viewport after show, once it has been laid out, and again under a stock
        // QStyledItemDelegate. Equal images mean the rows are drawn just as the style would draw
        // the full text.
        const QImage shown = s->lstErrors->viewport()->grab().toImage();
        s->lstErrors->setItemDelegate(new QStyledItemDelegate(s->lstErrors));
        QCOMPARE(s->lstErrors->viewport()->grab().toImage(), shown);
    }

    void noMissedWords()
    {
        wndSession *s = wndSession::instance();
        // With no misses there is no row, so there is no current item either.
        QCOMPARE(s->lstErrors->topLevelItemCount(), 0);
        QVERIFY(!s->lstErrors->currentItem());
        QVERIFY(!s->btnReset->isEnabled() && !s->btnPrint->isEnabled());
        QCOMPARE(s->lblTotalErrors->text(), "0");
    }

    void reset_data()
    {
        // true answers the question with the action button, false with cancel.
        QTest::addColumn<bool>("yes");
        QTest::newRow("Yes please") << true;
        QTest::newRow("No thanks") << false;
    }
    void reset()
    {
        QFETCH(bool, yes);
        miss(1);
        miss(3);
        intSessionTotal = 4;
        // Keeps a copy of the pending saves, to show that Reset leaves them alone whichever answer
        // is given.
        const QList<QList<qint64>> pending = arrSave;
        wndSession *s = wndSession::instance();
        const QString date = s->lblDate->text();
        scripted->answers << (yes ? Answer::Action : Answer::Cancel);
        s->btnReset->click();
        QCOMPARE(scripted->shown, QStringList{"Do you want to clear the statistics for this session?"});
        QCOMPARE(scripted->cautions, QList<int>{0});
        QCOMPARE(wndSession::existing(), s); // the window stays open
        // Whatever the answer, Reset leaves alone the word count, the date line, the pending
        // saves, and the save pointer (2, matching the two misses).
        QCOMPARE(s->lblTotal->text(), "5");
        QCOMPARE(s->lblDate->text(), date);
        QCOMPARE(arrSave, pending);
        QCOMPARE(intSavePointer, 2);
        if (yes) {
            QCOMPARE(intSessionTotal, 0);
            QCOMPARE(intSessionErrors, 0);
            // The cleared missed-word store keeps one empty three-string row for each of the 5
            // selected words.
            QCOMPARE(arrErrors, QList<QStringList>(5, QStringList(3)));
            QCOMPARE(s->lblTotalFlashed->text(), "0");
            QCOMPARE(s->lblTotalErrors->text(), "0");
            QCOMPARE(s->lstErrors->topLevelItemCount(), 0);
            QVERIFY(!s->btnReset->isEnabled() && !s->btnPrint->isEnabled());
        } else {
            QCOMPARE(intSessionTotal, 4);
            QCOMPARE(intSessionErrors, 2);
            QCOMPARE(s->lblTotalErrors->text(), "2");
            QCOMPARE(s->lstErrors->topLevelItemCount(), 2);
            QVERIFY(s->btnReset->isEnabled() && s->btnPrint->isEnabled());
        }
    }

    // The reload drills exactly the missed words, in answer order, whatever
    // the answer to the save question.
    void reload_data()
    {
        QTest::addColumn<QString>("pending");
        QTest::newRow("nothing pending") << "none";
        QTest::newRow("saved") << "yes";
        QTest::newRow("discarded") << "no";
    }
    void reload()
    {
        QFETCH(QString, pending);
        miss(2);
        miss(0);
        miss(2);
        intSessionTotal = 3;
        // With no pending changes there is nothing to save, so no question is asked.
        if (pending == "none") {
            intSavePointer = 0;
            bolDirty = false;
        }
        // Action saves the changes and Cancel discards them. The answer is queued even when no
        // question will come.
        scripted->answers << (pending == "yes" ? Answer::Action : Answer::Cancel);
        bool windowOpenAtQuestion = false;
        // Records whether the session window still exists when the question appears, which shows
        // that it closes only afterward.
        scripted->onMessage = [&](const QString &) { windowOpenAtQuestion = wndSession::existing(); };
        wndSession *s = wndSession::instance();
        s->bReload->click();

        QCOMPARE(scripted->shown, pending == "none" ? QStringList() : QStringList{grading::kSaveQuestion});
        if (pending != "none")
            QVERIFY(windowOpenAtQuestion);
        QVERIFY(!wndSession::existing());
        // The new selection holds the missed words' sequences in answer order, with gamma twice.
        // intNumberOfWords is the last index (2), not the count.
        QCOMPARE(arrRandom, (QList<qint64>{3, 1, 3}));
        QCOMPARE(intNumberOfWords, 2);
        QCOMPARE(intSessionTotal, 0);
        QCOMPARE(intSessionErrors, 0);
        // The new drill starts from zero: no session figures, the counter and save pointer at 0,
        // and one save slot and one empty error row for each of the 3 entries.
        QCOMPARE(intRandomCounter, 0);
        QCOMPARE(intSavePointer, 0);
        QCOMPARE(arrSave.size(), 3);
        QCOMPARE(arrErrors, QList<QStringList>(3, QStringList(3)));
        QCOMPARE(toolbar(), "11111");
        // Only the saved answer writes counters, and then alpha's and gamma's counters end at 3.
        const QStringList written{"3", "4", "3", "4", "4"};
        const QStringList untouched{"4", "4", "4", "4", "4"};
        QCOMPARE(counters(), pending == "yes" ? written : untouched);
        // The word missed twice comes up twice.
        w->bbManual->click();
        QStringList drilled{w->lblWord->text().trimmed()};
        for (int i = 0; i < 2; ++i) {
            w->wordsNext();
            w->wordsNext();
            drilled << w->lblWord->text().trimmed();
        }
        QCOMPARE(drilled, (QStringList{"gamma", "alpha", "gamma"}));
    }

    // A save that fails leaves the selection, the missed words, the pending
    // changes and the card as they were, with the window open.
    void reloadStopsWhenTheSaveFails()
    {
        miss(1);
        miss(4);
        // Enables Mix by hand, so the toolbar check below compares against a state that differs
        // from the default.
        w->bbMix->setEnabled(true);
        const QList<qint64> selection = arrRandom;
        const QList<QStringList> missed = arrErrors;
        const QString card = w->lblWord->text();
        const QString buttons = toolbar();
        QVERIFY(!card.trimmed().isEmpty());
        // Pointing the changes database at another file makes the save fail here once Action is
        // chosen.
        w->pChangesDatabase = dir.filePath("another.sqlite");
        scripted->answers << Answer::Action;
        wndSession *s = wndSession::instance();
        s->bReload->click();
        QCOMPARE(scripted->shown.size(), 2); // the question and why nothing was written
        QCOMPARE(wndSession::existing(), s);
        QCOMPARE(arrRandom, selection);
        // intNumberOfWords 4 is still the last index of the old five-word selection, and
        // intRandomCounter is still 4 from the last miss.
        QCOMPARE(intNumberOfWords, 4);
        QCOMPARE(arrErrors, missed);
        QCOMPARE(intSessionErrors, 2);
        QCOMPARE(intSavePointer, 2);
        QVERIFY(bolDirty);
        QCOMPARE(counters(), (QStringList{"4", "4", "4", "4", "4"}));
        QCOMPARE(intRandomCounter, 4);
        QCOMPARE(w->lblWord->text(), card);
        QCOMPARE(toolbar(), buttons);
    }

    void reloadWithoutMissedWords()
    {
        // A session total with no misses leaves nothing to reload.
        intSessionTotal = 2;
        wndSession::instance()->bReload->click();
        QVERIFY(!wndSession::existing());
        // An empty selection has a last index of -1.
        QCOMPARE(intNumberOfWords, -1);
        QVERIFY(arrRandom.isEmpty() && arrSave.isEmpty() && arrErrors.isEmpty());
        QCOMPARE(toolbar(), "11111");
        // flushDeletes runs before instance is called again, so the window built next starts fresh
        // and shows all three figures at 0.
        flushDeletes();
        wndSession *again = wndSession::instance();
        QCOMPARE((QStringList{again->lblTotal->text(), again->lblTotalFlashed->text(),
                              again->lblTotalErrors->text()}),
                 (QStringList{"0", "0", "0"}));
    }

    void sizeAndPlace()
    {
        // Makes the main window report this rectangle, so the session window's placement can be
        // predicted.
        platform::mainWindowLink().geometry = [] { return QRect(100, 120, 1000, 600); };
        wndSession *s = wndSession::instance();
        // The window opens at 482 by 425, centred over the main window.
        QCOMPARE(s->geometry(), QRect(platform::centredOver(QRect(100, 120, 1000, 600), QSize(482, 425)),
                                      QSize(482, 425)));
        s->show();
        s->resize(700, 100);
        // The requested width of 700 is ignored, and the height of 100 is raised to the minimum,
        // 329.
        QCOMPARE(s->size(), QSize(482, 329));
        s->resize(482, 625);
        // At a height of 625, the list is 364 high, and Close keeps its bottom edge 20 pixels
        // above the window's bottom (585 + 20 = 605).
        QCOMPARE(s->lstErrors->geometry(), QRect(19, 198, 354, 364));
        QCOMPARE(s->btnClose->geometry(), QRect(402, 585, 60, 20));
        QCOMPARE(s->btnReset->geometry(), QRect(402, 297, 60, 20));
        QCOMPARE(s->bReload->geometry(), QRect(20, 374, 352, 36));
    }

    // --- Printing the missed words from the window

    void printErrorList()
    {
        // Misses delta (index 3), then beta (index 1), so delta is printed first.
        miss(3);
        miss(1);
        intSessionTotal = 6;
        // The meaning's print font differs from the foreign font, so the word and meaning draw
        // calls can be told apart.
        pPrintFontOfMeaning = "Verdana";
        wndSession *s = wndSession::instance();
        s->btnPrint->click();
        QCOMPARE(printing->dialogs, QStringList{"printer"});
        QCOMPARE(printing->jobs.size(), 1);
        const platform::Recording &rec = *printing->jobs[0];
        const QLocale locale = QLocale::system();
        // draws[0] is the heading, with the double's fixed current time in short date and time
        // form. draws[2] is the totals line, and draws[4] and draws[5] are the first missed word
        // and its meaning.
        QCOMPARE(rec.draws[0].text, "Vocabulary error list, printed on "
                                        + locale.toString(scripted->fixedNow.date(), QLocale::ShortFormat)
                                        + "  ("
                                        + locale.toString(scripted->fixedNow.time(), QLocale::ShortFormat)
                                        + ")");
        QCOMPARE(rec.draws[2].text, "Total words: 5. Number of words checked: 6. Number of errors: 2.");
        QCOMPARE(rec.draws[4].text, "delta");
        QCOMPARE(rec.draws[4].font, pFontOfForeign);
        QCOMPARE(rec.draws[5].text, "fourth");
        QCOMPARE(rec.draws[5].font, "Verdana");
        QVERIFY(rec.finished);
        // Printing leaves the window open, shows no message and keeps the error count.
        QCOMPARE(wndSession::existing(), s);
        QVERIFY(scripted->shown.isEmpty());
        QCOMPARE(intSessionErrors, 2);
    }

    void printErrorListCancelledOrFailing()
    {
        miss(3);
        wndSession *s = wndSession::instance();
        // false cancels the printer dialog: no job starts and nothing is reported.
        printing->printerAnswers << false;
        s->btnPrint->click();
        QVERIFY(printing->jobs.isEmpty());
        QVERIFY(scripted->shown.isEmpty());
        // With a scripted failure, the message gives the printer's text in brackets after two CRs.
        printing->failure = "The printer Office reported an error.";
        s->btnPrint->click();
        QCOMPARE(scripted->shown, QStringList{"The error list could not be printed.\r\r"
                                              "(The printer Office reported an error.)"});
    }

    // --- The menu commands

    void sessionInformationShowsTheWindow()
    {
        // Gets words first so the menu command has a selection to work on. The modal record is
        // then cleared, so only the window opened by the menu is recorded.
        w->wordsGet();
        scripted->modalShown.clear();
        QVERIFY(platform::MenuDispatch::instance().choose(menunames::mSessioninformation));
        QCOMPARE(scripted->modalShown, QStringList{"wndSession"});
        // Opening the window does not ask the save question.
        QVERIFY(!scripted->shown.contains(grading::kSaveQuestion));
    }

    void filePrint_data()
    {
        QTest::addColumn<QList<bool>>("answers"); // question, page set-up, printer
        QTest::addColumn<QStringList>("dialogs");
        QTest::addColumn<bool>("printed");
        // Each false stops the command at that step. Page set-up comes only after Yes, and the
        // combined printer dialog only after page set-up.
        QTest::newRow("No thanks") << QList<bool>{false} << QStringList() << false;
        QTest::newRow("page set-up cancelled")
            << QList<bool>{true, false} << QStringList{"page setup"} << false;
        QTest::newRow("printer cancelled")
            << QList<bool>{true, true, false} << QStringList{"page setup", "printer+setup"} << false;
        QTest::newRow("printed")
            << QList<bool>{true, true, true} << QStringList{"page setup", "printer+setup"} << true;
    }
    void filePrint()
    {
        QFETCH(QList<bool>, answers);
        QFETCH(QStringList, dialogs);
        QFETCH(bool, printed);
        scripted->answers << (answers[0] ? Answer::Action : Answer::Cancel);
        if (answers.size() > 1)
            printing->pageSetupAnswers << answers[1];
        if (answers.size() > 2)
            printing->printerAnswers << answers[2];
        // Two selected words with a last index of 1, so the question gives the count as 2.
        arrRandom = {5, 2};
        intNumberOfWords = 1;
        // _mPrint_Action returns false in every row.
        QVERIFY(!w->_mPrint_Action());
        QCOMPARE(scripted->shown.first(),
                 "This will print out the 2 words currently selected. Should I continue?");
        QCOMPARE(scripted->cautions.first(), 0);
        QCOMPARE(printing->dialogs, dialogs);
        QCOMPARE(printing->jobs.size(), printed ? 1 : 0);
        if (printed) {
            const platform::Recording &rec = *printing->jobs[0];
            QVERIFY(rec.draws[0].text.endsWith("; 2 words)"));
            // After the first three texts, page 1 holds epsilon (sequence 5) and then beta
            // (sequence 2), in selection order, with nextPages at 1.
            QCOMPARE(rec.textsOn(1).mid(3), (QStringList{"epsilon", "fifth", "beta", "second"}));
            QCOMPARE(rec.nextPages, 1);
            QVERIFY(rec.finished);
        }
    }

    void filePrintReportsAFailedRead()
    {
        // Dropping the table makes the word read fail after the question is answered.
        QSqlQuery(db).exec("DROP TABLE flash");
        scripted->answers << Answer::Action;
        reports::printWordList();
        QCOMPARE(scripted->shown.size(), 2);
        QVERIFY2(scripted->shown[1].startsWith("DB Error: ") && scripted->shown[1].contains("flash"),
                 qPrintable(scripted->shown[1]));
        // The job is still finished, with nextPages at 0, after the error message has been shown.
        QCOMPARE(printing->jobs[0]->nextPages, 0);
        QVERIFY(printing->jobs[0]->finished);
    }
};

LEXORUNDA_TEST_MAIN(TestSession)
#include "tst_session.moc"

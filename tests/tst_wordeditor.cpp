// The word editor window against a real SQLite file: opening, the list, the
// pending-edit test on a list change and on Done, the refusals and where the
// focus goes, the sound behaviours, anchoring, the command that opens it,
// and spell checking of its text areas.
#include "app/menunames.h"
#include "app/globals.h"
#include "drill/wndLexorunda.h"
#include "platform/doubles/scripted.h"
#include "platform/mainwindowlink.h"
#include "platform/menudispatch.h"
#include "platform/spellcheck.h"
#include "platform/textarea.h"
#include "support/fixture.h"
#include "support/session.h"
#include "support/testmain.h"
#include "vocabulary/wndModify.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QSqlQuery>
#include <QTextBlock>
#include <QTextLayout>

using session::flushDeletes;

using namespace globals;

namespace {


const char *const kRows = "SELECT dbSequence, dbChapter, dbGK, dbDifficulty, dbFrequency, dbType, "
                          "dbSetDiffWordAuto, dbCounter, dbWord, dbSayWordFile, dbMeaning, "
                          "dbPrincipalParts FROM flash ORDER BY dbSequence";

// Three words whose keys are 1, 2 and 10.
QList<fixture::Word> threeWords()
{
    return {{.chapter = "1", .word = "alpha", .meaning = "first", .principalParts = "alphas",
             .sayWordFile = "a1", .difficulty = "3"},
            {.chapter = "2", .type = "G", .word = "beta", .meaning = "second", .gk = "12",
             .counter = "6", .difficulty = "2"},
            {.chapter = "3", .type = "S", .word = "gamma", .meaning = "third"}};
}

// Replaces the text of a text area as a user would, through its cursor.
void typeInto(platform::TextArea *area, const QString &text)
{
    area->selectAll();
    area->textCursor().insertText(text);
}

} // namespace

class TestWordEditor : public QObject {
    Q_OBJECT
    std::unique_ptr<platform::Scripted> scripted;
    QString path;

    // Opens the database as db and the editor on it.
    wndModify *open(const QList<fixture::Word> &words, const QStringList &statements = {})
    {
        if (!fixture::createDatabase(path, words))
            return nullptr;
        db = fixture::open(path);
        QSqlQuery(db).exec("UPDATE flash SET dbSequence = 10 WHERE dbSequence = 3");
        for (const QString &statement : statements)
            if (!QSqlQuery(db).exec(statement))
                return nullptr;
        return wndModify::instance();
    }
    static void choose(wndModify *w, int row)
    {
        w->lstWords->setCurrentIndex(w->lstWords->model()->index(row, 0));
    }
    QStringList rows() const { return fixture::rowsAsText(path, kRows); }

private slots:
    void init()
    {
        scripted = std::make_unique<platform::Scripted>();
        path = scripted->root.filePath("words.sqlite");
        pFontOfForeign = "Gentium";
        platform::mainWindowLink().geometry = [] { return QRect(20, 60, 1080, 600); };
        platform::setSpellLanguage(scripted->root.path(), "xx_XX"); // no dictionary
    }
    void cleanup()
    {
        delete wndModify::existing();
        flushDeletes();
        fixture::close(db);
        platform::mainWindowLink() = {};
        scripted.reset();
    }

    // The window as built, placed over the main window and filled in key order.
    void opening()
    {
        wndModify *w = open(threeWords());
        QVERIFY(w);
        QCOMPARE(w->windowTitle(), QString("Modify Database"));
        QCOMPARE(w->geometry(), QRect(223, 99, 674, 523));
        QCOMPARE(w->minimumSize(), QSize(674, 523));
        QCOMPARE(w->maximumSize(), QSize(674, 2000));
        QCOMPARE(w->listedWords(), QStringList({"alpha", "beta", "gamma"}));
        QCOMPARE(w->arrWords, QList<qint64>({1, 2, 10}));
        QCOMPARE(w->lblTotal->text(), QString("Total words: 3"));
        QCOMPARE(w->lstWords->selectionModel()->selectedRows().value(0).row(), 0);
        QCOMPARE(w->intCurrentSequence, QString("1"));
        QCOMPARE(w->fldWord->text(), QString("alpha"));
        QCOMPARE(w->fldPrincipalParts->text(), QString("alphas"));
        QCOMPARE(w->fldMeaning->text(), QString("first"));
        QCOMPARE(w->popDifficulty->currentText(), QString("3"));
        QCOMPARE(w->popType->currentText(), QString("Noun"));
        QCOMPARE(w->fldSay->text(), QString("a1"));
        QCOMPARE(w->fldChapter->text(), QString("1"));
        QCOMPARE(w->fldGK->text(), QString("0"));
        QCOMPARE(w->fldWord->font().family(), QString("Gentium"));
        QVERIFY(!w->bolLoading);
        QVERIFY(w->btnDone->isDefault());
        QVERIFY(scripted->shown.isEmpty());
        // The stored G and S show their own rows.
        choose(w, 1);
        QCOMPARE(w->popType->currentText(), QString("Grammar"));
        choose(w, 2);
        QCOMPARE(w->popType->currentText(), QString("Stem"));
        // Done with nothing edited closes and writes nothing.
        const QStringList before = rows();
        w->btnDone->click();
        flushDeletes();
        QVERIFY(!wndModify::existing());
        QCOMPARE(rows(), before);
    }

    // The focus order of the controls.
    void focusOrder()
    {
        wndModify *w = open(threeWords());
        QWidget *expected[] = {w->lstWords, w->fldWord, w->fldPrincipalParts, w->fldMeaning,
                               w->popDifficulty, w->popType, w->fldSay, w->fldChapter, w->fldGK,
                               w->btnDone};
        const QSet<QWidget *> controls(std::begin(expected), std::end(expected));
        for (int i = 0; i + 1 < int(std::size(expected)); ++i) {
            QWidget *next = expected[i]->nextInFocusChain();
            while (!controls.contains(next))
                next = next->nextInFocusChain();
            QCOMPARE(next, expected[i + 1]);
        }
    }

    // An edit is saved without a question when another word is chosen, and the
    // list keeps the old text of the word.
    void changeSavesAndMovesOn()
    {
        wndModify *w = open(threeWords());
        typeInto(w->fldMeaning, "the first");
        w->popDifficulty->setCurrentIndex(4);
        choose(w, 1);
        QVERIFY(scripted->shown.isEmpty());
        QCOMPARE(w->intCurrentSequence, QString("2"));
        QCOMPARE(w->fldWord->text(), QString("beta"));
        // Difficulty changed, counter and frequency as they were.
        QCOMPARE(rows().value(0), QString("1|1|0|5|10|N|1|4|alpha|a1|the first|alphas"));
        typeInto(w->fldWord, "Beta");
        choose(w, 0);
        QCOMPARE(w->listedWords().value(1), QString("beta"));
        QCOMPARE(rows().value(1), QString("2|2|12|2|10|G|1|6|Beta|NULL|second|"));
    }

    // Each refusal: its message, the focus, the edit kept, the chosen row
    // selected; then the edit is saved into its own row.
    void refusals_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("message");
        QTest::newRow("word") << "fldWord" << "You must enter a word.";
        QTest::newRow("chapter") << "fldChapter" << "You must enter a chapter.";
        QTest::newRow("meaning") << "fldMeaning" << "You must enter a meaning.";
    }
    void refusals()
    {
        QFETCH(QString, field);
        QFETCH(QString, message);
        wndModify *w = open(threeWords());
        w->show();
        const QStringList before = rows();
        typeInto(w->fldPrincipalParts, "edited parts");
        QWidget *emptied = w->findChild<QWidget *>(field);
        if (auto *area = qobject_cast<platform::TextArea *>(emptied))
            typeInto(area, "");
        else
            qobject_cast<QLineEdit *>(emptied)->clear();
        choose(w, 1);
        QCOMPARE(scripted->shown, QStringList{message});
        QCOMPARE(w->focusWidget(), emptied);
        QCOMPARE(w->lstWords->selectionModel()->selectedRows().value(0).row(), 1);
        QCOMPARE(w->intCurrentSequence, QString("1"));
        QCOMPARE(w->fldPrincipalParts->text(), QString("edited parts"));
        QCOMPARE(rows(), before);
        // Done refuses the same way and stays.
        w->btnDone->click();
        QCOMPARE(scripted->shown.size(), 2);
        QVERIFY(wndModify::existing());
        // Put right, Done writes word 1, not the chosen word 2.
        if (auto *area = qobject_cast<platform::TextArea *>(emptied))
            typeInto(area, "again");
        else
            qobject_cast<QLineEdit *>(emptied)->setText("again");
        w->btnDone->click();
        flushDeletes();
        QVERIFY(!wndModify::existing());
        const QStringList after = rows();
        QVERIFY(after.value(0).endsWith("|edited parts"));
        QVERIFY(after.value(0).contains("again"));
        QCOMPARE(after.value(1), before.value(1));
    }

    // A refused update is a failure: the word stays shown with the edit.
    void refusedUpdateStays()
    {
        wndModify *w = open(threeWords(), {"CREATE TRIGGER refuse BEFORE UPDATE ON flash "
                                           "BEGIN SELECT RAISE(ABORT, 'locked'); END"});
        const QStringList before = rows();
        typeInto(w->fldMeaning, "changed");
        choose(w, 1);
        QCOMPARE(scripted->shown,
                 QStringList{"Unable to update the database for this word (locked)."});
        QCOMPARE(w->intCurrentSequence, QString("1"));
        QCOMPARE(w->fldMeaning->text(), QString("changed"));
        w->btnDone->click();
        QVERIFY(wndModify::existing());
        QCOMPARE(rows(), before);
        QSqlQuery(db).exec("DROP TRIGGER refuse");
        w->btnDone->click();
        flushDeletes();
        QVERIFY(!wndModify::existing());
        QVERIFY(rows().value(0).contains("|changed|"));
    }

    // Letter case is an edit; line breaks and non-breaking spaces come back
    // as stored; an untouched odd word is never changed.
    void textsAsTyped()
    {
        QList<fixture::Word> words = threeWords();
        words[0].word = "a\rb";
        words[0].meaning = "one\r\ntwo\u00a0three";
        words[0].principalParts = "x\ny";
        // Untouched: no save is even tried (an update would be refused).
        wndModify *w = open(words, {"CREATE TRIGGER refuse BEFORE UPDATE ON flash "
                                    "BEGIN SELECT RAISE(ABORT, 'locked'); END"});
        const QStringList before = rows();
        choose(w, 1);
        choose(w, 0);
        QVERIFY(scripted->shown.isEmpty());
        QSqlQuery(db).exec("DROP TRIGGER refuse");
        // A capital letter and an added line keep the stored breaks.
        typeInto(w->fldWord, "A\nb");
        w->fldMeaning->moveCursor(QTextCursor::End);
        w->fldMeaning->textCursor().insertText("\nfour");
        w->btnDone->click();
        const QVariantList row =
            fixture::select(path, "SELECT dbWord, dbMeaning, dbPrincipalParts FROM flash "
                                  "WHERE dbSequence = 1").value(0);
        QCOMPARE(row.value(0).toString(), QString("A\rb"));
        QCOMPARE(row.value(1).toString(), QString("one\r\ntwo\u00a0three\r\nfour"));
        QCOMPARE(row.value(2).toString(), QString("x\ny"));
        QVERIFY(rows() != before);
    }

    // The one-line fields hold a stored text of any length: left untouched it
    // is no edit; edited elsewhere, the word is saved with it whole.
    void longFieldTexts()
    {
        const QString long1 = QString(40000, QLatin1Char('s'));
        const QString long2 = QString(40000, QLatin1Char('c'));
        const QString long3 = QString(40000, QLatin1Char('g'));
        QList<fixture::Word> words = threeWords();
        words[0].sayWordFile = long1;
        words[0].chapter = long2;
        words[0].gk = long3;
        wndModify *w = open(words, {"CREATE TRIGGER refuse BEFORE UPDATE ON flash "
                                    "BEGIN SELECT RAISE(ABORT, 'locked'); END"});
        QCOMPARE(w->fldSay->text(), long1);
        QCOMPARE(w->fldChapter->text(), long2);
        QCOMPARE(w->fldGK->text(), long3);
        choose(w, 1);
        choose(w, 0);
        QVERIFY(scripted->shown.isEmpty());
        QSqlQuery(db).exec("DROP TRIGGER refuse");
        typeInto(w->fldMeaning, "edited");
        w->btnDone->click();
        const QVariantList row = fixture::select(path, "SELECT dbSayWordFile, dbChapter, dbGK "
                                                       "FROM flash WHERE dbSequence = 1").value(0);
        QCOMPARE(row.value(0).toString(), long1);
        QCOMPARE(row.value(1).toString(), long2);
        QCOMPARE(row.value(2).toString(), long3);
    }

    // A value of one run of letters without a place to break shows whole in
    // its area, wrapped anywhere over many lines; left untouched it saves as
    // it was, and the next word wraps between words again.
    void longRunShownWhole_data()
    {
        QTest::addColumn<QString>("field");
        QTest::newRow("word") << "fldWord";
        QTest::newRow("meaning") << "fldMeaning";
        QTest::newRow("principal parts") << "fldPrincipalParts";
    }
    void longRunShownWhole()
    {
        QFETCH(QString, field);
        const QString value = "a run: " + QString(200000, QLatin1Char('x')) + "\rand a line";
        QList<fixture::Word> words = threeWords();
        if (field == "fldWord")
            words[0].word = value;
        else if (field == "fldMeaning")
            words[0].meaning = value;
        else
            words[0].principalParts = value;
        wndModify *w = open(words);
        QVERIFY(w);
        w->show();
        auto *area = w->findChild<platform::TextArea *>(field);
        QVERIFY(area);
        QCOMPARE(area->text(), value);
        QCOMPARE(area->document()->blockCount(), 2);
        QCOMPARE(area->wordWrapMode(), QTextOption::WrapAnywhere);
        const QTextLayout *layout = area->document()->firstBlock().layout();
        QVERIFY(layout->lineCount() > 1000);
        for (int i = 0; i < layout->lineCount(); ++i)
            QVERIFY(layout->lineAt(i).naturalTextWidth() <= area->viewport()->width());
        // Another field edited: the long value is saved byte for byte.
        typeInto(field == "fldMeaning" ? w->fldPrincipalParts : w->fldMeaning, "edited");
        choose(w, 1);
        QVERIFY(scripted->shown.isEmpty());
        const QVariantList row = fixture::select(path, "SELECT dbWord, dbMeaning, dbPrincipalParts "
                                                       "FROM flash WHERE dbSequence = 1").value(0);
        const int column = field == "fldWord" ? 0 : field == "fldMeaning" ? 1 : 2;
        QCOMPARE(row.value(column).toString(), value);
        QCOMPARE(area->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
        // Typing a long run in makes the area wrap anywhere; breaking it up
        // brings the wrapping between words back.
        typeInto(area, QString(3000, QLatin1Char('y')));
        QCOMPARE(area->wordWrapMode(), QTextOption::WrapAnywhere);
        typeInto(area, (QString(499, QLatin1Char('y')) + ' ').repeated(6));
        QCOMPARE(area->wordWrapMode(), QTextOption::WrapAtWordBoundaryOrAnywhere);
    }

    // A failed lookup leaves the shown word named, so its save goes to its row.
    void failedLookupKeepsWord()
    {
        wndModify *w = open(threeWords());
        QSqlQuery(db).exec("DELETE FROM flash WHERE dbSequence = 2");
        choose(w, 1);
        QCOMPARE(scripted->shown, QStringList{"Unable to look up the word in the database."
                                              "\r\r(no word has this key)"});
        QCOMPARE(w->intCurrentSequence, QString("1"));
        QCOMPARE(w->fldWord->text(), QString("alpha"));
        typeInto(w->fldMeaning, "still first");
        w->btnDone->click();
        QVERIFY(rows().value(0).contains("|still first|"));
        QCOMPARE(rows().size(), 2);
    }

    // A cleared selection keeps the word shown, edit and all, saving nothing.
    void clearedSelectionKeepsWord()
    {
        wndModify *w = open(threeWords());
        const QStringList before = rows();
        typeInto(w->fldMeaning, "edited");
        w->lstWords->clearSelection();
        QVERIFY(w->lstWords->selectionModel()->selectedRows().isEmpty());
        QCOMPARE(w->intCurrentSequence, QString("1"));
        QCOMPARE(w->fldMeaning->text(), QString("edited"));
        QVERIFY(scripted->shown.isEmpty());
        QCOMPARE(rows(), before);
    }

    // A difficulty with no row and a type that is no letter: not edits by
    // themselves; after another edit the difficulty is stored as "0" and the
    // type as it was, unless a type row was picked.
    void oddStoredValues_data()
    {
        QTest::addColumn<QString>("difficulty");
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("pickedRow");
        QTest::addColumn<QString>("stored");
        QTest::newRow("empty, empty") << "" << "" << -1 << "|0||";
        QTest::newRow("0, X") << "0" << "X" << -1 << "|0|X|";
        QTest::newRow("7, lower v") << "7" << "v" << -1 << "|0|V|";
        QTest::newRow("empty, Grammar picked") << "" << "" << 5 << "|0|G|";
    }
    void oddStoredValues()
    {
        QFETCH(QString, difficulty);
        QFETCH(QString, type);
        QFETCH(int, pickedRow);
        QFETCH(QString, stored);
        QList<fixture::Word> words = threeWords();
        words[1].difficulty = difficulty;
        words[1].type = type;
        wndModify *w = open(words);
        const QStringList before = rows();
        choose(w, 1);
        QCOMPARE(w->popDifficulty->currentIndex(), -1);
        if (type.isEmpty() || type == "X")
            QCOMPARE(w->popType->currentText(), QString("Noun")); // the previous word's row
        choose(w, 2);
        QCOMPARE(rows(), before);
        choose(w, 1);
        if (pickedRow >= 0) {
            w->popType->setCurrentIndex(pickedRow);
            emit w->popType->activated(pickedRow);
        }
        typeInto(w->fldMeaning, "edited");
        choose(w, 0);
        const QVariantList row = fixture::select(
            path, "SELECT dbDifficulty, dbType FROM flash WHERE dbSequence = 2").value(0);
        QCOMPARE("|" + row.value(0).toString() + "|" + row.value(1).toString() + "|", stored);
    }

    // An empty table: nothing to show; Done closes.
    void emptyTable()
    {
        wndModify *w = open({});
        QVERIFY(w);
        QCOMPARE(w->lblTotal->text(), QString("Total words: 0"));
        QVERIFY(w->fldWord->text().isEmpty() && w->fldChapter->text().isEmpty());
        QVERIFY(scripted->shown.isEmpty());
        w->btnDone->click();
        flushDeletes();
        QVERIFY(!wndModify::existing());
        QCOMPARE(rows(), QStringList());
    }

    // A failed list query: the engine's message alone; Done does nothing; the
    // close box closes.
    void failedListQuery()
    {
        wndModify *w = open(threeWords(), {"DROP TABLE flash"});
        QCOMPARE(scripted->shown, QStringList{"no such table: flash"});
        QCOMPARE(w->lblTotal->text(), QString("Total words: "));
        QVERIFY(w->listedWords().isEmpty());
        QVERIFY(w->bolLoading);
        w->btnDone->click();
        w->btnDone->click();
        QVERIFY(wndModify::existing());
        w->close();
        flushDeletes();
        QVERIFY(!wndModify::existing());
    }

    // Made 100 taller: the list and the meaning grow, the bottom row moves,
    // the rest stays.
    void anchoring()
    {
        wndModify *w = open(threeWords());
        w->show();
        QHash<QWidget *, QRect> before;
        for (QWidget *c : w->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            before.insert(c, c->geometry());
        w->resize(674, 623);
        for (QWidget *grows : {(QWidget *)w->lstWords, (QWidget *)w->fldMeaning})
            QCOMPARE(grows->geometry(), before[grows].adjusted(0, 0, 0, 100));
        const QList<QWidget *> moving = {w->popDifficulty, w->popType,   w->fldSay,
                                         w->fldChapter,    w->lblChapter, w->StaticText3,
                                         w->StaticText2,   w->btnDone,   w->lblTotal};
        for (QWidget *moves : moving)
            QCOMPARE(moves->geometry(), before[moves].translated(0, 100));
        for (QWidget *stays : {(QWidget *)w->GroupBox1, (QWidget *)w->lblGK, (QWidget *)w->fldGK,
                               (QWidget *)w->Label1, (QWidget *)w->fldWord,
                               (QWidget *)w->fldPrincipalParts, (QWidget *)w->StaticText1,
                               (QWidget *)w->lblTenseForms})
            QCOMPARE(stays->geometry(), before[stays]);
        QCOMPARE(w->Label1->text(), QString("+ \".mp3\""));
        w->resize(800, 3000);
        QCOMPARE(w->size(), QSize(674, 2000));
    }

    // File > Modify current database: the save question, the drill reset, the
    // editor shown modally, and nothing selected again afterwards.
    void command()
    {
        wndLexorunda *main = session::startWith(path, threeWords());
        QVERIFY(main);
        main->bbGet->setEnabled(true); // a database is open
        session::gradeFirstRight(main);
        const QList<qint64> selection = arrRandom;
        scripted->answers.enqueue(platform::Answer::Action);
        QString listed;
        scripted->modalHandlers.enqueue([&listed](QDialog *dialog) {
            auto *editor = qobject_cast<wndModify *>(dialog);
            listed = editor->listedWords().join(',');
            editor->close();
            return 0;
        });
        QVERIFY(platform::MenuDispatch::instance().choose(menunames::mModifycurrentdatabase));
        QCOMPARE(scripted->questionsAsked, 1);
        QCOMPARE(scripted->modalShown, QStringList{"wndModify"});
        QCOMPARE(listed, QString("alpha,beta,gamma"));
        QVERIFY(!bolDirty);
        QCOMPARE(pWhatIsShowing, QString("NOTHING"));
        QCOMPARE(arrRandom, selection);
        QCOMPARE(main->_mModifycurrentdatabase_Action(), false);
        session::end();
    }

    // The words that are judged: runs of letters outside markup tags and not
    // glued to digits, also in a long text of tags without a blank.
    void checkedWords_data()
    {
        using Ranges = QList<QPair<int, int>>;
        QTest::addColumn<QString>("text");
        QTest::addColumn<Ranges>("expected");
        QTest::newRow("words") << "teh word" << Ranges{{0, 3}, {4, 4}};
        QTest::newRow("apostrophe joins") << "don't" << Ranges{{0, 5}};
        QTest::newRow("tag left out") << "a<br />b" << Ranges{{0, 1}, {7, 1}};
        QTest::newRow("word in a tag with blanks") << "<b class x>y" << Ranges{{11, 1}};
        QTest::newRow("glued to digits") << "3rd x2 ok" << Ranges{{7, 2}};
        QTest::newRow("unclosed tag is text") << "<a b" << Ranges{{1, 1}, {3, 1}};
        Ranges many;
        for (int i = 0; i < 20000; ++i)
            many.append({i * 6, 2});
        QTest::newRow("long run of tags") << QString("ab<cd>").repeated(20000) << many;
    }
    void checkedWords()
    {
        using Ranges = QList<QPair<int, int>>;
        QFETCH(QString, text);
        QFETCH(Ranges, expected);
        QCOMPARE(platform::checkedWords(text), expected);
    }

    // With a dictionary, misspelled words are underlined and the context
    // menu offers the suggestions; words in tags and foreign scripts are not
    // judged. Without one the areas work as they are.
    void spellChecking()
    {
        if (!QFile::exists("/usr/share/hunspell/en_US.dic"))
            QSKIP("no en_US dictionary installed");
        platform::setSpellLanguage("/usr/share/hunspell", "en_US");
        wndModify *w = open(threeWords());
        typeInto(w->fldMeaning, QString::fromUtf8("teh word<br />λόγος"));
        QCoreApplication::processEvents(); // the dictionary loads after showing
        const QList<QTextLayout::FormatRange> formats =
            w->fldMeaning->document()->firstBlock().layout()->formats();
        QList<QPair<int, int>> underlined;
        for (const QTextLayout::FormatRange &range : formats)
            if (range.format.underlineStyle() == QTextCharFormat::SpellCheckUnderline)
                underlined.append({range.start, range.length});
        QCOMPARE(underlined, (QList<QPair<int, int>>{{0, 3}}));

        std::unique_ptr<QMenu> menu(platform::spellingMenu(
            w->fldMeaning, w->fldMeaning->cursorRect(QTextCursor(w->fldMeaning->document()))
                               .center()));
        QAction *the = nullptr;
        for (QAction *action : menu->actions())
            if (action->text() == "the")
                the = action;
        QVERIFY(the);
        the->trigger();
        QCOMPARE(w->fldMeaning->text(), QString::fromUtf8("the word<br />λόγος"));

        platform::setSpellLanguage(scripted->root.path(), "xx_XX");
        QVERIFY(!platform::spellDictionary());
        std::unique_ptr<QMenu> plain(platform::spellingMenu(w->fldMeaning, QPoint(1, 1)));
        QVERIFY(!plain->actions().isEmpty());
    }

    // The dictionary a locale gets among the installed ones: its own, another
    // of its language, and an English one only where the locale names no
    // language at all.
    void chooseDictionary_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QString>("chosen");
        const QStringList english{"en_US"};
        const QStringList several{"fr_FR", "en_GB", "de_DE", "en_AU", "el_GR", "de_AT"};
        QTest::newRow("C") << "C" << english << "en_US";
        QTest::newRow("C.UTF-8") << "C.UTF-8" << english << "en_US";
        QTest::newRow("POSIX") << "POSIX" << english << "en_US";
        QTest::newRow("unset") << "" << english << "en_US";
        QTest::newRow("C, en_US among others") << "C" << QStringList{"en_GB", "de_DE", "en_US"}
                                               << "en_US";
        QTest::newRow("C, no en_US: first English in name order") << "C" << several << "en_AU";
        QTest::newRow("C, only a bare English one") << "C" << QStringList{"de_DE", "en"} << "en";
        QTest::newRow("C, no English one") << "C" << QStringList{"de_DE", "fr_FR"} << "";
        QTest::newRow("C, nothing installed") << "C" << QStringList{} << "";
        QTest::newRow("own dictionary") << "el_GR" << several << "el_GR";
        QTest::newRow("own, with an encoding") << "de_DE.UTF-8" << several << "de_DE";
        QTest::newRow("own, with a modifier") << "de_AT@euro" << several << "de_AT";
        QTest::newRow("another of the language") << "de_CH" << several << "de_AT";
        QTest::newRow("English locale keeps its region") << "en_GB" << QStringList{"en_GB", "en_US"}
                                                         << "en_GB";
        QTest::newRow("language missing: no English stand-in") << "xx_XX" << english << "";
        QTest::newRow("language missing among several") << "it_IT" << several << "";
        QTest::newRow("another language starting alike") << "e_E" << QStringList{"el_GR"} << "";
    }
    void chooseDictionary()
    {
        QFETCH(QString, locale);
        QFETCH(QStringList, installed);
        QFETCH(QString, chosen);
        QCOMPARE(platform::chooseDictionary(locale, installed), chosen);
    }

    // With a locale that names no language the areas are checked with the
    // installed English dictionary; a named language without one checks
    // nothing. A dictionary needs both of its files.
    void dictionaryWithoutLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("files");
        QTest::addColumn<bool>("loaded");
        const QStringList both{"en_US.aff", "en_US.dic"};
        QTest::newRow("C") << "C" << both << true;
        QTest::newRow("C.UTF-8") << "C.UTF-8" << both << true;
        QTest::newRow("unset") << "" << both << true;
        QTest::newRow("named language, none installed") << "xx_XX" << both << false;
        QTest::newRow("C, no .aff") << "C" << QStringList{"en_US.dic"} << false;
    }
    void dictionaryWithoutLocale()
    {
        QFETCH(QString, locale);
        QFETCH(QStringList, files);
        QFETCH(bool, loaded);
        const QString folder = scripted->root.filePath("hunspell");
        QVERIFY(QDir().mkpath(folder));
        const QMap<QString, QByteArray> contents{{"en_US.aff", "SET UTF-8\n"},
                                                 {"en_US.dic", "2\nhello\nworld\n"}};
        for (const QString &name : files) {
            QFile file(QDir(folder).filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(contents.value(name));
        }
        platform::setSpellLanguage(folder, locale);
        platform::SpellDictionary *dictionary = platform::spellDictionary();
        QCOMPARE(dictionary != nullptr, loaded);
        if (dictionary) {
            QVERIFY(dictionary->isCorrect("hello"));
            QVERIFY(!dictionary->isCorrect("helo"));
        }
    }
};

LEXORUNDA_TEST_MAIN(TestWordEditor)
#include "tst_wordeditor.moc"

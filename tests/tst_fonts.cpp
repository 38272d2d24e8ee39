// The missing-font chooser and the three checks that the saved fonts of a
// database are installed.
#include "app/dlgFont.h"
#include "app/globals.h"
#include "drill/fonts.h"
#include "drill/wndLexorunda.h"
#include "platform/fontnames.h"
#include "platform/layout.h"
#include "platform/doubles/scripted.h"
#include "support/fixture.h"
#include "support/testmain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSqlQuery>
#include <QTimer>

using namespace globals;

namespace {

// Collects the popup's rows in their own order, duplicates included, so the tests can compare the
// exact list the chooser shows.
QStringList rowsOf(const QComboBox *popup)
{
    QStringList rows;
    for (int i = 0; i < popup->count(); ++i)
        rows << popup->itemText(i);
    return rows;
}

// prompt_data expects fonts::prompt to put the saved name in parentheses, followed by a space,
// between this opening and kNotice. For "Gone Sans" that gives opening + "(Gone Sans) " + notice,
// and for an empty name the opening runs straight into the notice.
const QString kForeignOpening =
    QStringLiteral("The font you previously chose for displaying the foreign language font ");
// The breaks are written as "\r"; chooserLayout shows that setPrompt turns each "\r" or "\r\n"
// into one "\n" before the label shows it.
const QString kNotice = QStringLiteral("is not currently available on this computer. Please choose "
                                       "a font from below.\r\rIf you check the check box, this "
                                       "font will be used by default.");

} // namespace

// Each test gets a fresh Scripted in init, so its installed fonts, queued modal handlers and shown
// messages cannot leak into the next test. The check tests also set the shared globals db and the
// three font preferences themselves.
class TestFonts : public QObject {
    Q_OBJECT
    std::unique_ptr<platform::Scripted> scripted;
    // The database file, placed in the Scripted root folder and built by fixture::createDatabase
    // in the tests that need one.
    QString path;

    // Reads the column from the first codes row by rowid, the row the checks are expected to
    // write. An empty table yields "<no row>" rather than calling first() on nothing, so a missing
    // row fails the comparison instead of crashing.
    QString codesColumn(const char *column)
    {
        const auto rows = fixture::select(
            path, QStringLiteral("SELECT ") + QLatin1String(column) + QStringLiteral(" FROM codes ORDER BY rowid"));
        // The check tests compare this text with columnAfter, so a NULL column reads back as an
        // empty string.
        return rows.isEmpty() ? QStringLiteral("<no row>") : rows.first().value(0).toString();
    }

private slots:
    // The path depends on the new root, so it must be set after scripted is replaced.
    void init()
    {
        scripted = std::make_unique<platform::Scripted>();
        path = scripted->root.filePath(QStringLiteral("fonts.sqlite"));
    }

    // The chooser tests never open db, hence the validity test. The closing QTRY_VERIFY keeps
    // processing events until no chooser instance remains, so none is left for the next test.
    void cleanup()
    {
        if (db.isValid())
            fixture::close(db);
        scripted.reset();
        QTRY_VERIFY(!dlgFont::existing());
    }

    // --- the chooser

    void chooserLayout()
    {
        // "arial" appears twice, and "C059" comes with two foundry tags. The expected rows keep
        // each family once, at its first position, with the tag removed.
        scripted->installedFonts = {"Zapf",  "arial", "C059 [UKWN]",
                                    "Bodoni", "arial", "C059 [URW]"};
        QPointer<dlgFont> chooser = dlgFont::instance();
        QCOMPARE(chooser->windowTitle(), QStringLiteral("Missing font"));
        // The size is fixed (minimum equals maximum) and the window has no close button; it is
        // centred on the first screen area.
        QCOMPARE(chooser->size(), QSize(352, 248));
        QCOMPARE(chooser->minimumSize(), chooser->maximumSize());
        QVERIFY(!(chooser->windowFlags() & Qt::WindowCloseButtonHint));
        QCOMPARE(chooser->pos(), platform::centredOver(platform::firstScreenArea(), {352, 248}));
        // The platform's order, nothing sorted, each family once without its
        // foundry tag, the first one chosen.
        QCOMPARE(rowsOf(chooser->popFont), (QStringList{"Zapf", "arial", "C059", "Bodoni"}));
        QCOMPARE(chooser->popFont->currentIndex(), 0);
        QCOMPARE(chooser->popFont->geometry(), QRect(20, 172, 142, 20));
        QCOMPARE(chooser->btnOK->text(), QStringLiteral("Select this font"));
        QCOMPARE(chooser->btnOK->geometry(), QRect(204, 172, 128, 20));
        // The button is neither default nor auto-default, which fits
        // chooserOnlyClosesThroughItsButton, where Return leaves the chooser shown.
        QVERIFY(!chooser->btnOK->isDefault() && !chooser->btnOK->autoDefault());
        QCOMPARE(chooser->lblPrompt->geometry(), QRect(20, 26, 312, 119));
        // Plain text format means markup such as "<b>" is shown literally; the next lines check
        // that only the line breaks are changed.
        QCOMPARE(chooser->lblPrompt->textFormat(), Qt::PlainText);
        QCOMPARE(chooser->cbDefault->text(), QStringLiteral("Set this font as the default font"));
        QVERIFY(chooser->cbDefault->isChecked());
        QVERIFY(chooser->pFont.isEmpty());

        chooser->setPrompt("First <b>line</b>\rSecond\r\nThird");
        QCOMPARE(chooser->lblPrompt->text(), QStringLiteral("First <b>line</b>\nSecond\nThird"));

        // Pressing the button without touching the popup takes the first
        // font and only hides the window; closing it ends the instance, and
        // the next one starts afresh with the fonts installed then.
        chooser->cbDefault->setChecked(false);
        // The popup was never touched, so the click takes row 0, "Zapf", even though the default
        // box has been cleared.
        chooser->btnOK->click();
        QCOMPARE(chooser->pFont, QStringLiteral("Zapf"));
        QVERIFY(!chooser->isVisible());
        chooser->close();
        // existing() is already false right after close, but the QPointer clears only once the
        // deferred deletion runs, hence QTRY_VERIFY on the next line.
        QVERIFY(!dlgFont::existing());
        QTRY_VERIFY(!chooser);

        // The new instance reads the fonts installed now, and it resets the tick and the choice
        // that the previous instance left behind.
        scripted->installedFonts = {"Gill"};
        chooser = dlgFont::instance();
        QCOMPARE(rowsOf(chooser->popFont), QStringList{"Gill"});
        QVERIFY(chooser->cbDefault->isChecked());
        QVERIFY(chooser->pFont.isEmpty());
        chooser->close();
    }

    // Escape, Return and a window manager's close leave the shown chooser
    // open; only the button ends the modal show.
    void chooserOnlyClosesThroughItsButton()
    {
        scripted->installedFonts = {"Arial", "Verdana"};
        QPointer<dlgFont> chooser = dlgFont::instance();
        QList<bool> visibleAfter;
        // The single shot fires only once exec below has started its event loop. The lambda
        // captures by reference, which holds because exec does not return before the lambda's
        // final click.
        QTimer::singleShot(0, chooser, [&] {
            QTest::keyClick(chooser.data(), Qt::Key_Escape);
            // After Escape, and again after Return and Enter, the chooser must still be visible.
            visibleAfter << chooser->isVisible();
            QTest::keyClick(chooser->btnOK, Qt::Key_Return);
            QTest::keyClick(chooser->popFont, Qt::Key_Enter);
            visibleAfter << chooser->isVisible();
            // A close request also leaves it visible, giving the third true.
            chooser->close();
            visibleAfter << chooser->isVisible();
            // Row 1 is chosen before the click, so the modal show ends with "Verdana".
            chooser->popFont->setCurrentIndex(1);
            chooser->btnOK->click();
        });
        chooser->exec();
        QCOMPARE(visibleAfter, (QList<bool>{true, true, true}));
        // The chooser still exists after exec returns, because the button only hides it.
        QVERIFY(chooser);
        QCOMPARE(chooser->pFont, QStringLiteral("Verdana"));
        chooser->close();
    }

    void chooserWithoutFonts()
    {
        // With no fonts the popup is empty, and the click leaves pFont empty rather than inventing
        // a name.
        scripted->installedFonts = {};
        QPointer<dlgFont> chooser = dlgFont::instance();
        QCOMPARE(chooser->popFont->count(), 0);
        chooser->btnOK->click();
        QVERIFY(chooser->pFont.isEmpty());
        chooser->close();
    }

    // --- the rules

    void installed_data()
    {
        // Taken together, the rows require a case-insensitive match on whole names, with any
        // foundry tag dropped on both sides before comparing. An empty name never counts as
        // installed, even when the list holds an empty entry.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("fonts");
        QTest::addColumn<bool>("installed");
        QTest::newRow("same") << "Verdana" << QStringList{"Arial", "Verdana"} << true;
        QTest::newRow("other case") << "times NEW roman" << QStringList{"Times New Roman"} << true;
        QTest::newRow("part of a name") << "Times" << QStringList{"Times New Roman"} << false;
        QTest::newRow("longer than a name") << "Arial Black" << QStringList{"Arial"} << false;
        QTest::newRow("empty name") << "" << QStringList{"Arial", ""} << false;
        QTest::newRow("no fonts") << "Arial" << QStringList{} << false;
        QTest::newRow("saved with a foundry tag")
            << "C059 [UKWN]" << QStringList{"Arial", "C059"} << true;
        QTest::newRow("installed with a foundry tag")
            << "c059" << QStringList{"C059 [URW]"} << true;
        // Dropping the tag leaves "C059", which neither "UKWN" nor "C05" equals, so a tag never
        // matches a family of its own.
        QTest::newRow("a tag on another family")
            << "C059 [UKWN]" << QStringList{"UKWN", "C05"} << false;
        QTest::newRow("a tag alone") << " [UKWN]" << QStringList{"", "UKWN"} << false;
    }

    // What the program stores and compares: the family alone.
    void familyNames_data()
    {
        // The family of a name is the name with a trailing " [tag]" removed, and each family is
        // kept once, at its first appearance.
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("families");
        QTest::newRow("no tags") << QStringList{"Arial", "DejaVu Sans"}
                                 << QStringList{"Arial", "DejaVu Sans"};
        QTest::newRow("tags, each family once")
            << QStringList{"C059 [UKWN]", "Arial", "C059 [URW]", "C059"}
            << QStringList{"C059", "Arial"};
        // Duplicates are judged case-sensitively: "Arial" stays beside "arial", while "arial
        // [Other]" drops out as a repeat of "arial".
        QTest::newRow("names differing in letter case stay")
            << QStringList{"arial", "Arial [Foundry]", "arial [Other]"}
            << QStringList{"arial", "Arial"};
        // Only one final bracketed tag after a space is removed. "A [b] [c]" becomes "A [b]",
        // while "[Bracket]", "Odd]" and "A [b]c]" stay whole.
        QTest::newRow("brackets that are no tag")
            << QStringList{"[Bracket]", "Odd]", "A [b] [c]", "A [b]c]", "Sans [x]"}
            << QStringList{"[Bracket]", "Odd]", "A [b]", "A [b]c]", "Sans"};
        QTest::newRow("none") << QStringList{} << QStringList{};
    }
    void familyNames()
    {
        QFETCH(QStringList, names);
        QFETCH(QStringList, families);
        QCOMPARE(platform::familyNames(names), families);
    }

    // The system's own list, as the program gets it.
    void systemFamilies()
    {
        // The scripted font list is swapped out only for this one call and installed again at
        // once, so cleanup and the later tests still see the scripted fonts.
        platform::install(static_cast<platform::Fonts *>(nullptr));
        const QStringList families = platform::fonts().families();
        platform::install(static_cast<platform::Fonts *>(scripted.get()));
        QSet<QString> seen;
        for (const QString &family : families) {
            // Every system family must already be in family form and appear once; the loop names
            // the offending family on failure.
            QVERIFY2(platform::familyName(family) == family, qPrintable(family));
            QVERIFY2(!seen.contains(family), qPrintable(family));
            seen.insert(family);
        }
    }
    void installed()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, fonts);
        QFETCH(bool, installed);
        QCOMPARE(fonts::isInstalled(name, fonts), installed);
    }

    // An empty saved name leaves out the parentheses and their space, as in the "empty" row.
    void prompt_data()
    {
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QString>("prompt");
        QTest::newRow("named") << "Gone Sans" << kForeignOpening + "(Gone Sans) " + kNotice;
        QTest::newRow("empty") << "" << kForeignOpening + kNotice;
    }
    void prompt()
    {
        QFETCH(QString, saved);
        QFETCH(QString, prompt);
        QCOMPARE(fonts::prompt(kForeignOpening, saved), prompt);
    }

    // --- the three checks of the main window

    void check_data()
    {
        QTest::addColumn<QString>("which");
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QStringList>("fonts");
        // The remaining columns are: whether the chooser tick stays; whether the chooser is shown
        // at all; the preference variable afterwards; and the codes column afterwards.
        QTest::addColumn<int>("row");      // the row chosen; -1: the button is not pressed
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<QString>("savedAfter");
        QTest::addColumn<QString>("columnAfter");

        const QStringList two = {"Arial", "Verdana"};
        QTest::newRow("installed in another case")
            << "foreign" << "verdana" << two << 0 << true << false << "verdana" << "verdana";
        // The tagged name is found as "Verdana", so no chooser appears. The variable takes the
        // family, while the stored column keeps "Verdana [UKWN]".
        QTest::newRow("saved with a foundry tag: the family goes on")
            << "meaning" << "Verdana [UKWN]" << two << 0 << true << false << "Verdana"
            << "Verdana [UKWN]";
        QTest::newRow("missing, box ticked")
            << "foreign" << "Gone Sans" << two << 1 << true << true << "Verdana" << "Verdana";
        // With the box cleared, the choice holds for the session only, and the column keeps the
        // old name.
        QTest::newRow("missing, box cleared")
            << "foreign" << "Gone Sans" << two << 1 << false << true << "Verdana" << "Gone Sans";
        QTest::newRow("meaning font")
            << "meaning" << "Gone Sans" << two << 0 << true << true << "Arial" << "Arial";
        QTest::newRow("print font of meanings")
            << "print" << "Gone Sans" << two << 1 << true << true << "Verdana" << "Verdana";
        QTest::newRow("empty name")
            << "foreign" << "" << two << 0 << true << true << "Arial" << "Arial";
        // The name reads back verbatim from the codes table, so quotes and the semicolon are
        // stored as text and the table is still there to be read.
        QTest::newRow("a name with quotes is stored as it is")
            << "meaning" << "Gone" << QStringList{"It's \"x\"; drop table codes"} << 0 << true
            << true << "It's \"x\"; drop table codes" << "It's \"x\"; drop table codes";
        // The chooser is shown, but its empty popup yields no name, so both the variable and the
        // column keep "Gone Sans".
        QTest::newRow("no fonts on this machine")
            << "foreign" << "Gone Sans" << QStringList{} << 0 << true << true << "Gone Sans"
            << "Gone Sans";
        // The handler returns without pressing the button, so nothing changes even though the box
        // is ticked.
        QTest::newRow("closed without a choice")
            << "foreign" << "Gone Sans" << two << -1 << true << true << "Gone Sans" << "Gone Sans";
    }
    void check()
    {
        QFETCH(QString, which);
        QFETCH(QString, saved);
        QFETCH(QStringList, fonts);
        QFETCH(int, row);
        QFETCH(bool, ticked);
        QFETCH(bool, asked);
        QFETCH(QString, savedAfter);
        QFETCH(QString, columnAfter);

        // Maps the row's check to the codes column it stores in and the global preference it reads
        // and sets.
        const char *column = which == "foreign"   ? "dbFontOfForeign"
                             : which == "meaning" ? "dbFontOfMeaning"
                                                  : "dbPrintFontOfMeaning";
        QString *variable = which == "foreign"   ? &pFontOfForeignPref
                            : which == "meaning" ? &pFontOfMeaningPref
                                                 : &pPrintFontOfMeaningPref;
        // The database holds one default word and a codes row with this column set to the saved
        // name.
        QVERIFY(fixture::createDatabase(path, {fixture::Word{}}, {{column, saved}}));
        db = fixture::open(path);
        // The other two preferences are set to a marker so that the end of the test can prove the
        // check left them alone.
        pFontOfForeignPref = pFontOfMeaningPref = pPrintFontOfMeaningPref = "Unrelated";
        *variable = saved;
        scripted->installedFonts = fonts;

        QString prompt;
        // This handler stands in for showing the chooser modally. It reads the prompt, sets the
        // tick and, for rows of 0 or more, picks a row and presses the button; returning 0 means
        // the chooser's own exec never runs.
        scripted->modalHandlers.enqueue([&](QDialog *dialog) {
            auto *chooser = static_cast<dlgFont *>(dialog);
            prompt = chooser->lblPrompt->text();
            chooser->cbDefault->setChecked(ticked);
            if (row >= 0) {
                chooser->popFont->setCurrentIndex(row);
                chooser->btnOK->click();
            }
            return 0;
        });
        // The window is made without opening a database, so the check works on the global db
        // opened above.
        wndLexorunda *w = wndLexorunda::createWithoutOpening();
        if (which == "foreign")
            w->checkFontForeign();
        else if (which == "meaning")
            w->checkFontMeaning();
        else
            w->checkFontPrintMeaning();

        QCOMPARE(scripted->modalShown.size(), asked ? 1 : 0);
        if (asked) {
            const QString opening = which == "foreign"
                                        ? kForeignOpening
                                        : which == "meaning"
                                              ? "The font you previously chose for displaying the word's meaning "
                                              : "The font you previously chose for printing the meaning of words ";
            // The expected prompt passes through displayText, matching what the chooser's label
            // holds after its line breaks are converted.
            QCOMPARE(prompt, platform::displayText(fonts::prompt(opening, saved)));
        }
        QCOMPARE(*variable, savedAfter);
        QCOMPARE(codesColumn(column), columnAfter);
        // The other saved fonts are untouched.
        for (QString *other : {&pFontOfForeignPref, &pFontOfMeaningPref, &pPrintFontOfMeaningPref})
            if (other != variable)
                QCOMPARE(*other, QStringLiteral("Unrelated"));
        // A successful check shows no message, and its chooser is gone once the check returns.
        QVERIFY(scripted->shown.isEmpty());
        QVERIFY(!dlgFont::existing());
    }

    // Escape in the shown chooser changes nothing; the choice made afterwards
    // counts.
    void checkWithEscape()
    {
        QVERIFY(fixture::createDatabase(path, {fixture::Word{}}, {{"dbFontOfForeign", "Gone"}}));
        db = fixture::open(path);
        pFontOfForeignPref = "Gone";
        scripted->installedFonts = {"Arial", "Verdana"};
        bool stayedOpen = false;
        scripted->modalHandlers.enqueue([&](QDialog *dialog) {
            auto *chooser = static_cast<dlgFont *>(dialog);
            // Set from inside the handler, this timer fires within the chooser's own exec loop
            // started below, so Escape reaches a real modal show.
            QTimer::singleShot(0, chooser, [&stayedOpen, chooser] {
                QTest::keyClick(chooser, Qt::Key_Escape);
                stayedOpen = chooser->isVisible();
                chooser->popFont->setCurrentIndex(1);
                chooser->btnOK->click();
            });
            // Unlike check, this handler runs the real modal loop and returns its result.
            return chooser->exec();
        });
        wndLexorunda::createWithoutOpening()->checkFontForeign();
        QVERIFY(stayedOpen);
        QCOMPARE(pFontOfForeignPref, QStringLiteral("Verdana"));
        QCOMPARE(codesColumn("dbFontOfForeign"), QStringLiteral("Verdana"));
    }

    // Only the first preferences row is written; a refused write is reported
    // and the choice still holds for this session.
    void storeDefault_data()
    {
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("two rows") << false;
        QTest::newRow("read-only database") << true;
    }
    void storeDefault()
    {
        QFETCH(bool, readOnly);
        QVERIFY(fixture::createDatabase(path, {fixture::Word{}}, {{"dbFontOfMeaning", "Gone"}}));
        {
            // The second codes row is added on a separate connection, which is closed before db
            // opens the file.
            QSqlDatabase writer = fixture::open(path);
            QSqlQuery insert(writer);
            QVERIFY(insert.exec("INSERT INTO codes (dbFontOfMeaning) VALUES ('Second')"));
            insert.finish();
            fixture::close(writer);
        }
        // db is opened directly rather than through fixture::open, so that the read-only option
        // can be set before opening.
        db = QSqlDatabase::addDatabase("QSQLITE", "fonts-test");
        db.setDatabaseName(path);
        // With QSQLITE_OPEN_READONLY, the check's write fails with SQLite's "attempt to write a
        // readonly database".
        if (readOnly)
            db.setConnectOptions("QSQLITE_OPEN_READONLY");
        QVERIFY(db.open());
        pFontOfMeaningPref = "Gone";
        scripted->installedFonts = {"Arial"};
        // The box is left at its ticked default, so pressing the button with the first row chosen
        // tries to store "Arial".
        scripted->modalHandlers.enqueue([](QDialog *dialog) {
            static_cast<dlgFont *>(dialog)->btnOK->click();
            return 0;
        });
        wndLexorunda::createWithoutOpening()->checkFontMeaning();

        QCOMPARE(pFontOfMeaningPref, QStringLiteral("Arial"));
        const auto rows = fixture::select(path, "SELECT dbFontOfMeaning FROM codes ORDER BY rowid");
        // The second row keeps "Second" in both cases; the first row changes only when the
        // database is writable.
        QCOMPARE(rows, (QList<QVariantList>{{readOnly ? "Gone" : "Arial"}, {"Second"}}));
        // The failure message is the text, then "\r(", then SQLite's own words and ")".
        QCOMPARE(scripted->shown,
                 readOnly ? QStringList{"Unable to save the font as the default font.\r("
                                        "attempt to write a readonly database)"}
                          : QStringList{});
    }
};

LEXORUNDA_TEST_MAIN(TestFonts)
#include "tst_fonts.moc"

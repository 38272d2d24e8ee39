// The main window gets its database: at the start of a session (the stored
// database, or one the user locates) and by File > Open database, with the
// default-database question, the settings file, the saved preferences and
// the selection of the words.
#include "app/dlgFont.h"
#include "app/globals.h"
#include "app/menunames.h"
#include "app/settingsfile.h"
#include "app/textutil.h"
#include "drill/opening.h"
#include "preferences/savedcriteria.h"
#include "drill/wndLexorunda.h"
#include "platform/menudispatch.h"
#include "platform/doubles/scripted.h"
#include "support/files.h"
#include "support/filesizelimit.h"
#include "support/fixture.h"
#include "support/session.h"
#include "support/testmain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSqlQuery>

using namespace globals;

namespace n = menunames;

namespace {

const QString kSqliteFilter = QStringLiteral("sqlite (*.sqlite)");

const QList<fixture::Word> kThreeWords = {
    {.word = "logos"}, {.word = "kai", .meaning = "and"}, {.word = "theos", .meaning = "god"}};

} // namespace

class TestOpenDatabase : public QObject {
    Q_OBJECT
    std::unique_ptr<platform::Scripted> scripted;
    wndLexorunda *w = nullptr;

    QString dataFolder() { return QDir::toNativeSeparators(scripted->root.filePath("data")) + QDir::separator(); }
    QString dataFile(const QString &name) { return scripted->root.filePath("data/" + name); }

    void writeSettings(const QString &database, const QString &folder)
    {
        settings::Values values;
        values.top = 75;
        values.left = 120;
        values.database = database;
        values.dataPath = folder;
        QVERIFY(files::writeSettings(values));
    }

    // The values of the default database's two lines of the settings file.
    QStringList settingsDefault()
    {
        const QByteArray bytes = files::read(settings::filePath());
        if (text::splitLines(bytes).size() < 12)
            return {"<no file>"};
        return files::settingsValues(bytes).mid(2, 2);
    }

    // The start of a session with this database stored as the default.
    void startWith(const QString &name)
    {
        writeSettings(name, dataFolder());
        w->openWindow();
        QVERIFY(bolFlashOpen);
        scripted->shown.clear();
        scripted->modalShown.clear();
    }

private slots:
    void init()
    {
        scripted = std::make_unique<platform::Scripted>();
        scripted->installedFonts = {"Times New Roman", "Arial"};
        QVERIFY(fixture::createDatabase(dataFile("words.sqlite"), kThreeWords));
        QVERIFY(fixture::createDatabase(dataFile("other.sqlite"), {{.word = "hodos"}},
                                        {{"dbSayWord", "1"}, {"dbLanguageName", "Hebrew"}}));
        QFile text(dataFile("text.sqlite"));
        QVERIFY(text.open(QIODevice::WriteOnly));
        text.write("logos\tword\n");
        text.close();
        // The window as it is made: the toolbar disabled.
        w = session::freshWindow();
        w->bbGet->setEnabled(false);
        w->bbSession->setEnabled(false);
        pDatabase = pDataPath = pDefaultDatabase = pDefaultDataPath = QString();
    }

    void cleanup()
    {
        opening::close();
        bolFlashOpen = false;
        w->clearChanges();
        scripted.reset();
    }

    // The start of a session: the stored database opens at once; a missing
    // one is located, and the answer to the default question is written to
    // the settings file before the file is connected.
    void atStart_data()
    {
        QTest::addColumn<QString>("stored");   // the stored default: "none" for a first start
        QTest::addColumn<QString>("chosen");   // the located file; "" cancels
        QTest::addColumn<platform::Answer>("answer");
        QTest::addColumn<QString>("database"); // pDatabase afterwards
        QTest::addColumn<QStringList>("defaultAfter"); // pDefaultDatabase, pDefaultDataPath; "<folder>"
        QTest::addColumn<bool>("written");     // the settings file was rewritten
        QTest::addColumn<QString>("message");

        const auto Yes = platform::Answer::Action, No = platform::Answer::Cancel;
        QTest::newRow("stored database found")
            << "words.sqlite" << "" << No << "words.sqlite"
            << QStringList{"words.sqlite", "<folder>"} << false << "";
        QTest::newRow("first start, located, Yes please")
            << "none" << "words.sqlite" << Yes << "words.sqlite"
            << QStringList{"words.sqlite", "<folder>"} << true << "";
        QTest::newRow("stored one missing, located, No thanks")
            << "gone.sqlite" << "words.sqlite" << No << "words.sqlite"
            << QStringList{"XXX", "XXX"} << true << "";
        QTest::newRow("located, cancelled")
            << "gone.sqlite" << "" << Yes << "gone.sqlite"
            << QStringList{"gone.sqlite", "<folder>"} << false << "";
        QTest::newRow("Yes please, then the file is no database")
            << "none" << "text.sqlite" << Yes << "text.sqlite"
            << QStringList{"text.sqlite", "<folder>"} << true
            << "Unable to connect to the Lexorunda.sqlite database.\r(file is not a database)";
    }
    void atStart()
    {
        QFETCH(QString, stored);
        QFETCH(QString, chosen);
        QFETCH(platform::Answer, answer);
        QFETCH(QString, database);
        QFETCH(QStringList, defaultAfter);
        QFETCH(bool, written);
        QFETCH(QString, message);
        if (stored != "none")
            writeSettings(stored, dataFolder());
        const QByteArray before = files::read(settings::filePath());
        scripted->chosenFiles << (chosen.isEmpty() ? QString() : dataFile(chosen));
        scripted->answers << answer;

        w->openWindow();

        const bool located = stored != "words.sqlite";
        QCOMPARE(scripted->dialogCalls.size(), located ? 1 : 0);
        if (located) {
            const auto &call = scripted->dialogCalls.first();
            QCOMPARE(call.kind, QStringLiteral("open"));
            QCOMPARE(call.title, opening::kLocateTitle);
            QCOMPARE(call.folderOrPath, QDir(scripted->documents).filePath("Lexorunda"));
            QCOMPARE(call.filter, kSqliteFilter);
            QVERIFY(QFileInfo(call.folderOrPath).isDir());
        }
        const bool asked = located && !chosen.isEmpty();
        QCOMPARE(scripted->questionsAsked, asked ? 1 : 0);
        if (asked)
            QCOMPARE(scripted->shown.first(), opening::kDefaultQuestion);
        QCOMPARE(scripted->shown.mid(asked ? 1 : 0), message.isEmpty() ? QStringList() : QStringList{message});

        const bool opened = message.isEmpty() && (!located || !chosen.isEmpty());
        QCOMPARE(bolFlashOpen, opened);
        QCOMPARE(db.isOpen(), opened);
        QCOMPARE(pDatabase, database);
        QCOMPARE(pDataPath, dataFolder());
        defaultAfter.replaceInStrings("<folder>", dataFolder());
        QCOMPARE((QStringList{pDefaultDatabase, pDefaultDataPath}), defaultAfter);
        if (written)
            QCOMPARE(settingsDefault(), defaultAfter);
        else if (stored != "none")
            QCOMPARE(files::read(settings::filePath()), before);

        // A database that opened has its words selected.
        QCOMPARE(w->bbGet->isEnabled(), opened);
        if (opened)
            QCOMPARE(intNumberOfWords, 2);
    }

    // File > Open database: the open database is closed first; the default
    // question comes only after the new one is connected, and "No thanks"
    // leaves the default and the settings file alone.
    void fromTheMenu_data()
    {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<platform::Answer>("answer");
        QTest::addColumn<QString>("message");
        QTest::newRow("Yes please") << "other.sqlite" << platform::Answer::Action << "";
        QTest::newRow("No thanks") << "other.sqlite" << platform::Answer::Cancel << "";
        QTest::newRow("cancelled") << "" << platform::Answer::Action << "";
        QTest::newRow("not a database")
            << "text.sqlite" << platform::Answer::Action
            << "Unable to connect to the database.\r(file is not a database)";
        QTest::newRow("missing")
            << "gone.sqlite" << platform::Answer::Action
            << "Unable to connect to the database.\r(unable to open database file)";
    }
    void fromTheMenu()
    {
        QFETCH(QString, chosen);
        QFETCH(platform::Answer, answer);
        QFETCH(QString, message);
        startWith("words.sqlite");
        const QByteArray before = files::read(settings::filePath());
        scripted->chosenFiles << (chosen.isEmpty() ? QString() : dataFile(chosen));
        scripted->answers << answer;

        QVERIFY(platform::MenuDispatch::instance().choose(n::mOpendatabase));

        QCOMPARE(scripted->dialogCalls.size(), 1);
        QCOMPARE(scripted->dialogCalls.first().title, QStringLiteral("Locate your database"));
        QCOMPARE(scripted->dialogCalls.first().folderOrPath,
                 QDir(scripted->documents).filePath("Orvane"));
        QCOMPARE(scripted->dialogCalls.first().filter, kSqliteFilter);
        const bool opened = chosen == "other.sqlite";
        QCOMPARE(scripted->questionsAsked, opened ? 1 : 0);
        QCOMPARE(scripted->shown, opened ? QStringList{opening::kDefaultQuestion}
                                         : message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(bolFlashOpen, opened);
        QCOMPARE(db.isOpen(), opened);
        QCOMPARE(w->bbGet->isEnabled(), opened);
        QCOMPARE(w->bbSession->isEnabled(), opened);
        const bool yes = opened && answer == platform::Answer::Action;
        QCOMPARE(pDatabase, opened ? QString("other.sqlite") : QString("words.sqlite"));
        QCOMPARE(pDefaultDatabase, yes ? QString("other.sqlite") : QString("words.sqlite"));
        QCOMPARE(pDefaultDataPath, dataFolder());
        if (yes)
            QCOMPARE(settingsDefault(), (QStringList{"other.sqlite", dataFolder()}));
        else
            QCOMPARE(files::read(settings::filePath()), before);
        if (opened) {
            QCOMPARE(pLanguageName, QStringLiteral("Hebrew"));
            QCOMPARE(intNumberOfWords, 0);
            QVERIFY(!w->chkSay->isChecked()); // the database says its words
        }
    }

    // A database whose path holds a line break opens, but "Yes please" does
    // not make it the default: the settings file, whose lines it would
    // break, and the stored default stay as they were, and a message says
    // why. At the start the refusal does not clear the stored default either.
    void unstorablePathIsNotMadeTheDefault_data()
    {
        QTest::addColumn<bool>("atStart");
        QTest::addColumn<QString>("folder"); // under the test's root
        QTest::addColumn<QString>("name");
        QTest::newRow("menu, LF in the folder") << false << "new\nline" << "words.sqlite";
        QTest::newRow("menu, CR in the folder") << false << "carriage\rreturn" << "words.sqlite";
        QTest::newRow("menu, CR in the file name") << false << "plain" << "wo\rrds.sqlite";
        QTest::newRow("start, CR LF in the folder") << true << "a\r\nb" << "words.sqlite";
        QTest::newRow("start, LF ending the file name") << true << "plain" << "words.sqlite\n";
    }
    void unstorablePathIsNotMadeTheDefault()
    {
        QFETCH(bool, atStart);
        QFETCH(QString, folder);
        QFETCH(QString, name);
        const QString chosen = scripted->root.filePath(folder) + "/" + name;
        QVERIFY(fixture::createDatabase(chosen, kThreeWords));
        QVERIFY(QFileInfo(chosen).isFile());
        if (atStart)
            writeSettings("gone.sqlite", dataFolder());
        else
            startWith("words.sqlite");
        const QByteArray before = files::read(settings::filePath());
        const QString defaultName = atStart ? "gone.sqlite" : "words.sqlite";
        scripted->chosenFiles << chosen;
        scripted->answers << platform::Answer::Action;

        if (atStart)
            w->openWindow();
        else
            QVERIFY(platform::MenuDispatch::instance().choose(n::mOpendatabase));

        const QString native = QDir::toNativeSeparators(chosen);
        QCOMPARE(scripted->shown,
                 (QStringList{opening::kDefaultQuestion,
                              "There cannot be a line break anywhere in the path to the default "
                              "database (" + native + ").\r\rIt is used for this session only "
                              "and is not your default database."}));
        QCOMPARE(files::read(settings::filePath()), before);
        QCOMPARE((QStringList{pDefaultDatabase, pDefaultDataPath}),
                 (QStringList{defaultName, dataFolder()}));
        QVERIFY(bolFlashOpen && db.isOpen());
        QCOMPARE(pDataPath + pDatabase, native);
        QCOMPARE(intNumberOfWords, 2);
    }

    // Pending changes are offered for saving first; when they could not be
    // written, the old database stays open with them and nothing else runs.
    void pendingChangesStayWithTheirDatabase_data()
    {
        QTest::addColumn<bool>("diskFull");
        QTest::newRow("saved") << false;
        QTest::newRow("save failed") << true;
    }
    void pendingChangesStayWithTheirDatabase()
    {
        QFETCH(bool, diskFull);
        startWith("words.sqlite");
        intRandomCounter = 0;
        w->showWord();
        w->showMeaning();
        w->storeChanges("wrong");
        QVERIFY(bolDirty);
        const QString openBefore = db.databaseName();
        scripted->answers << platform::Answer::Action; // save them
        scripted->chosenFiles << dataFile("other.sqlite");
        {
            std::unique_ptr<FileSizeLimit> limit;
            if (diskFull)
                limit = std::make_unique<FileSizeLimit>(512);
            w->fileOpenDatabase();
        }
        QCOMPARE(scripted->shown.first(),
                 QStringLiteral("Do you want to save the changes that have been made to the database?"));
        if (diskFull) {
            QCOMPARE(scripted->dialogCalls.size(), 0);
            QVERIFY(bolDirty);
            QCOMPARE(intSavePointer, 1);
            QVERIFY(bolFlashOpen && db.isOpen());
            QCOMPARE(db.databaseName(), openBefore);
            QCOMPARE(pWhatIsShowing, QStringLiteral("MEANING")); // not reset
        } else {
            QCOMPARE(scripted->dialogCalls.size(), 1);
            QVERIFY(!bolDirty);
            const auto counters = fixture::select(dataFile("words.sqlite"),
                                                  "SELECT dbCounter FROM flash WHERE dbSequence = 1");
            QCOMPARE(counters, (QList<QVariantList>{{3}}));
            QCOMPARE(pDatabase, QStringLiteral("other.sqlite"));
        }
    }

    // The preferences row reaches the saved copy, the session copy and the
    // screen; a font the user replaces reaches them too.
    void preferencesReachTheSession()
    {
        QVERIFY(fixture::createDatabase(dataFile("prefs.sqlite"), kThreeWords,
                                        {{"dbSizeOfForeign", "0"},
                                         {"dbColorOfForeign", "green"},
                                         {"dbSizeOfMeaning", "40"},
                                         {"dbSeconds", "12a"},
                                         {"dbSearchChapter", "2"},
                                         {"dbFontOfMeaning", "Gone Sans"}}));
        scripted->modalHandlers.enqueue([](QDialog *dialog) {
            auto *chooser = static_cast<dlgFont *>(dialog);
            chooser->popFont->setCurrentIndex(1); // Arial
            chooser->btnOK->click();
            return 0;
        });
        intSeconds = intSizeOfForeign = -1;
        startWith("prefs.sqlite");
        QCOMPARE(intSizeOfForeignPref, 144);
        QCOMPARE(intSizeOfForeign, 144);
        QCOMPARE(pColorOfForeign, QStringLiteral("green"));
        QCOMPARE(intSecondsPref, 12);
        QCOMPARE(intSeconds, 12);
        QVERIFY(!bolSearchChapterPref && !bolSearchChapter);
        QCOMPARE(pFontOfMeaningPref, QStringLiteral("Arial"));
        QCOMPARE(pFontOfMeaning, QStringLiteral("Arial"));
        QCOMPARE(w->lblMeaning->font().family(), QStringLiteral("Arial"));
        QCOMPARE(w->lblMeaning->font().pixelSize(), 40);
        QCOMPARE(w->Timer1->interval(), 12000);
        QCOMPARE(w->lblWord->palette().color(QPalette::WindowText), QColor(Qt::green));
        QCOMPARE(fixture::select(dataFile("prefs.sqlite"), "SELECT dbFontOfMeaning FROM codes"),
                 (QList<QVariantList>{{"Arial"}}));
        QVERIFY(w->chkSay->isChecked()); // the database says nothing
    }

    // A database without its preferences row is reported; it stays
    // connected, but nothing is loaded, shown or selected. (A codes table
    // that lacks a column is refused when the database is opened.)
    void missingPreferencesRow()
    {
        const QString message = savedcriteria::noPreferencesMessage();
        QVERIFY(fixture::createDatabase(dataFile("damaged.sqlite"), kThreeWords, {}, false));
        startWith("words.sqlite");
        intSizeOfForeign = intSizeOfForeignPref = 99;
        pLanguageName = "before";
        w->chkSay->setChecked(false);
        scripted->chosenFiles << dataFile("damaged.sqlite");
        w->fileOpenDatabase();
        QCOMPARE(scripted->shown, (QStringList{opening::kDefaultQuestion, message}));
        QVERIFY(bolFlashOpen && db.isOpen());
        QCOMPARE(intSizeOfForeignPref, 99);
        QCOMPARE(intSizeOfForeign, 99);
        QCOMPARE(pLanguageName, QStringLiteral("before"));
        QVERIFY(!w->chkSay->isChecked());
        QVERIFY(!w->bbGet->isEnabled());
        QVERIFY(scripted->modalShown.isEmpty());
    }
};

LEXORUNDA_TEST_MAIN(TestOpenDatabase)
#include "tst_opendatabase.moc"

// A session as a user lives it, through the real windows offscreen with only
// the platform seams scripted: the first start without a settings file, an
// import, locating the new database, the drill in every mode, the session
// criteria, saving and quitting; then a second start of the program, in a
// fresh process, which finds everything as it was left.
#include "app/globals.h"
#include "app/menu.h"
#include "app/menunames.h"
#include "app/settingsfile.h"
#include "app/wndStart.h"
#include "platform/numberfield.h"
#include "criteria/wndSearch.h"
#include "drill/opening.h"
#include "drill/wndLexorunda.h"
#include "platform/menudispatch.h"
#include "platform/doubles/scripted.h"
#include "support/files.h"
#include "support/fixture.h"
#include "support/session.h"
#include "support/worker.h"
#include "vocabulary/wndImport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

using namespace globals;

namespace n = menunames;

namespace {

const QString kSaveQuestion =
    QStringLiteral("Do you want to save the changes that have been made to the database?");

// Chapter, type, frequency, word, meaning, GK, principal parts, sound file:
// the fields the import window expects unless told otherwise.
const QByteArray kWords = "1\tN\t120\tλόγος\tword\t3056\tλόγου, ὁ\t\r\n"
                          "1\tV\t95\tλέγω\tto say\t3004\t\t\r\n"
                          "2\tA\t40\tκαλός\tbeautiful\t2570\t-ή, -όν\t\r\n"
                          "2\tN\t300\tθεός\tgod\t2316\tθεοῦ, ὁ\t\r\n"
                          "3\tP\t900\tἐν\tin\t1722\t\t\r\n"
                          "3\tO\t2000\tκαί\tand\t2532\t\t\r\n";
constexpr int kWordCount = 6;

// Where the window is left at the end of the first session.
const QPoint kLeftAt(140, 90);

// The seams of one start of the program, with its folders in home.
void useHome(platform::Scripted &scripted, const QString &home)
{
    scripted.appData = home + "/AppData";
    scripted.documents = home + "/Documents";
    scripted.desktop = home + "/Desktop";
    scripted.installedFonts = {"Times New Roman", "Verdana"};
}

QString databasePath(const QString &home)
{
    return home + "/Documents/Orvane/LexorundaGreek.sqlite";
}

// The start of the program: the splash, clicked away, hands over to the
// main window, whose Open handler runs.
wndLexorunda *startProgram()
{
    wndStart *splash = wndStart::instance();
    QTest::mouseClick(splash->Label2, Qt::LeftButton);
    return wndLexorunda::existing();
}

bool choose(const char *item) { return platform::MenuDispatch::instance().choose(item); }

// The card's word and the meaning (empty while the word side shows).
QString card(const wndLexorunda *w)
{
    return w->lblWord->text().trimmed() + "=" + w->lblMeaning->text();
}

// Each word as the drill shows it once its meaning is revealed: sequence,
// difficulty and counter.
struct Shown {
    qint64 sequence, difficulty, counter;
    bool operator==(const Shown &) const = default;
};
QDebug operator<<(QDebug debug, const Shown &s)
{
    const QDebugStateSaver saver(debug);
    return debug.nospace() << "(word " << s.sequence << ": difficulty " << s.difficulty
                           << ", counter " << s.counter << ")";
}

// The words of each sequence, graded as the first session leaves them.
const QList<Shown> kAsLeft = {{1, 5, 5}, {2, 2, 4}, {3, 5, 4}, {4, 5, 4}, {5, 5, 3}, {6, 5, 5}};

} // namespace

// The second start, run in a worker process: args are the home folder.
class SecondStart : public QObject {
    Q_OBJECT
    QString home;

public:
    explicit SecondStart(const QString &home) : home(home) {}

private slots:
    void findsEverythingAsItWasLeft()
    {
        platform::Scripted scripted;
        useHome(scripted, home);
        QVERIFY(QFileInfo::exists(settings::filePath()));

        wndLexorunda *w = startProgram();
        QVERIFY(w && w->isVisible());

        // Nothing is asked: the settings file names the database, which opens.
        QCOMPARE(scripted.dialogCalls.size(), 0);
        QCOMPARE(scripted.shown, QStringList{});
        QCOMPARE(w->pos(), kLeftAt);
        QVERIFY(bolFlashOpen);
        QCOMPARE(opening::storedFile(pDataPath, pDatabase),
                 QFileInfo(databasePath(home)).absoluteFilePath());
        QCOMPARE(Menu::instance().item(n::mIwasright)->shortcut(),
                 QKeySequence(Qt::CTRL | Qt::Key_K));

        // The database's saved criteria, not the first session's: all six words.
        QVERIFY(bolSearchChapter);
        QCOMPARE(intLowChpt, 1);
        QCOMPARE(intHighChpt, 99);
        QCOMPARE(intNumberOfWords + 1, kWordCount);
        QCOMPARE(scripted.modalShown, QStringList{"dlgMessage"});

        // Every word shows the difficulty and counter the first session saved.
        w->bbManual->click();
        QList<Shown> shown;
        for (int i = 0; i < kWordCount; ++i) {
            w->bbNext->click(); // the meaning
            shown << Shown{arrRandom[intRandomCounter], w->intCurrentDifficulty,
                           w->intCurrentCounter};
            QCOMPARE(w->lstDifficulty->currentIndex(), w->intCurrentDifficulty);
            w->bbNext->click(); // the next word
        }
        std::sort(shown.begin(), shown.end(),
                  [](const Shown &a, const Shown &b) { return a.sequence < b.sequence; });
        QCOMPARE(shown, kAsLeft);

        QVERIFY(choose(n::mQuit));
        QCOMPARE(scripted.questionsAsked, 0);
        QCOMPARE(scripted.quitCodes, QList<int>{0});
        opening::close();
    }
};

class TestEndToEnd : public QObject {
    Q_OBJECT

private slots:
    void aSessionAndTheNextStart()
    {
        QTemporaryDir homeDir;
        const QString home = homeDir.path();
        const QString database = databasePath(home);
        const QString textFile = home + "/Documents/greek words.txt";
        QDir().mkpath(home + "/Documents");
        {
            QFile text(textFile);
            QVERIFY(text.open(QIODevice::WriteOnly));
            text.write(kWords);
        }

        platform::Scripted scripted;
        useHome(scripted, home);
        QStringList large; // the large message window's texts
        QVERIFY(!QFileInfo::exists(settings::filePath()));

        // --- The first start: no settings file, no database yet.
        scripted.chosenFiles << QString(); // the locate dialog, cancelled
        wndLexorunda *w = startProgram();
        QVERIFY(w && w->isVisible());
        QVERIFY(QFileInfo::exists(settings::filePath()));
        QCOMPARE(w->pos(), QPoint(10, 50));
        QCOMPARE(scripted.dialogCalls.size(), 1);
        QCOMPARE(scripted.dialogCalls[0].title, opening::kLocateTitle);
        QVERIFY(!bolFlashOpen);
        QVERIFY(!w->bbGet->isEnabled());

        // --- File > Import text file: the window's own choices, Import, Close.
        scripted.chosenFiles << database << textFile;
        scripted.modalHandlers << [](QDialog *dialog) {
            auto *import = qobject_cast<wndImport *>(dialog);
            import->btnImport->click();
            import->PushButton1->click();
            return int(QDialog::Rejected);
        };
        QVERIFY(choose(n::mImporttextfile));
        QCOMPARE(scripted.dialogCalls[1].folderOrPath, database); // the proposed file, taken
        QCOMPARE(scripted.shown.value(1), QStringLiteral("Entered 6 words! \rLongest word: 5\r"
                                                          "Longest meaning: 9\r"
                                                          "Longest principal parts: 8"));
        QVERIFY(!bolFlashOpen); // the import leaves the database to be opened

        // --- File > Open database: the new one, made the default.
        scripted.shown.clear();
        const auto recordLarge = [&large](QDialog *dialog) {
            large << dialog->property("messageText").toString().section('\r', 0, 0);
            return 0;
        };
        scripted.modalDefault = recordLarge;
        scripted.chosenFiles << database;
        scripted.answers << platform::Answer::Action;
        QVERIFY(choose(n::mOpendatabase));
        QCOMPARE(scripted.shown, QStringList{opening::kDefaultQuestion});
        QVERIFY(bolFlashOpen);
        QCOMPARE(large, QStringList{"Found 6 words!"});

        // --- Get, Mix (the scripted shuffle reverses), Manual.
        w->bbGet->click();
        w->bbMix->click();
        QCOMPARE(arrRandom.mid(0, kWordCount), (QList<qint64>{6, 5, 4, 3, 2, 1}));
        w->bbManual->click();
        QCOMPARE(card(w), QStringLiteral("καί="));

        // --- Grade: καί right, ἐν wrong.
        w->bbNext->click();
        QCOMPARE(card(w), QStringLiteral("καί=and"));
        w->bbRight->click();
        w->bbNext->click();
        QCOMPARE(card(w), QStringLiteral("ἐν=in"));
        w->bbWrong->click();
        QCOMPARE(card(w), QStringLiteral("θεός="));
        QCOMPARE(intSavePointer, 2);
        QCOMPARE(intSessionErrors, 1);

        // --- Mix again, saving the two grades; then Automatic mode, with a
        // pause in which the second word's difficulty is set by hand.
        scripted.shown.clear();
        scripted.answers << platform::Answer::Action;
        w->bbMix->click();
        QCOMPARE(scripted.shown, QStringList{kSaveQuestion});
        QVERIFY(!bolDirty);
        w->bbAutomatic->click();
        QCOMPARE(w->pFlashMode, QStringLiteral("AUTO"));
        QVERIFY(w->Timer1->isActive());
        QCOMPARE(card(w), QStringLiteral("λόγος="));
        w->Timer1_Action();
        QCOMPARE(card(w), QStringLiteral("λόγος=word"));
        w->Timer1_Action();
        w->Timer1_Action();
        QCOMPARE(card(w), QStringLiteral("λέγω=to say"));
        w->bbAutomatic->click();
        QCOMPARE(w->pFlashMode, QStringLiteral("PAUSE"));
        QCOMPARE(w->bbAutomatic->text(), QStringLiteral("Resume"));
        QVERIFY(!w->Timer1->isActive());
        w->Timer1_Action(); // a tick that was already queued does nothing
        QCOMPARE(card(w), QStringLiteral("λέγω=to say"));
        QVERIFY(w->lstDifficulty->isEnabled());
        w->lstDifficulty->setCurrentIndex(2);
        w->bbAutomatic->click();
        QCOMPARE(w->pFlashMode, QStringLiteral("AUTO"));
        QCOMPARE(card(w), QStringLiteral("καλός="));
        QCOMPARE(intSavePointer, 1);

        // --- The Session button: the edit is saved, and the criteria window
        // narrows this session to chapters 1 and 2.
        scripted.shown.clear();
        scripted.answers << platform::Answer::Action;
        scripted.modalHandlers.prepend([](QDialog *dialog) {
            auto *search = qobject_cast<wndSearch *>(dialog);
            search->fldLowChpt->setText("1");
            search->fldHighChpt->setText("2");
            search->btnSOK->click();
            return int(QDialog::Accepted);
        });
        large.clear();
        w->bbSession->click();
        session::flushDeletes();
        QCOMPARE(scripted.shown, QStringList{kSaveQuestion});
        QCOMPARE(large, QStringList{"Found 4 words!"});
        QCOMPARE((QList<qint64>{intLowChpt, intHighChpt, intHighChptPref}),
                 (QList<qint64>{1, 2, 99}));

        // --- Manual mode through the keyboard: reveal, then "I was right".
        w->bbManual->click();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        QTest::keySequence(w, Menu::instance().item(n::mNextword)->shortcut());
        QCOMPARE(card(w), QStringLiteral("λόγος=word"));
        QTest::keySequence(w, Menu::instance().item(n::mIwasright)->shortcut());
        QCOMPARE(card(w), QStringLiteral("λέγω="));
        QVERIFY(bolDirty);

        // --- File > Save changes, then leave the window elsewhere and quit.
        scripted.shown.clear();
        scripted.answers << platform::Answer::Action;
        QVERIFY(choose(n::mSavechanges));
        QCOMPARE(scripted.shown, QStringList{kSaveQuestion});
        QVERIFY(!bolDirty);
        w->move(kLeftAt);
        QVERIFY(choose(n::mQuit));
        QCOMPARE(scripted.quitCodes, QList<int>{0});
        QCOMPARE(scripted.questionsAsked, 4);
        opening::close();

        // What the first session left on disk.
        const QStringList values = files::settingsValues(files::read(settings::filePath()));
        QCOMPARE(values, (QStringList{"90", "140", "LexorundaGreek.sqlite",
                                      QDir::toNativeSeparators(home + "/Documents/Orvane/"), "1",
                                      "2", "3", "4", "K", "J", "P", "L"}));
        QCOMPARE(fixture::select(database, "PRAGMA integrity_check"),
                 (QList<QVariantList>{{"ok"}}));

        // --- The second start, in a fresh process.
        auto second = worker::start({home});
        QVERIFY(second);
        const bool finished = worker::finishes(*second);
        const QByteArray report = second->readAllStandardOutput();
        QVERIFY2(finished, report.constData());
    }
};

int secondStart(const QStringList &args)
{
    SecondStart test(args.value(0));
    return QTest::qExec(&test, QStringList{QCoreApplication::applicationFilePath()});
}

LEXORUNDA_TEST_MAIN_WITH_WORKER(TestEndToEnd, secondStart)
#include "tst_endtoend.moc"

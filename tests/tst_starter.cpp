// The starter database that the installation puts where a new user's first
// start looks: made from the repository's word file by the import window's
// own Import, opened by the first start with no font question and its words
// selected; a name that is taken is never touched.
#include "app/globals.h"
#include "drill/opening.h"
#include "drill/starter.h"
#include "drill/wndLexorunda.h"
#include "platform/doubles/scripted.h"
#include "support/files.h"
#include "support/fixture.h"
#include "support/session.h"
#include "support/testmain.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QPushButton>
#include <QRawFont>

using namespace globals;

namespace {

const QString kWords = QStringLiteral(LEXORUNDA_STARTER_WORDS);

// The lines of the word file, each cut into its fields.
QList<QStringList> wordFileLines()
{
    QList<QStringList> lines;
    const QString text = QString::fromUtf8(files::read(kWords));
    for (const QString &line : text.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        lines << line.split(QLatin1Char('\t'));
    return lines;
}

// Everything in a folder, hidden entries included.
QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                      | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

} // namespace

class TestStarter : public QObject {
    Q_OBJECT
    std::unique_ptr<platform::Scripted> scripted;
    QString target;

private slots:
    void init()
    {
        scripted = std::make_unique<platform::Scripted>();
        target = starter::targetPath();
    }
    void cleanup()
    {
        opening::close();
        bolFlashOpen = false;
        scripted.reset();
    }

    // The word file is an import file of the window's language with the
    // fields the making tells the import: chapter, type, frequency, word,
    // meaning. About a hundred words, each once.
    void wordFile()
    {
        const QList<QStringList> lines = wordFileLines();
        QVERIFY2(lines.size() >= 90 && lines.size() <= 130, qPrintable(QString::number(lines.size())));
        QSet<QString> words;
        for (const QStringList &fields : lines) {
            QCOMPARE(fields.size(), 5);
            words << fields[3];
        }
        QCOMPARE(words.size(), lines.size());
    }

    // The database lands where the first start's locate dialog opens, under
    // the name the program looks for first, holding every line of the word
    // file as the import stores it and the saved fonts; nothing else is left
    // beside it, and the seams in place before are back.
    void madeFromTheWordFile()
    {
        QCOMPARE(target, QDir(scripted->documents).filePath("Lexorunda/Lexorunda.sqlite"));
        QStringList messages;
        const starter::Result result =
            starter::make(kWords, target, [&messages](const QString &text) { messages << text; });
        QCOMPARE(result.outcome, starter::Outcome::Made);
        QVERIFY(result.message.contains(QDir::toNativeSeparators(target)));
        QCOMPARE(entriesOf(QFileInfo(target).path()), QStringList{"Lexorunda.sqlite"});
        // The import's Orvane folder was made elsewhere.
        QCOMPARE(entriesOf(scripted->documents), QStringList{"Lexorunda"});
        QVERIFY(messages.last().startsWith("Entered " + QString::number(wordFileLines().size())
                                           + " words!"));
        QVERIFY(scripted->shown.isEmpty());
        QCOMPARE(platform::folders().path(platform::Folder::Documents), scripted->documents);

        QStringList expected;
        for (const QStringList &fields : wordFileLines())
            expected << fields.join('|');
        QCOMPARE(fixture::rowsAsText(target, "SELECT dbChapter, dbType, dbFrequency, dbWord, "
                                             "dbMeaning FROM flash ORDER BY dbSequence"),
                 expected);
        const QString font = starter::kFont;
        QCOMPARE(fixture::rowsAsText(target, "SELECT dbLanguageName, dbSearchChapter, "
                                             "dbSearchType, dbSearchFrequency, dbFontOfForeign, "
                                             "dbFontOfMeaning, dbPrintFontOfMeaning FROM codes"),
                 QStringList{"Greek|1|1|1|" + font + "|" + font + "|" + font});
    }

    // A new user's first start: the locate dialog opens in the starter's
    // folder, the starter opens with no font question on a machine with the
    // fonts the set-up installs, and Get selects every word.
    void firstStartOpensIt()
    {
        QCOMPARE(starter::make(kWords, target).outcome, starter::Outcome::Made);
        QVERIFY(!QFile::exists(settings::filePath()));
        scripted->realFonts = true;
        scripted->chosenFiles << target;
        scripted->answers << platform::Answer::Action;
        wndLexorunda *w = session::freshWindow();
        pDatabase = pDataPath = pDefaultDatabase = pDefaultDataPath = QString();

        w->openWindow();

        QCOMPARE(scripted->dialogCalls.size(), 1);
        QCOMPARE(scripted->dialogCalls.first().title, opening::kLocateTitle);
        QCOMPARE(scripted->dialogCalls.first().folderOrPath, QFileInfo(target).path());
        QCOMPARE(pDatabase, settings::Values().database);
        // No font chooser: the one window is Get's count of the words found.
        QCOMPARE(scripted->modalShown, QStringList{"dlgMessage"});
        QCOMPARE(scripted->shown, QStringList{opening::kDefaultQuestion});
        QVERIFY(bolFlashOpen);
        QCOMPARE(pFontOfForeign, starter::kFont);
        QCOMPARE(pFontOfMeaning, starter::kFont);
        QCOMPARE(pPrintFontOfMeaning, starter::kFont);
        // The index of the last word selected: every word of the file.
        QCOMPARE(intNumberOfWords + 1, qint64(wordFileLines().size()));
        QVERIFY(w->bbGet->isEnabled());
        w->clearChanges();
    }

    // The saved font is installed and draws every letter of the words and
    // meanings.
    void fontCoversTheWords()
    {
        QVERIFY2(QFontDatabase::families().contains(starter::kFont),
                 qPrintable(starter::kFont + " is not installed"));
        const QRawFont raw = QRawFont::fromFont(QFont(starter::kFont));
        QVERIFY(raw.isValid());
        QCOMPARE(raw.familyName(), starter::kFont);
        for (const QStringList &fields : wordFileLines())
            for (const QString &text : {fields[3], fields[4]})
                for (const QChar c : text)
                    QVERIFY2(raw.supportsCharacter(c), qPrintable(text));
    }

    // A name that is taken, by whatever, is left exactly as it was and
    // nothing is added beside it.
    void takenNameLeftAlone_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("a database") << "database";
        QTest::newRow("an empty file") << "empty";
        QTest::newRow("a text file") << "text";
        QTest::newRow("a link to a file") << "link";
        QTest::newRow("a link to nothing") << "dangling";
        QTest::newRow("a folder") << "folder";
    }
    void takenNameLeftAlone()
    {
        QFETCH(QString, kind);
        const QString folder = QFileInfo(target).path();
        QVERIFY(QDir().mkpath(folder));
        if (kind == "database")
            QVERIFY(fixture::createDatabase(target, {{.word = "logos"}}));
        else if (kind == "empty" || kind == "text")
            QVERIFY(files::write(target, kind == "text" ? QByteArray("logos\tword\r\n") : QByteArray()));
        else if (kind == "link" || kind == "dangling")
            QVERIFY(QFile::link(kind == "link" ? kWords : scripted->root.filePath("gone.sqlite"),
                                target));
        else
            QVERIFY(QDir().mkpath(target));
        const QStringList before = entriesOf(folder);
        const QByteArray bytes = files::read(target);
        const QString linkTarget = QFileInfo(target).symLinkTarget();
        const QByteArray words = files::read(kWords);

        const starter::Result result = starter::make(kWords, target);

        QCOMPARE(result.outcome, starter::Outcome::Exists);
        QVERIFY(result.message.contains("left as it is"));
        QCOMPARE(entriesOf(folder), before);
        QCOMPARE(files::read(target), bytes);
        QCOMPARE(QFileInfo(target).symLinkTarget(), linkTarget);
        QCOMPARE(QFileInfo(target).isDir(), kind == "folder");
        QCOMPARE(files::read(kWords), words);
    }

    // A file that appears under the name while the database is being made
    // is not replaced: the made one is dropped.
    void nameTakenWhileMaking()
    {
        bool written = false;
        const starter::Result result = starter::make(kWords, target, [&](const QString &) {
            if (!written)
                written = files::write(target, "someone else's");
        });
        QVERIFY(written);
        QCOMPARE(result.outcome, starter::Outcome::Exists);
        QCOMPARE(files::read(target), QByteArray("someone else's"));
        QCOMPARE(entriesOf(QFileInfo(target).path()), QStringList{"Lexorunda.sqlite"});
    }

    // When the database cannot be made, it says why, and no file of the name
    // nor anything made for it is left.
    void failures_data()
    {
        QTest::addColumn<QString>("problem");
        QTest::addColumn<QString>("message");
        QTest::newRow("no Documents folder") << "documents" << "The Documents folder was not found.";
        QTest::newRow("no word file") << "words" << "The word file was not found: ";
        QTest::newRow("folder cannot be made") << "folder" << "Unable to create the folder ";
        QTest::newRow("a line the import stops at") << "line" << "The words could not be imported from ";
    }
    void failures()
    {
        QFETCH(QString, problem);
        QFETCH(QString, message);
        QString words = kWords;
        QString where = target;
        if (problem == "documents") {
            scripted->documents.clear();
            where = starter::targetPath();
        } else if (problem == "words") {
            words = scripted->root.filePath("missing.txt");
        } else if (problem == "folder") {
            QVERIFY(files::write(scripted->root.filePath("plain"), "x"));
            where = scripted->root.filePath("plain/Lexorunda/Lexorunda.sqlite");
        } else {
            words = scripted->root.filePath("bad.txt");
            QVERIFY(files::write(words, "1\tN\t10\tlogos\tword\n2\tX\t10\tkai\tand\n"));
        }
        QStringList messages;
        const starter::Result result =
            starter::make(words, where, [&messages](const QString &text) { messages << text; });
        QCOMPARE(result.outcome, starter::Outcome::Failed);
        QVERIFY2(result.message.startsWith(message), qPrintable(result.message));
        QVERIFY(!where.isEmpty() || problem == "documents");
        if (!where.isEmpty())
            QVERIFY(!QFileInfo(where).exists() && !QFileInfo(where).isSymLink());
        const QString folder = QFileInfo(target).path();
        QVERIFY(!QFileInfo::exists(folder) || entriesOf(folder).isEmpty());
        if (problem == "line")
            QVERIFY(messages.contains("There is an error in line 2. The TYPE (X) is not one of "
                                      "the proper values (VNAPOGSU)."));
        QVERIFY(scripted->shown.isEmpty());
    }
};

LEXORUNDA_TEST_MAIN(TestStarter)
#include "tst_starter.moc"

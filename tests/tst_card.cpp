// The rules of the card: reading a word, the meaning's line breaks, the type
// captions, the word's colour, the fitting of a text to a label and the
// limits of sizes and the timer period.
#include "drill/card.h"
#include "platform/doubles/scripted.h"
#include "support/fixture.h"
#include "support/testmain.h"

#include <QSqlQuery>
#include <limits>

// Each test gets a fresh platform::Scripted, whose widthOf the fitting tests script and whose root
// holds the database file.
class TestCard : public QObject {
    Q_OBJECT
    std::unique_ptr<platform::Scripted> scripted;

private slots:
    // A new Scripted per test function means a widthOf set by one test never reaches the next.
    void init() { scripted = std::make_unique<platform::Scripted>(); }
    void cleanup() { scripted.reset(); }

    void readWord()
    {
        const QString path = scripted->root.filePath("words.sqlite");
        // Chapter "07" reads back as "7" while frequency "49.9" stays as written, as the expected
        // cells show.
        fixture::Word word{.chapter = "07", .type = "v", .frequency = "49.9", .word = "lego",
                           .meaning = "I say<br />I speak", .principalParts = "eipon",
                           .sayWordFile = "w12", .counter = "-2", .difficulty = "3",
                           .setDiffWordAuto = "0"};
        // A row of nulls with an empty word. Every cell but the sequence reads back as empty text.
        fixture::Word blank{.chapter = QString(), .type = QString(), .frequency = QString(),
                            .word = "", .meaning = QString(), .counter = QString(),
                            .difficulty = QString(), .setDiffWordAuto = QString()};
        QVERIFY(fixture::createDatabase(path, {word, blank}));
        QSqlDatabase db = fixture::open(path);

        // The cells come in the order sequence, word, meaning, parts, difficulty, type, chapter,
        // frequency, auto flag, counter, sound file, not the order of an import line.
        card::LoadedRow row = card::readWord(db, 1);
        QVERIFY(row.ok);
        QCOMPARE(row.cells, (QStringList{"1", "lego", "I say<br />I speak", "eipon", "3", "v", "7",
                                         "49.9", "0", "-2", "w12"}));
        row = card::readWord(db, 2);
        QVERIFY(row.ok);
        // QStringList(10) is ten empty strings, so only the sequence "2" is non-empty.
        QCOMPARE(row.cells, QStringList({"2"}) + QStringList(10));

        // Sequence 9 does not exist, and the message names the missing number.
        row = card::readWord(db, 9);
        QVERIFY(!row.ok);
        QCOMPARE(row.message, QStringLiteral("Unable to look up the word in the database.\r\r"
                                             "(The word 9 is no longer in the database.)"));

        // Dropping the table turns the lookup into a database error, whose text follows the same
        // lead in parentheses.
        QVERIFY(QSqlQuery(db).exec("DROP TABLE flash"));
        row = card::readWord(db, 1);
        QVERIFY(!row.ok);
        QVERIFY2(row.message.startsWith("Unable to look up the word in the database.\r\r(no such "
                                        "table: flash"),
                 qPrintable(row.message));
        QVERIFY(row.message.endsWith(')'));
        fixture::close(db);
    }

    // Only the first two "<br />" tags, in any case but with the blank and slash exactly, become
    // carriage returns. A third tag stays as text.
    void breaks_data()
    {
        QTest::addColumn<QString>("meaning");
        QTest::addColumn<bool>("tagged");
        QTest::addColumn<QString>("caption");
        QTest::newRow("none") << "word" << false << "word";
        QTest::newRow("one") << "x<br />y" << true << "x\ry";
        QTest::newRow("capitals") << "x<BR />y" << true << "x\ry";
        QTest::newRow("two") << "x<br />y<br />z" << true << "x\ry\rz";
        QTest::newRow("three") << "w<br />x<br />y<br />z" << true << "w\rx\ry<br />z";
        QTest::newRow("ends in its only tag") << "x<br />" << true << "x\r";
        // A second tag at the very end is dropped rather than turned into a break, unlike the sole
        // trailing tag in the row above.
        QTest::newRow("ends in the second") << "x<br />y<br />" << true << "x\ry";
        QTest::newRow("only tags") << "<br /><br /><Br />" << true << "\r\r<Br />";
        // Without the blank or the slash it is no tag: nothing is flagged or replaced.
        QTest::newRow("without the blank") << "x<br/>y" << false << "x<br/>y";
        QTest::newRow("without the slash") << "x<br >y" << false << "x<br >y";
    }

    void breaks()
    {
        QFETCH(QString, meaning);
        QFETCH(bool, tagged);
        QFETCH(QString, caption);
        QCOMPARE(card::hasBreakTag(meaning), tagged);
        QCOMPARE(card::meaningCaption(meaning), caption);
    }

    // Only a single known letter, in either case, has a caption. Empty, unknown, doubled or padded
    // text gives empty text.
    void types_data()
    {
        QTest::addColumn<QString>("letter");
        QTest::addColumn<QString>("caption");
        const char *table[][2] = {{"N", "Noun"},    {"n", "Noun"},          {"A", "Adjective"},
                                  {"V", "Verb"},    {"P", "Preposition"},   {"o", "Other"},
                                  {"S", "Stem"},    {"G", "Grammar"},       {"U", "Unknown"},
                                  {"", ""},         {"X", ""},              {"NN", ""},
                                  {" N", ""}};
        // entry[0][0] is zero only for the empty letter, whose row is named "empty".
        for (const auto &entry : table)
            QTest::newRow(entry[0][0] ? entry[0] : "empty") << entry[0] << entry[1];
    }

    void types()
    {
        QFETCH(QString, letter);
        QFETCH(QString, caption);
        QCOMPARE(card::typeCaption(letter), caption);
    }

    // Red, green and blue are matched in any case. Any other name, empty included, gives black.
    void colours_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("RED") << "RED" << QColor(255, 0, 0);
        QTest::newRow("green") << "green" << QColor(0, 255, 0);
        QTest::newRow("Blue") << "Blue" << QColor(0, 0, 255);
        QTest::newRow("black") << "black" << QColor(0, 0, 0);
        QTest::newRow("other") << "purple" << QColor(0, 0, 0);
        QTest::newRow("empty") << "" << QColor(0, 0, 0);
    }

    void colours()
    {
        QFETCH(QString, name);
        QFETCH(QColor, colour);
        QCOMPARE(card::wordColour(name), colour);
    }

    // Difficulties 1 to 5 keep their own row. Anything outside, up to the largest qint64, gives
    // row 0.
    void difficultyRows_data()
    {
        QTest::addColumn<qint64>("difficulty");
        QTest::addColumn<int>("row");
        QTest::newRow("1") << 1LL << 1;
        QTest::newRow("5") << 5LL << 5;
        QTest::newRow("0") << 0LL << 0;
        QTest::newRow("6") << 6LL << 0;
        QTest::newRow("-1") << -1LL << 0;
        QTest::newRow("huge") << std::numeric_limits<qint64>::max() << 0;
    }

    void difficultyRows()
    {
        QFETCH(qint64, difficulty);
        QFETCH(int, row);
        QCOMPARE(card::difficultyRow(difficulty), row);
    }

    // The measured width is the text's length times the point size, plus a
    // fraction that the rule cuts off; a label of width 300.
    void fitting_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<qint64>("size");
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("fitted");
        QTest::addColumn<QList<int>>("measured");

        // For example, "abcde" at 72 is 5 × 72 = 360 wide, over 300, so word size 48 is tried
        // next: 240 fits.
        QTest::newRow("word fits first") << "word" << 72LL << "abcd" << 72LL << QList<int>{72};
        QTest::newRow("word just under") << "word" << 299LL << "a" << 299LL << QList<int>{299};
        // Three letters at 100 measure 300.75, cut to 300. That equals the label and does not fit;
        // 76 gives 228.
        QTest::newRow("word equal fits not") << "word" << 100LL << "abc" << 76LL << QList<int>{100, 76};
        QTest::newRow("word second") << "word" << 72LL << "abcde" << 48LL << QList<int>{72, 48};
        // When the first two sizes are too wide, the third is returned unmeasured. Sixteen letters
        // at 72 and 48 are too wide, so 24 comes back untested.
        QTest::newRow("word third unmeasured") << "word" << 72LL << "abcdefghijklmnop" << 24LL << QList<int>{72, 48};
        QTest::newRow("empty word") << "word" << 72LL << "" << 72LL << QList<int>{72};
        // From 48 the word steps are 48, 24, then 1; from 36 they are 36, 12, then 1.
        QTest::newRow("word third at 48") << "word" << 48LL << "abcdefghijklmnop" << 1LL << QList<int>{48, 24};
        QTest::newRow("word third at 36") << "word" << 36LL << "abcdefghijklmnopqrstuvwxyz" << 1LL << QList<int>{36, 12};
        QTest::newRow("parts second") << "parts" << 36LL << "abcdefghijk" << 24LL << QList<int>{36, 24};
        // Parts from 36 step to 24 and then 12, while meaning from 36 ends at 1 in the row below.
        QTest::newRow("parts third") << "parts" << 36LL << "abcdefghijklmnopqrstu" << 12LL << QList<int>{36, 24};
        QTest::newRow("meaning second") << "meaning" << 36LL << "abcdefghijk" << 24LL << QList<int>{36, 24};
        QTest::newRow("meaning third") << "meaning" << 36LL << "abcdefghijklmnopqrstu" << 1LL << QList<int>{36, 24};
        // The stored size is first held to 1 to 1000. Zero and the lowest qint64 give 1, 5000
        // gives 1000, and empty text fits at the first size.
        QTest::newRow("stored 0") << "meaning" << 0LL << "" << 1LL << QList<int>{1};
        QTest::newRow("stored huge") << "word" << 5000LL << "" << 1000LL << QList<int>{1000};
        QTest::newRow("stored lowest") << "word" << std::numeric_limits<qint64>::min() << "" << 1LL << QList<int>{1};
    }

    void fitting()
    {
        QFETCH(QString, label);
        QFETCH(qint64, size);
        QFETCH(QString, text);
        QFETCH(qint64, fitted);
        QFETCH(QList<int>, measured);

        QList<int> sizes;
        // Any other font or text is made 1e9 wide so it never fits. The sizes list records each
        // measured size in order.
        scripted->widthOf = [&](const QFont &font, const QString &measuredText) {
            sizes << font.pixelSize();
            if (font.family() != "Times New Roman" || measuredText != text)
                return 1e9;
            return font.pixelSize() * measuredText.size() + 0.75;
        };
        const card::Sizes steps = label == "word"    ? card::wordSizes(size)
                                  : label == "parts" ? card::partsSizes(size)
                                                     : card::meaningSizes(size);
        // fitSize gets the label width 300 and the steps built from the stored size for that
        // label.
        QCOMPARE(card::fitSize(text, "Times New Roman", 300, steps), fitted);
        QCOMPARE(sizes, measured);
    }

    // A long text is measured by its first 4,096 characters first (never
    // half of a surrogate pair): when they are as wide as the label, the
    // whole is not measured. Here every letter is as wide as the size but z,
    // which has no width; a meaning label 300 wide, size 36.
    void fittingLongText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("fitted");
        QTest::addColumn<QList<qsizetype>>("measured");
        // The smile is one character stored as a surrogate pair, two units of the QString, as the
        // lengths below count.
        const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80");
        QTest::newRow("beginning wide: third size, never measured whole")
            << QString(1000000, 'a') << 1LL << QList<qsizetype>{4096, 4096};
        // The first 4,096 z's measure 0, below 300, so all 5,098 characters are measured. Only a
        // and b count: 2 × 36 = 72, which fits at 36.
        QTest::newRow("beginning without width: measured whole, fits")
            << QString(4096, 'z') + "ab" + QString(1000, 'z') << 36LL
            << QList<qsizetype>{4096, 5098};
        // Cutting at 4,096 would split the pair, so the beginning is cut to 4,095. The whole is
        // 4,095 + 2 + 10 = 4,107.
        QTest::newRow("a pair is not split")
            << QString(4095, 'z') + smile + QString(10, 'z') << 36LL
            << QList<qsizetype>{4095, 4107};
        // At exactly 4,096 characters the beginning is the whole text. Both 4,096 × 36 and 4,096 ×
        // 24 are too wide, so 1 is returned.
        QTest::newRow("not long: measured whole")
            << QString(4096, 'a') << 1LL << QList<qsizetype>{4096, 4096};
    }
    void fittingLongText()
    {
        QFETCH(QString, text);
        QFETCH(qint64, fitted);
        QFETCH(QList<qsizetype>, measured);
        QList<qsizetype> lengths;
        bool beginnings = true;
        scripted->widthOf = [&](const QFont &font, const QString &measuredText) -> qreal {
            lengths << measuredText.size();
            // beginnings stays true only if each measured text is a prefix of the text, never a
            // piece from its middle.
            beginnings = beginnings && text.startsWith(measuredText);
            // The width counts every character but z at the font's pixel size.
            return qreal(font.pixelSize() * (measuredText.size() - measuredText.count('z')));
        };
        QCOMPARE(card::fitSize(text, "Verdana", 300, card::meaningSizes(36)), fitted);
        QCOMPARE(lengths, measured);
        QVERIFY(beginnings);
    }

    // Widths that are not usable numbers are turned into integers at the ends. NaN and negative
    // widths give 0, and infinity gives the largest qint64.
    void measuring()
    {
        scripted->widthOf = [](const QFont &, const QString &text) {
            return text == "nan" ? std::numeric_limits<qreal>::quiet_NaN()
                                 : text == "inf" ? std::numeric_limits<qreal>::infinity() : -5.0;
        };
        QCOMPARE(card::measuredWidth("Verdana", 10, "nan"), 0);
        QCOMPARE(card::measuredWidth("Verdana", 10, "inf"), std::numeric_limits<qint64>::max());
        QCOMPARE(card::measuredWidth("Verdana", 10, "neg"), 0);
    }

    // One value drives both limits. Font sizes are held to 1 to 1000, and the period is seconds ×
    // 1000, held to one second to one day. For example, 86,400 gives 86,400,000 ms, and the
    // largest qint64 gives the same.
    void limits_data()
    {
        QTest::addColumn<qint64>("value");
        QTest::addColumn<qint64>("fontSize");
        QTest::addColumn<int>("period");
        QTest::newRow("3") << 3LL << 3LL << 3000;
        QTest::newRow("1") << 1LL << 1LL << 1000;
        QTest::newRow("0") << 0LL << 1LL << 1000;
        QTest::newRow("negative") << -12LL << 1LL << 1000;
        QTest::newRow("a day") << 86'400LL << 1000LL << 86'400'000;
        QTest::newRow("huge") << std::numeric_limits<qint64>::max() << 1000LL << 86'400'000;
    }

    void limits()
    {
        QFETCH(qint64, value);
        QFETCH(qint64, fontSize);
        QFETCH(int, period);
        QCOMPARE(card::clampFontSize(value), fontSize);
        QCOMPARE(card::timerPeriod(value), period);
    }
};

LEXORUNDA_TEST_MAIN(TestCard)
#include "tst_card.moc"

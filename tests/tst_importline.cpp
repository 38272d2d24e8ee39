// The rules of one import line and the reading of lines from a file.
#include "support/shortreads.h"
#include "support/testmain.h"
#include "vocabulary/lineimport.h"
#include "vocabulary/linereader.h"

#include <QBuffer>

using namespace lineimport;

namespace {

// Marker that valuesOf writes for a field whose text is null, so that a null value and an empty
// string compare differently in the expected lists.
const QString kNull = QStringLiteral("<NULL>");

// Builds the column map for a data row's map name. A brace list shorter than nine flags leaves the
// rest false, so "word and meaning" ({}) gives the same map as nine falses.
ImportColumnMap mapNamed(const QString &name)
{
    if (name == "all")
        return columnMap({true, true, true, true, true, true, true, true, true});
    if (name == "six")
        return columnMap({true, true, true, true, true, true, false, false, false});
    if (name == "word and meaning")
        return columnMap({});
    if (name == "sound")
        return columnMap({false, false, false, false, false, true, false, false, false});
    // qFatal ends the whole run, so a misspelt map name in a data row stops the test at once.
    qFatal("unknown map");
}

// Walks the Field enum as integers, so it relies on Chapter through SetDifficulty being
// consecutive. Each expected list has eleven entries in that same order.
QStringList valuesOf(const LineResult &result)
{
    QStringList values;
    for (int field = Chapter; field <= SetDifficulty; ++field) {
        const QString text = result.text(Field(field));
        values << (text.isNull() ? kNull : text);
    }
    return values;
}

// Every line of a device; "<INVALID>" for a line that is not valid text.
QStringList readAll(QIODevice *device)
{
    // next returns false for a line that is not valid text; the row then gets "<INVALID>" and
    // reading goes on with the next line.
    LineReader reader(device);
    QStringList lines;
    do {
        QByteArray line;
        lines << (reader.next(&line) ? QString::fromUtf8(line) : QStringLiteral("<INVALID>"));
    } while (!reader.atEnd() && lines.size() < 10);
    // Checked once after the loop. No expected list holds this marker, so any read failure makes
    // the comparison fail.
    if (reader.readFailed())
        lines << QStringLiteral("<READ FAILED>");
    return lines;
}

} // namespace

class TestImportLine : public QObject {
    Q_OBJECT

private slots:
    void columnMapFromFields_data()
    {
        QTest::addColumn<QList<bool>>("holds");
        QTest::addColumn<QList<qint64>>("map");
        // Each row gives nine flags and the eleven-entry map expected from columnMap. Flag i
        // stands for entry i when i is below 3 and for entry i+2 otherwise, because entries 3 and
        // 4 (word and meaning) are always read. Each entry is the 1-based column of its field on
        // the line, or 0 when the field is not read. In "type and difficulty", flags 1 and 7 give
        // type column 1, word 2, meaning 3 and entry 9 column 4.
        QTest::newRow("the first six") << QList<bool>{1, 1, 1, 1, 1, 1, 0, 0, 0}
                                       << QList<qint64>{1, 2, 3, 4, 5, 6, 7, 8, 0, 0, 0};
        QTest::newRow("all nine") << QList<bool>{1, 1, 1, 1, 1, 1, 1, 1, 1}
                                  << QList<qint64>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
        QTest::newRow("none") << QList<bool>{0, 0, 0, 0, 0, 0, 0, 0, 0}
                              << QList<qint64>{0, 0, 0, 1, 2, 0, 0, 0, 0, 0, 0};
        QTest::newRow("all but chapter") << QList<bool>{0, 1, 1, 1, 1, 1, 1, 1, 1}
                                         << QList<qint64>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
        QTest::newRow("type and difficulty") << QList<bool>{0, 1, 0, 0, 0, 0, 0, 1, 0}
                                             << QList<qint64>{0, 1, 0, 2, 3, 0, 0, 0, 0, 4, 0};
    }
    void columnMapFromFields()
    {
        QFETCH(QList<bool>, holds);
        QFETCH(QList<qint64>, map);
        // Value-initialized to all false before the row's flags are copied in, so each row must
        // supply at most nine flags.
        std::array<bool, 9> flags{};
        std::copy(holds.cbegin(), holds.cend(), flags.begin());
        const ImportColumnMap computed = columnMap(flags);
        QCOMPARE(QList<qint64>(computed.cbegin(), computed.cend()), map);
    }

    void lineGivesRow_data()
    {
        QTest::addColumn<QString>("map");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("values"); // chapter ... set difficulty
        // Fields the map does not read get fixed defaults ("999", "", "0", … "4", "5", "1"), and
        // the sound file gets null. The type is upper-cased: "n" becomes "N".
        QTest::newRow("all eleven")
            << "all" << "3\tn\t120\tlogos\tword\t3056\tlogou\tlogos01\t6\t2\t1"
            << QStringList{"3", "N", "120", "logos", "word", "3056", "logou", "logos01", "6", "2", "1"};
        QTest::newRow("word and meaning only")
            << "word and meaning" << "logos\tword"
            << QStringList{"999", "", "0", "logos", "word", "0", "", kNull, "4", "5", "1"};
        // Text fields lose one quote at each end, even an unmatched one ("to say). The sixth field
        // keeps its quotes ("3056"), and a lone quote gives empty text.
        QTest::newRow("quotes")
            << "six" << "1\t\"v\"\t5\t\"lego\"\t\"to say\t\"3056\"\t\"\t\"\""
            << QStringList{"1", "V", "5", "lego", "to say", "\"3056\"", "", kNull, "4", "5", "1"};
        QTest::newRow("one quote each side, inner quotes kept")
            << "word and meaning" << "lego\"\t\"\"to \"say\"\"\""
            << QStringList{"999", "", "0", "lego", "\"to \"say\"\"", "0", "", kNull, "4", "5", "1"};
        // Quotes make the word count as given, although its text is empty; an unquoted empty word
        // is refused in lineStopsImport.
        QTest::newRow("two quotes pass as present and give empty")
            << "word and meaning" << "\"\"\tword"
            << QStringList{"999", "", "0", "", "word", "0", "", kNull, "4", "5", "1"};
        QTest::newRow("blanks kept, nothing trimmed")
            << "word and meaning" << " logos \t word "
            << QStringList{"999", "", "0", " logos ", " word ", "0", "", kNull, "4", "5", "1"};
        // Columns the map reads but the line lacks give empty text, not the defaults used for
        // unread fields.
        QTest::newRow("fewer fields than declared")
            << "all" << "3\tN\t120\tlogos\tword"
            << QStringList{"3", "N", "120", "logos", "word", "", "", kNull, "", "", "0"};
        QTest::newRow("extra fields ignored")
            << "word and meaning" << "logos\tword\t7\textra"
            << QStringList{"999", "", "0", "logos", "word", "0", "", kNull, "4", "5", "1"};
        // The last entry does not follow the text read: "2" here and "yes" in the next row both
        // give "0".
        QTest::newRow("unchecked fields stored as read")
            << "all" << "-3\tu\t2.5\tlogos\tword\tG12\t\tsnd\tmany\t9\t2"
            << QStringList{"-3", "U", "2.5", "logos", "word", "G12", "", "snd", "many", "9", "0"};
        // Thirty digits pass as a chapter, so the number check does not need the value to fit a
        // 64-bit integer.
        QTest::newRow("thirty digits are a number")
            << "all" << "123456789012345678901234567890\tN\t000\tlogos\tword\t\t\t\t\t\tyes"
            << QStringList{"123456789012345678901234567890", "N", "000", "logos", "word", "", "",
                           kNull, "", "", "0"};
        // Quotes are stripped first and the empty result becomes null. The loop in lineGivesRow
        // allows this for the sound file only.
        QTest::newRow("empty sound file gives NULL")
            << "sound" << "logos\tword\t\"\""
            << QStringList{"999", "", "0", "logos", "word", "0", "", kNull, "4", "5", "1"};
        QTest::newRow("sound file named")
            << "sound" << "logos\tword\tlogos-01"
            << QStringList{"999", "", "0", "logos", "word", "0", "", "logos-01", "4", "5", "1"};
    }
    void lineGivesRow()
    {
        QFETCH(QString, map);
        QFETCH(QString, line);
        // The line number only enters messages, and none are expected here.
        const LineResult result = checkLine(line.toUtf8(), mapNamed(map), 1);
        QCOMPARE(result.messages, QStringList());
        QTEST(valuesOf(result), "values");
        // Empty text is never bound as NULL.
        for (int field = Chapter; field <= SetDifficulty; ++field)
            if (field != SoundFile)
                QVERIFY(!result.values[field].isNull);
    }

    void lineStopsImport_data()
    {
        QTest::addColumn<QString>("map");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QStringList>("messages");
        const QString at = "There is an error in line 7. ";
        const QString chapter = at + "The CHAPTER was not properly specified.";
        const QString frequency = at + "The FREQUENCY was not properly specified.";
        const QString comma = "There should not be any commas in the imported numbers.";
        QTest::newRow("chapter with comma") << "six" << "1,000\tN\t5\tw\tm" << QStringList{chapter, comma};
        QTest::newRow("chapter of letters") << "six" << "one\tN\t5\tw\tm" << QStringList{chapter};
        QTest::newRow("chapter nan") << "six" << "nan\tN\t5\tw\tm" << QStringList{chapter};
        QTest::newRow("chapter empty") << "six" << "\tN\t5\tw\tm" << QStringList{chapter};
        // Chapter must be bare digits: a leading blank, quotes, "nan" and an exponent are all
        // refused, unlike text fields, which lose their quotes.
        QTest::newRow("chapter with a blank") << "six" << " 5\tN\t5\tw\tm" << QStringList{chapter};
        QTest::newRow("chapter in quotes") << "six" << "\"5\"\tN\t5\tw\tm" << QStringList{chapter};
        QTest::newRow("chapter with exponent") << "six" << "1e3\tN\t5\tw\tm" << QStringList{chapter};
        // The type is upper-cased before it is reported ("Na" as NA). Quotes are stripped first,
        // so "x" in quotes reports X.
        QTest::newRow("two letters") << "six" << "1\tNa\t5\tw\tm"
                                     << QStringList{at + "The TYPE (NA) is not one of the proper values (VNAPOGSU)."};
        QTest::newRow("empty type") << "six" << "1\t\t5\tw\tm"
                                    << QStringList{at + "The TYPE () is not one of the proper values (VNAPOGSU)."};
        QTest::newRow("quoted wrong type") << "six" << "1\t\"x\"\t5\tw\tm"
                                           << QStringList{at + "The TYPE (X) is not one of the proper values (VNAPOGSU)."};
        QTest::newRow("frequency with comma") << "six" << "1\tN\t1,5\tw\tm" << QStringList{frequency, comma};
        QTest::newRow("frequency of letters") << "six" << "1\tN\tlots\tw\tm" << QStringList{frequency};
        QTest::newRow("no word") << "six" << "1\tN\t5\t\tm" << QStringList{at + "The WORD was not specified."};
        QTest::newRow("no meaning") << "six" << "1\tN\t5\tw" << QStringList{at + "The MEANING was not specified."};
        QTest::newRow("empty line, word and meaning") << "word and meaning" << ""
                                                     << QStringList{at + "The WORD was not specified."};
        // Type, frequency and word are also wrong here, yet only the chapter message appears, so
        // checking stops at the first fault in field order.
        QTest::newRow("only the first fault") << "six" << "x\tNN\tx\t\t" << QStringList{chapter};
    }
    void lineStopsImport()
    {
        QFETCH(QString, map);
        QFETCH(QString, line);
        QTEST(checkLine(line.toUtf8(), mapNamed(map), 7).messages, "messages");
    }

    void lengthsInCharacters()
    {
        // Two-byte Greek letters and a character beyond the basic plane count once each.
        const ImportColumnMap withParts = columnMap({false, false, false, false, true});
        // Flag 4 stands for entry 6, read from the third column. Lengths count code points:
        // "λόγος" without its quotes is 5; "word 😀" is 6, though the emoji takes two UTF-16 units;
        // the parts text is 12. Its comma raises no message, unlike in numbers.
        LineResult result = checkLine(QString("\"λόγος\"\tword 😀\tλέγω, ελεγον").toUtf8(), withParts, 1);
        QCOMPARE(result.messages, QStringList());
        QCOMPARE(result.wordLength, 5);
        QCOMPARE(result.meaningLength, 6);
        QCOMPARE(result.partsLength, 12);
        // An unread field gives length 0.
        result = checkLine("w\tm", withParts, 1);
        QCOMPARE(result.partsLength, 0);
    }

    void utf8Validity_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("valid");
        QTest::newRow("ascii") << QByteArray("logos") << true;
        QTest::newRow("greek") << QString("λόγος").toUtf8() << true;
        QTest::newRow("four bytes") << QString("😀").toUtf8() << true;
        QTest::newRow("latin-1 byte") << QByteArray("caf\xe9") << false;
        QTest::newRow("cut short") << QByteArray("\xce") << false;
        // Besides truncated sequences and bad continuation bytes, isValidUtf8 must refuse overlong
        // forms, encoded surrogates and code points above U+10FFFF.
        QTest::newRow("overlong slash") << QByteArray("\xc0\xaf") << false;
        QTest::newRow("encoded surrogate") << QByteArray("\xed\xa0\x80") << false;
        QTest::newRow("beyond U+10FFFF") << QByteArray("\xf4\x90\x80\x80") << false;
        QTest::newRow("bad continuation") << QByteArray("\xe2\x82x") << false;
    }
    void utf8Validity()
    {
        QFETCH(QByteArray, bytes);
        QTEST(isValidUtf8(bytes), "valid");
    }

    void readLines_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("lines"); // "<INVALID>" for a line that is not valid text
        // Sized so that, as the row "CR LF split between reads" says, the CR and the LF fall in
        // different reads.
        const QByteArray longLine(65535, 'x');
        // A final line end adds no empty line, but an empty line in the middle is kept, and a lone
        // CR also ends a line.
        QTest::newRow("LF, final line end adds nothing") << QByteArray("a\nb\n") << QStringList{"a", "b"};
        QTest::newRow("CR LF") << QByteArray("a\tb\t1\r\nc\r\n") << QStringList{"a\tb\t1", "c"};
        QTest::newRow("lone CR") << QByteArray("a\rb") << QStringList{"a", "b"};
        QTest::newRow("empty line kept") << QByteArray("a\n\nb") << QStringList{"a", "", "b"};
        QTest::newRow("empty file is one empty line") << QByteArray() << QStringList{""};
        QTest::newRow("byte-order mark skipped") << QByteArray("\xef\xbb\xbf" "a\r\n") << QStringList{"a"};
        // readAll decodes each line with fromUtf8, so λ coming back proves that UTF-16 input,
        // chosen by its byte-order mark, is handed out as UTF-8.
        QTest::newRow("UTF-16 little-endian")
            << QByteArray("\xff\xfe" "a\0\t\0\xbb\x03\r\0\n\0b\0", 14) << QStringList{"a\tλ", "b"};
        QTest::newRow("UTF-16 big-endian") << QByteArray("\xfe\xff\0a\0\r\0b", 8) << QStringList{"a", "b"};
        QTest::newRow("UTF-16 lone surrogate")
            << QByteArray("\xff\xfe" "a\0\n\0\x00\xd8\n\0", 10) << QStringList{"a", "<INVALID>"};
        // A NUL makes only its own line invalid; reading goes on with the next one.
        QTest::newRow("UTF-16 NUL")
            << QByteArray("\xff\xfe" "a\0\n\0\0\0b\0\n\0c\0", 14)
            << QStringList{"a", "<INVALID>", "c"};
        QTest::newRow("UTF-8 NUL") << QByteArray("a\nb\0\nc", 6) << QStringList{"a", "<INVALID>", "c"};
        QTest::newRow("invalid UTF-8 line")
            << QByteArray("a\nb\xff\nc") << QStringList{"a", "<INVALID>", "c"};
        QTest::newRow("CR LF split between reads")
            << longLine + "\r\ny" << QStringList{QString(longLine), "y"};
        // A line longer than one read is put together across reads.
        QTest::newRow("line longer than a read")
            << QByteArray(200000, 'z') + "\n" << QStringList{QString(200000, 'z')};
    }
    void readLines()
    {
        QFETCH(QByteArray, bytes);
        QBuffer buffer(&bytes);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        QTEST(readAll(&buffer), "lines");
    }

    // A device may give fewer bytes than asked for: line ends and UTF-16 code
    // units then fall across reads.
    void readLinesInPieces_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // ShortReads gives at most this many bytes per read.
        QTest::addColumn<qint64>("piece"); // the most bytes one read gives
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("UTF-16 byte by byte")
            << QByteArray("\xfe\xff\0a\0\r\0\n\0b", 10) << qint64(1) << QStringList{"a", "b"};
        // A trailing odd byte cannot form a UTF-16 unit, so the last line is reported invalid.
        QTest::newRow("UTF-16 final odd byte")
            << QByteArray("\xff\xfe" "a\0\n\0b", 7) << qint64(3) << QStringList{"a", "<INVALID>"};
        // A CR as the file's last byte ends "cd" and adds no empty line, just as a final LF does.
        QTest::newRow("CR LF across pieces")
            << QByteArray("ab\r\ncd\r") << qint64(3) << QStringList{"ab", "cd"};
        // The byte-order mark and the two-byte λ arrive one byte per read, and both must still be
        // put together.
        QTest::newRow("UTF-8 byte by byte")
            << QByteArray("\xef\xbb\xbf" "\xce\xbb\tx\n") << qint64(1) << QStringList{"λ\tx"};
    }
    void readLinesInPieces()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(qint64, piece);
        ShortReads device(bytes, piece);
        QTEST(readAll(&device), "lines");
    }
};

LEXORUNDA_TEST_MAIN(TestImportLine)
#include "tst_importline.moc"

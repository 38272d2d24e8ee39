// Fuzzes the import of a tab-separated word file: the bytes are read line by
// line by LineReader from a device that hands them over in small pieces (so
// line ends fall across its chunks), every line is checked against a column
// map, and every row it gives is stored in an in-memory database and read back.
//
// The first two bytes choose the map (nine bits: which optional fields the
// file holds) and the largest piece the device hands over (0: all at once).
// The lines read are compared with lines split here from the whole input.
#include "fuzzcheck.h"
#include "support/shortreads.h"
#include "vocabulary/lineimport.h"
#include "vocabulary/linereader.h"
#include "vocabulary/schema.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringDecoder>
#include <QVariant>
#include <algorithm>

using namespace lineimport;

namespace {

struct ExpectedLine {
    bool valid = true;
    QByteArray utf8;
};

// The code units of a file, split into lines at CR LF, LF or a lone CR. A
// final odd byte of a UTF-16 file is a unit that no line end matches: it
// leaves its line invalid.
template <typename Unit>
QList<QList<Unit>> splitUnits(const QList<Unit> &units, Unit cr, Unit lf)
{
    QList<QList<Unit>> lines;
    QList<Unit> line;
    for (qsizetype i = 0; i < units.size(); ++i) {
        if (units[i] == cr || units[i] == lf) {
            lines << line;
            line.clear();
            if (units[i] == cr && i + 1 < units.size() && units[i + 1] == lf)
                ++i;
        } else {
            line << units[i];
        }
    }
    if (!line.isEmpty() || lines.isEmpty())
        lines << line;
    return lines;
}

QList<ExpectedLine> expectedLines(QByteArrayView bytes)
{
    QList<ExpectedLine> expected;
    const bool le = bytes.startsWith("\xFF\xFE");
    const bool be = bytes.startsWith("\xFE\xFF");
    if (!le && !be) {
        if (bytes.startsWith("\xEF\xBB\xBF"))
            bytes = bytes.sliced(3);
        QList<char> units(bytes.begin(), bytes.end());
        for (const QList<char> &line : splitUnits<char>(units, '\r', '\n')) {
            const QByteArray utf8(line.constData(), line.size());
            const bool valid = isValidUtf8(utf8) && !utf8.contains('\0');
            expected << ExpectedLine{valid, valid ? utf8 : QByteArray()};
        }
        return expected;
    }
    bytes = bytes.sliced(2);
    // Units are 0 to 0xFFFF; -1 stands for a final odd byte.
    QList<int> units;
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2) {
        const int first = uchar(bytes[i]), second = uchar(bytes[i + 1]);
        units << (le ? first | second << 8 : first << 8 | second);
    }
    if (bytes.size() % 2)
        units << -1;
    for (const QList<int> &line : splitUnits<int>(units, 0x0D, 0x0A)) {
        QString text;
        bool valid = true;
        for (int unit : line) {
            valid = valid && unit > 0; // a NUL is no text either
            text += QChar(char16_t(std::max(unit, 0)));
        }
        for (qsizetype i = 0; valid && i < text.size(); ++i) {
            if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
                ++i;
            else if (text[i].isSurrogate())
                valid = false;
        }
        expected << ExpectedLine{valid, valid ? text.toUtf8() : QByteArray()};
    }
    return expected;
}

QSqlDatabase *g_db = nullptr;

// The text columns as stored for the row just inserted, read back as their
// bytes (read as text, the engine would turn U+FFFE and U+FFFF into U+FFFD).
void checkStored(const LineResult &result)
{
    QSqlQuery query(*g_db);
    query.setForwardOnly(true);
    FUZZ_CHECK(query.exec(QStringLiteral(
        "SELECT CAST(dbType AS BLOB), CAST(dbWord AS BLOB), CAST(dbMeaning AS BLOB), "
        "CAST(dbPrincipalParts AS BLOB), CAST(dbSayWordFile AS BLOB), dbSetDiffWordAuto "
        "FROM flash ORDER BY dbSequence DESC LIMIT 1")));
    FUZZ_CHECK(query.next());
    const Field texts[] = {Type, Word, Meaning, PrincipalParts, SoundFile};
    for (int column = 0; column < 5; ++column) {
        const schema::BoundText &bound = result.values[texts[column]];
        FUZZ_CHECK(query.value(column).isNull() == bound.isNull);
        FUZZ_CHECK(query.value(column).toByteArray() == bound.utf8);
    }
    const qint64 set = query.value(5).toLongLong();
    FUZZ_CHECK(set == 0 || set == 1);
    query.finish();
}

// UTF-8 bytes as text, keeping a leading U+FEFF (which QString::fromUtf8
// drops as a byte-order mark).
QString decoded(QByteArrayView utf8)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return decoder.decode(utf8);
}

void checkRow(const LineResult &result)
{
    FUZZ_CHECK(!result.values[Word].isNull && !result.values[Meaning].isNull);
    FUZZ_CHECK(result.wordLength == decoded(result.values[Word].utf8).toUcs4().size());
    FUZZ_CHECK(result.meaningLength == decoded(result.values[Meaning].utf8).toUcs4().size());
    FUZZ_CHECK(result.partsLength == decoded(result.values[PrincipalParts].utf8).toUcs4().size());
    for (Field field : {Chapter, Frequency})
        FUZZ_CHECK(isNumeric(result.values[field].utf8));
    const QByteArrayView type = result.values[Type].utf8;
    FUZZ_CHECK(type.size() <= 1 && QByteArrayView("VNAPOGSU").contains(type));
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    static QCoreApplication app(*argc, *argv);
    static QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"),
                                                       QStringLiteral("fuzz"));
    db.setDatabaseName(QStringLiteral(":memory:"));
    QString failure;
    if (!db.open() || !schema::createTables(db, &failure)) {
        std::fprintf(stderr, "cannot make the in-memory database\n");
        std::abort();
    }
    g_db = &db;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 2)
        return 0;
    const uint16_t choice = uint16_t(data[0] | data[1] << 8);
    std::array<bool, 9> holds{};
    for (int i = 0; i < 9; ++i)
        holds[size_t(i)] = choice & (1 << i);
    const ImportColumnMap map = columnMap(holds);
    const QByteArrayView bytes(reinterpret_cast<const char *>(data) + 2, qsizetype(size - 2));
    const QList<ExpectedLine> expected = expectedLines(bytes);

    ShortReads device(bytes.toByteArray(), choice >> 9);
    LineReader reader(&device);
    FUZZ_CHECK(g_db->transaction());
    {
        schema::FlashInsert insert(*g_db);
        FUZZ_CHECK(insert.isPrepared());
        qint64 lineNumber = 0;
        QByteArray line;
        for (;;) {
            const bool valid = reader.next(&line);
            FUZZ_CHECK(lineNumber < expected.size());
            const ExpectedLine &wanted = expected[lineNumber];
            ++lineNumber;
            FUZZ_CHECK(valid == wanted.valid);
            FUZZ_CHECK(line == wanted.utf8);
            if (valid) {
                const LineResult result = checkLine(line, map, lineNumber);
                if (result.messages.isEmpty()) {
                    checkRow(result);
                    FUZZ_CHECK(insert.insert(result.values));
                    checkStored(result);
                } else {
                    for (const QString &message : result.messages)
                        FUZZ_CHECK(!message.isEmpty());
                }
            }
            if (reader.atEnd())
                break;
        }
        FUZZ_CHECK(lineNumber == expected.size());
        FUZZ_CHECK(!reader.readFailed());
    }
    FUZZ_CHECK(g_db->rollback());
    return 0;
}

/*
 * Turns one tab-separated UTF-8 line of an import file into the eleven values of a flash row, or
 * into the messages that stop the import. columnMap gives each field its 1-based position.
 * checkLine cuts fields on demand through Fields, checks chapter and frequency with isNumeric,
 * checks type against a fixed letter set, requires word and meaning, and fills defaults for absent
 * fields. The values point into LineResult::line or into constant strings. characterCount gives
 * the lengths that the importer reports.
 */
#include "vocabulary/lineimport.h"

namespace lineimport {

ImportColumnMap columnMap(const std::array<bool, 9> &holds)
{
    // Word and meaning take slots 3 and 4 as always present, so the nine flags fill the eleven
    // Field slots. With every flag false, Word is 1, Meaning is 2 and the rest are 0. With only
    // holds[0] set, Chapter is 1, Word is 2 and Meaning is 3.
    const std::array<bool, 11> present = {holds[0], holds[1], holds[2], true,     true,    holds[3],
                                          holds[4], holds[5], holds[6], holds[7], holds[8]};
    ImportColumnMap map{};
    qint64 position = 0;
    for (size_t i = 0; i < present.size(); ++i)
        map[i] = present[i] ? ++position : 0;
    return map;
}

bool isNumeric(QByteArrayView field)
{
    qsizetype i = 0;
    const qsizetype n = field.size();
    const auto isDigit = [&](qsizetype at) { return at < n && field[at] >= '0' && field[at] <= '9'; };
    // Examples: "+3.5", "5." and ".5" pass, while "." and "-" fail because no digit was seen.
    if (i < n && (field[i] == '-' || field[i] == '+'))
        ++i;
    bool digits = false;
    while (isDigit(i)) {
        ++i;
        digits = true;
    }
    if (i < n && field[i] == '.') {
        ++i;
        while (isDigit(i)) {
            ++i;
            digits = true;
        }
    }
    return digits && i == n;
}

QByteArrayView removeQuotes(QByteArrayView field)
{
    // A lone '"' becomes empty after the first step, so nothing further is chopped.
    if (field.startsWith('"'))
        field = field.sliced(1);
    if (field.endsWith('"'))
        field.chop(1);
    return field;
}

qint64 characterCount(QByteArrayView utf8)
{
    qint64 count = 0;
    // Only lead bytes are counted, so "é" (C3 A9) counts as one.
    for (char c : utf8)
        count += (uchar(c) & 0xC0) != 0x80; // continuation bytes are no characters
    return count;
}

bool isValidUtf8(QByteArrayView bytes)
{
    const auto *p = reinterpret_cast<const uchar *>(bytes.data());
    const qsizetype n = bytes.size();
    qsizetype i = 0;
    while (i < n) {
        const uchar c = p[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        int more = 0;
        // Lead bytes C0, C1 and F5 and above reach the final else and fail. Only the second byte
        // has a narrowed range; later bytes just need the 10xxxxxx form.
        uint low = 0x80, high = 0xBF; // the allowed range of the second byte
        if (c >= 0xC2 && c <= 0xDF) {
            more = 1;
        } else if (c >= 0xE0 && c <= 0xEF) {
            more = 2;
            if (c == 0xE0)
                low = 0xA0;  // overlong
            if (c == 0xED)
                high = 0x9F; // surrogates
        } else if (c >= 0xF0 && c <= 0xF4) {
            more = 3;
            if (c == 0xF0)
                low = 0x90;  // overlong
            if (c == 0xF4)
                high = 0x8F; // beyond U+10FFFF
        } else {
            return false;
        }
        // The sequence's last byte sits at i+more, so a sequence cut off by the end of the text
        // fails here.
        if (i + more >= n)
            return false;
        if (p[i + 1] < low || p[i + 1] > high)
            return false;
        for (int k = 2; k <= more; ++k)
            if ((p[i + k] & 0xC0) != 0x80)
                return false;
        i += more + 1;
    }
    return true;
}

QString LineResult::text(Field field) const
{
    const schema::BoundText &value = values[field];
    if (value.isNull)
        return QString();
    const QString text = QString::fromUtf8(value.utf8);
    // An empty value becomes a non-null empty QString, so that only isNull reads as NULL.
    return text.isNull() ? QString(QLatin1String("")) : text;
}

namespace {

// Field n (1-based) of a line: the text between the (n-1)-th and n-th tab,
// empty beyond the last tab.
class Fields {
public:
    explicit Fields(QByteArrayView line) : m_line(line) {}
    // position is 1 to 11.
    QByteArrayView at(qint64 position)
    {
        // Scanning while m_scanned <= size lets a trailing tab yield a final empty field. For
        // "a\tb" the fields are [0,1) and [2,3), then m_scanned becomes 4 and scanning stops.
        while (m_count < position && m_scanned <= m_line.size()) {
            const qsizetype tab = m_line.indexOf('\t', m_scanned);
            m_starts[m_count] = m_scanned;
            m_ends[m_count] = tab < 0 ? m_line.size() : tab;
            m_scanned = m_ends[m_count] + 1;
            ++m_count;
        }
        // Fields past the last tab read as empty text, not as null.
        if (m_count < position)
            return QByteArrayView("");
        return m_line.sliced(m_starts[position - 1], m_ends[position - 1] - m_starts[position - 1]);
    }

private:
    QByteArrayView m_line;
    qsizetype m_scanned = 0;
    qint64 m_count = 0;
    std::array<qsizetype, 11> m_starts{}, m_ends{};
};

QString errorAt(qint64 lineNumber)
{
    return QStringLiteral("There is an error in line ") + QString::number(lineNumber)
           + QStringLiteral(". ");
}

schema::BoundText fixed(const char *text) { return {QByteArrayView(text), false}; }

constexpr char kTypes[] = "VNAPOGSU";

} // namespace

LineResult checkLine(const QByteArray &line, const ImportColumnMap &map, qint64 lineNumber)
{
    LineResult result;
    result.line = line;
    auto &values = result.values;
    // Fields views result.line rather than the argument, so the values point into the copy that
    // the result keeps.
    Fields fields(result.line);
    const auto numeric = [&](Field field, const char *name) {
        const QByteArrayView value = fields.at(map[field]);
        if (isNumeric(value)) {
            values[field] = {value, false};
            return true;
        }
        result.messages << errorAt(lineNumber) + QStringLiteral("The ") + QLatin1String(name)
                               + QStringLiteral(" was not properly specified.");
        if (value.contains(','))
            result.messages << QStringLiteral(
                "There should not be any commas in the imported numbers.");
        return false;
    };
    const auto required = [&](Field field, const char *name) {
        const QByteArrayView value = fields.at(map[field]);
        if (value.isEmpty()) {
            result.messages << errorAt(lineNumber) + QStringLiteral("The ") + QLatin1String(name)
                                   + QStringLiteral(" was not specified.");
            return false;
        }
        values[field] = {removeQuotes(value), false};
        return true;
    };
    const auto unchecked = [&](Field field, const char *absent) {
        values[field] = map[field] > 0 ? schema::BoundText{fields.at(map[field]), false}
                                       : fixed(absent);
    };

    if (map[Chapter] > 0) {
        if (!numeric(Chapter, "CHAPTER"))
            return result;
    } else {
        // Absent fields get defaults: chapter "999", type empty, frequency "0".
        values[Chapter] = fixed("999");
    }
    if (map[Type] > 0) {
        const QString type = QString::fromUtf8(removeQuotes(fields.at(map[Type]))).toUpper();
        // The type must be exactly one letter after quotes are removed and it is upper-cased, so
        // "n" is stored as "N". The stored view points into kTypes, not into the line.
        const qsizetype letter = type.size() == 1 ? QLatin1String(kTypes).indexOf(type[0]) : -1;
        if (letter < 0) {
            result.messages << errorAt(lineNumber) + QStringLiteral("The TYPE (") + type
                                   + QStringLiteral(") is not one of the proper values (VNAPOGSU).");
            return result;
        }
        values[Type] = {QByteArrayView(kTypes + letter, 1), false};
    } else {
        values[Type] = fixed("");
    }
    if (map[Frequency] > 0) {
        if (!numeric(Frequency, "FREQUENCY"))
            return result;
    } else {
        values[Frequency] = fixed("0");
    }
    // Short-circuit evaluation means a missing word stops the line before meaning is checked, so
    // only one message is given.
    if (!required(Word, "WORD") || !required(Meaning, "MEANING"))
        return result;
    unchecked(GK, "0");
    values[PrincipalParts] = map[PrincipalParts] > 0
                                 ? schema::BoundText{removeQuotes(fields.at(map[PrincipalParts])), false}
                                 : fixed("");
    // The sound file stays NULL unless the file holds a non-empty value once quotes are removed.
    values[SoundFile] = {QByteArrayView(), true};
    if (map[SoundFile] > 0) {
        const QByteArrayView sound = removeQuotes(fields.at(map[SoundFile]));
        if (!sound.isEmpty())
            values[SoundFile] = {sound, false};
    }
    unchecked(Counter, "4");
    unchecked(Difficulty, "5");
    // Only an absent field or the exact text "1" stores "1"; any other text, including an empty
    // field, stores "0".
    values[SetDifficulty] = map[SetDifficulty] == 0 || fields.at(map[SetDifficulty]) == "1"
                                ? fixed("1")
                                : fixed("0");

    // Lengths are counted on the stored values, after quotes are removed, in characters rather
    // than bytes.
    result.wordLength = characterCount(values[Word].utf8);
    result.meaningLength = characterCount(values[Meaning].utf8);
    result.partsLength = characterCount(values[PrincipalParts].utf8);
    return result;
}

} // namespace lineimport

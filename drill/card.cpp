/*
 * Reads one word's row from table flash and turns its stored values into what the card shows: the
 * meaning caption, the type caption, the word colour, the difficulty popup row, and font sizes.
 * readWord fills LoadedRow.cells in the order of the Cell enum, with the sequence number put in
 * front of the selected columns. Each text side gets three candidate sizes by stepping down from
 * its preferred size, and fitSize tries them in order, measuring through the platform fonts seam.
 * No state is shared between the functions.
 */
#include "drill/card.h"

#include "app/enginemessage.h"
#include "platform/seams.h"
#include "platform/textfont.h"

#include <QFont>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>
#include <cmath>
#include <limits>

namespace card {

namespace {

// Built once from the UTF-16 literal so every search for the tag can be a case-insensitive QString
// search.
const QString kTag = QString::fromUtf16(kBreakTag);

// The largest size worth computing with before the subtraction of a fitting
// step; anything beyond it clamps to the same label size.
constexpr qint64 kSizeRange = 1'000'000;

Sizes stepsDown(qint64 size, qint64 second, qint64 third)
{
    // Clamping before subtracting keeps base - third inside qint64 even for a size at the type's
    // limits. For example, 36 with steps 24 and 48 gives {36, 12, -12}.
    const qint64 base = std::clamp(size, -kSizeRange, kSizeRange);
    return {base, base - second, base - third};
}

} // namespace

LoadedRow readWord(const QSqlDatabase &db, qint64 sequence)
{
    LoadedRow row;
    const QString lookupFailed = QStringLiteral("Unable to look up the word in the database.\r\r(");
    QSqlQuery query(db);
    query.setForwardOnly(true);
    // A failed prepare and a failed exec take the same path through ran, so both report the
    // engine's text in one message.
    bool ran = query.prepare(QStringLiteral(
        "SELECT dbWord, dbMeaning, dbPrincipalParts, dbDifficulty, dbType, dbChapter, "
        "dbFrequency, dbSetDiffWordAuto, dbCounter, dbSayWordFile FROM flash "
        "WHERE dbSequence = ?"));
    if (ran) {
        query.addBindValue(sequence);
        ran = query.exec();
    }
    if (!ran) {
        row.message = lookupFailed + app::engineMessage(query.lastError()) + QStringLiteral(")");
        return row;
    }
    // No row can mean an engine error while stepping or simply no match; only a valid lastError is
    // reported as the engine's words.
    if (!query.next()) {
        const QString failure = query.lastError().isValid()
                                    ? app::engineMessage(query.lastError())
                                    : QStringLiteral("The word %1 is no longer in the database.")
                                          .arg(sequence);
        row.message = lookupFailed + failure + QStringLiteral(")");
        return row;
    }
    // Cell 0 is the sequence as text, and selected column i lands in cell i + 1, so the SELECT's
    // column order must follow the Cell enum from Word onward.
    row.cells.reserve(CellCount);
    row.cells << QString::number(sequence);
    for (int column = 0; column < CellCount - 1; ++column)
        row.cells << query.value(column).toString();
    query.finish();
    row.ok = true;
    return row;
}

bool hasBreakTag(const QString &meaning) { return meaning.contains(kTag, Qt::CaseInsensitive); }

// Example: "a<br />b<br />c<br />d" gives "a\rb\rc<br />d", and "a<br />b<br />" gives "a\rb"
// because the empty third piece is dropped.
QString meaningCaption(const QString &meaning)
{
    const qsizetype first = meaning.indexOf(kTag, 0, Qt::CaseInsensitive);
    if (first < 0)
        return meaning;
    const QString rest = meaning.mid(first + kTag.size());
    const qsizetype second = rest.indexOf(kTag, 0, Qt::CaseInsensitive);
    QString caption = meaning.left(first) + QLatin1Char('\r');
    if (second < 0)
        return caption + rest;
    caption += rest.left(second);
    const QString third = rest.mid(second + kTag.size());
    if (!third.isEmpty())
        caption += QLatin1Char('\r') + third;
    return caption;
}

QString typeCaption(const QString &letter)
{
    static const struct {
        const char *letter;
        const char *caption;
    } kTypes[] = {{"N", "Noun"}, {"A", "Adjective"}, {"V", "Verb"},  {"P", "Preposition"},
                  {"O", "Other"}, {"S", "Stem"},     {"G", "Grammar"}, {"U", "Unknown"}};
    for (const auto &type : kTypes) {
        // The whole text is compared, so "n" gives Noun but "Nn" or an empty letter matches
        // nothing.
        if (letter.compare(QLatin1String(type.letter), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(type.caption);
    }
    return QString();
}

QColor wordColour(const QString &name)
{
    if (name.compare(QLatin1String("red"), Qt::CaseInsensitive) == 0)
        return QColor(255, 0, 0);
    if (name.compare(QLatin1String("green"), Qt::CaseInsensitive) == 0)
        return QColor(0, 255, 0);
    if (name.compare(QLatin1String("blue"), Qt::CaseInsensitive) == 0)
        return QColor(0, 0, 255);
    return QColor(0, 0, 0);
}

int difficultyRow(qint64 difficulty)
{
    // The int conversion happens only inside 1 to 5, so large qint64 values are never narrowed.
    return difficulty >= 1 && difficulty <= 5 ? int(difficulty) : 0;
}

qint64 clampFontSize(qint64 size) { return std::clamp<qint64>(size, 1, 1000); }

// Clamping before the multiply keeps the result inside int: one day is 86,400,000 ms, and 0
// seconds becomes 1,000 ms.
int timerPeriod(qint64 seconds) { return int(std::clamp<qint64>(seconds, 1, 86'400) * 1000); }

// For example, a foreign size of 36 gives {36, 12, -12}; a negative size is later clamped to 1 by
// fitSize.
Sizes wordSizes(qint64 sizeOfForeign) { return stepsDown(sizeOfForeign, 24, 48); }
Sizes partsSizes(qint64 sizeOfParts) { return stepsDown(sizeOfParts, 12, 24); }
Sizes meaningSizes(qint64 sizeOfMeaning) { return stepsDown(sizeOfMeaning, 12, 36); }

qint64 measuredWidth(const QString &family, qint64 size, const QString &text)
{
    // The size is clamped before the int conversion, so any qint64 reaches the font as 1 to 1,000
    // points.
    const QFont font = platform::textFont(family, int(clampFontSize(size)));
    const qreal width = platform::fonts().textWidth(font, text);
    if (!(width > 0))
        return 0; // also a width that is not a number
    // Widths too large for qint64 saturate instead of going through an out-of-range
    // double-to-integer conversion; otherwise 123.9 truncates to 123.
    if (width >= qreal(std::numeric_limits<qint64>::max()))
        return std::numeric_limits<qint64>::max();
    return qint64(std::trunc(width));
}

namespace {

// Whether the text measured at the size is strictly narrower than the label.
// A text grows no narrower as it goes on, so a long text whose beginning is
// already as wide as the label is not measured whole (shaping a million
// letters takes a noticeable moment).
bool narrower(const QString &text, const QString &family, qint64 size, qint64 labelWidth)
{
    constexpr qsizetype kBeginning = 4096;
    if (text.size() > kBeginning) {
        qsizetype cut = kBeginning;
        // Backing off one character keeps the prefix from ending in half of a surrogate pair.
        if (text[cut - 1].isHighSurrogate())
            --cut;
        if (measuredWidth(family, size, text.first(cut)) >= labelWidth)
            return false;
    }
    return measuredWidth(family, size, text) < labelWidth;
}

} // namespace

// A labelWidth of 0 or less can never be beaten, because widths are never negative, so the clamped
// third size is returned; {36, 12, -12} on such a label gives 1.
qint64 fitSize(const QString &text, const QString &family, qint64 labelWidth, const Sizes &sizes)
{
    for (const qint64 size : {sizes.first, sizes.second}) {
        if (narrower(text, family, size, labelWidth))
            return clampFontSize(size);
    }
    return clampFontSize(sizes.third);
}

} // namespace card

// Fuzzes the "<br />" split of a stored meaning into the lines of the card's
// meaning side. The caption is compared with one built here from the pieces
// between the tags, found by a plain scan that matches the tag's ASCII
// letters in either case.
#include "drill/card.h"
#include "fuzzcheck.h"
#include "fuzzinput.h"
#include "platform/seams.h"

#include <QString>
#include <QStringList>

namespace {

const QString kTag = QString::fromUtf16(card::kBreakTag);

bool tagAt(const QString &text, qsizetype at)
{
    if (at + kTag.size() > text.size())
        return false;
    for (qsizetype k = 0; k < kTag.size(); ++k) {
        char16_t c = text[at + k].unicode();
        if (c >= u'A' && c <= u'Z')
            c = char16_t(c - u'A' + u'a');
        if (c != kTag[k].unicode())
            return false;
    }
    return true;
}

// The text before the first tag, between the first and second, and all that
// follows the second (later tags included).
QStringList firstPieces(const QString &text)
{
    QStringList pieces;
    qsizetype start = 0;
    for (qsizetype at = 0; at < text.size() && pieces.size() < 2;) {
        if (tagAt(text, at)) {
            pieces << text.mid(start, at - start);
            at += kTag.size();
            start = at;
        } else {
            ++at;
        }
    }
    pieces << text.mid(start);
    return pieces;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider provider(data, size);
    const bool utf16 = provider.ConsumeBool();
    const QString meaning = consumeText(provider, utf16);

    const QStringList pieces = firstPieces(meaning);
    FUZZ_CHECK(card::hasBreakTag(meaning) == (pieces.size() > 1));

    const QString caption = card::meaningCaption(meaning);
    QString expected = pieces[0];
    if (pieces.size() > 1)
        expected += QLatin1Char('\r') + pieces[1];
    if (pieces.size() > 2 && !pieces[2].isEmpty())
        expected += QLatin1Char('\r') + pieces[2];
    FUZZ_CHECK(caption == expected);

    // On screen every line end is a line break.
    const QString shown = platform::displayText(caption);
    FUZZ_CHECK(!shown.contains(QLatin1Char('\r')));
    return 0;
}

/*
 * Shortens each overlong line of an item's text; initStyleOption lets the base class fill the
 * option and then replaces its text.
 */
#include "platform/longtextdelegate.h"

namespace platform {

namespace {

bool endsLine(QChar c)
{
    return c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar::LineSeparator
           || c == QChar::ParagraphSeparator;
}

} // namespace

QString LongTextDelegate::shownText(const QString &text)
{
    // A text of at most kShown characters in all cannot hold a longer line.
    if (text.size() <= kShown)
        return text;
    QString shown;
    qsizetype start = 0;
    while (start <= text.size()) {
        qsizetype end = start;
        while (end < text.size() && !endsLine(text[end]))
            ++end;
        qsizetype keep = end - start;
        if (keep > kShown) {
            keep = kShown;
            // When the cut falls just after a high surrogate, kShown - 1 characters are kept so
            // the pair is not split.
            if (text[start + keep - 1].isHighSurrogate())
                --keep;
        }
        shown += QStringView(text).mid(start, keep);
        if (end < text.size())
            shown += text[end];
        start = end + 1;
    }
    return shown;
}

void LongTextDelegate::initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const
{
    QStyledItemDelegate::initStyleOption(option, index);
    option->text = shownText(option->text);
}

} // namespace platform

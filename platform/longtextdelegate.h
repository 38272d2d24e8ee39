#pragma once
// An item delegate for lists whose rows show one line each, cut short with an
// ellipsis where the column ends: it hands the style only the beginning of a
// very long line. The style lays out and shapes the whole text it is given to
// find where to cut it, which for a line of a million letters takes seconds
// on every paint; what it shows of the beginning is the same.
#include <QStyledItemDelegate>

namespace platform {

class LongTextDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The characters of a line that are shown at most: more than any column
    // holds.
    static constexpr qsizetype kShown = 4096;

    // The text as the style gets it: every line (ended by a line feed, a
    // carriage return or a line or paragraph separator) longer than kShown
    // characters keeps its first kShown, never half of a surrogate pair; the
    // line ends stay.
    static QString shownText(const QString &text);

protected:
    void initStyleOption(QStyleOptionViewItem *option, const QModelIndex &index) const override;
};

} // namespace platform

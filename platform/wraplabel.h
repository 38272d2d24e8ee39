#pragma once
// A word-wrapped plain-text label that also shows a text holding a very long
// run without a place to break (see textlines.h): QLabel lays such a run out
// on one line as wide as the run, cut at the label's edge, and in time that
// grows with the whole run. This label breaks the run anywhere into lines of
// its width, between words elsewhere, and lays out only the lines that stand
// in it, from the top. Every other text it shows exactly as QLabel does.
#include <QLabel>

namespace platform {

class WrapLabel : public QLabel {
    Q_OBJECT
public:
    explicit WrapLabel(QWidget *parent = nullptr);

    // Whether the label draws its text itself: word-wrapped, holding a long
    // run.
    bool breaksLongRuns() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // The last text looked at for a long run, and the answer.
    mutable QString m_checked;
    mutable bool m_longRun = false;
};

} // namespace platform

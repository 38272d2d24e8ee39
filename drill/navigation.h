#pragma once
// How the drill's index moves through the selection: forward and back with
// wrap-around at both ends, and whether there is a word to show at all.
#include <QString>

namespace navigation {

// The drill's mode (pFlashMode) and the side the card shows (pWhatIsShowing).
inline const QString kManual = QStringLiteral("MANUAL");
inline const QString kAuto = QStringLiteral("AUTO");
inline const QString kPause = QStringLiteral("PAUSE");
inline const QString kNothing = QStringLiteral("NOTHING");
inline const QString kWord = QStringLiteral("WORD");
inline const QString kMeaning = QStringLiteral("MEANING");

struct Step {
    qint64 index = 0;
    bool wrapped = false; // the step went past an end and came round
};

// One word on: past the last index back to 0.
Step forward(qint64 index, qint64 last);
// One word back: before index 0 round to the last index.
Step back(qint64 index, qint64 last);

// The notices shown when the drill comes round.
QString lastWordNotice();
QString firstWordNotice();

// The notice of Mix, Automatic and Manual on a selection without words (as
// the session window's reload leaves when no word was missed).
QString emptySelectionNotice();

// Whether the selection in globals holds a word at the current index: at
// least one word, and the index inside both the selection and arrRandom.
bool hasCurrentWord();

} // namespace navigation

#pragma once
// The word editor: lists every word of the open database and edits one word
// at a time. The rules (loading, the pending-edit test, checking and writing
// a word) are in vocabulary/wordedit.h; the window reads its controls and
// calls them. A new window is built for every showing; closing it deletes it.
#include "platform/dialog.h"
#include "platform/instance.h"
#include "vocabulary/wordedit.h"

#include <QDialog>
#include <QList>
#include <QRect>
#include <QStringList>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
namespace platform {
class TextArea;
}

class wndModify : public platform::SharedDialog<wndModify> {
    Q_OBJECT
    friend class platform::SharedInstance<wndModify>;

public:
    static constexpr QSize designSize{674, 523};
    static constexpr int tallest = 2000;

    // Shows the one word editor modally and returns when it has closed.
    static void showModal();

    // --- Controls, in the order they are created.
    QGroupBox *GroupBox1;
    QComboBox *popDifficulty;
    QComboBox *popType;
    QLineEdit *fldSay;
    QLineEdit *fldChapter;
    QLabel *lblChapter;
    QLabel *StaticText3;
    QLabel *lblGK;
    QLineEdit *fldGK;
    QLabel *Label1;
    QListView *lstWords;
    platform::TextArea *fldWord;
    platform::TextArea *fldPrincipalParts;
    platform::TextArea *fldMeaning;
    QPushButton *btnDone;
    QLabel *StaticText1;
    QLabel *StaticText2;
    QLabel *lblTotal;
    QLabel *lblTenseForms;

    // --- Properties: the shown word's values as loaded.
    QString strWord;
    QString strMeaning;
    QString strDifficulty;
    QString strType;
    // True while the window fills itself, and for good after the list query
    // failed: Done and the list's Change handler then do nothing.
    bool bolLoading = false;
    QString strChapter;
    QString strSay;
    QString strPrincipalParts;
    QString strGK;
    QStringList arrDetails = QStringList(13);
    // The key (dbSequence) of the word in each row of lstWords. Keys are
    // integers (the table's row ids), kept as numbers: a list of 100,000
    // words opens faster without a string per key.
    QList<qint64> arrWords = QList<qint64>(1);
    // The key of the word shown in the fields (text, despite its prefix).
    QString intCurrentSequence;
    // The row of popType once the shown word was loaded.
    qint64 intTypeLine = 0;

    // --- Handlers.
    void popDifficulty_Open();
    void popType_Open();
    // A new row chosen in the list: a pending edit of the shown word is saved
    // first; the chosen word is shown when that lets the editor go on.
    void lstWords_Change();
    // Done: saves a pending edit and closes, or stays on the word when the
    // save refuses.
    void btnDone_Action();
    // The window's own opening: places it over the main window, fills the list
    // and shows the first word.
    void Event_Open();

    // Loads the word named by intCurrentSequence into the controls. When the
    // lookup fails the user is told and the shown word stays, with
    // intCurrentSequence naming it again.
    void showDetails();
    // Checks the controls and writes the shown word. False (the user told why)
    // keeps the editor on the word with the edit in place.
    bool saveChanges();

    // The pending-edit test: saves when a control differs from its loaded
    // value; true when the editor may leave the word.
    bool pendingEditTest();

    // The rows of lstWords as they stand.
    QStringList listedWords() const;
    // The values the pending-edit test and the save read from the controls.
    wordedit::Shown shownValues() const;
    wordedit::Loaded loadedValues() const;

    // Where each control stands at the design size, in window coordinates,
    // and the edges it keeps its distance to.
    struct Placement {
        QWidget *control;
        QRect design;
        bool stretches; // keeps both top and bottom
        bool moves;     // keeps the bottom only
    };
    const QList<Placement> &placements() const { return m_placements; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    wndModify();
    void openWindow();
    void placeControls();

    class WordListModel;
    WordListModel *m_words = nullptr;
    QList<Placement> m_placements;
    // The key of the word whose values the controls show.
    QString m_shownSequence;
    // A row of popType was chosen by the user since the word was shown.
    bool m_typePicked = false;
    // The table had words when the window opened.
    bool m_hasWords = false;
};

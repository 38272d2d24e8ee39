/*
 * Builds the word editor's controls at fixed design positions, records where each one stands, and
 * moves or stretches them on every resize. On opening, openWindow fills both popups and then runs
 * Event_Open, which reads the key-and-word list through wordedit::readWordList, hands it to the
 * list model and loads the first word with showDetails. Leaving a word, by choosing another row or
 * pressing Done, runs pendingEditTest: it compares shownValues with loadedValues and calls
 * saveChanges only when they differ, and a refused save keeps the editor on the word. bolLoading
 * silences the two handlers while the window fills, and m_shownSequence names the word the
 * controls really show.
 */
#include "vocabulary/wndModify.h"

#include "app/globals.h"
#include "platform/controlbuilder.h"
#include "platform/layout.h"
#include "platform/textfont.h"
#include "platform/mainwindowlink.h"
#include "platform/seams.h"
#include "platform/spellcheck.h"
#include "platform/textarea.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QAbstractListModel>
#include <QStyledItemDelegate>

#include <limits>

using platform::TextSize;

namespace {

// Rows of the word list are 24 high, whatever their font.
class RowHeight : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Keeps the base delegate's width and fixes the height at 24; with uniform item sizes set on
    // the view, one row's hint serves for every row.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        return QSize(QStyledItemDelegate::sizeHint(option, index).width(), 24);
    }
};

} // namespace

// The words of the list, read from the word list's one block of text as the
// view asks for them.
class wndModify::WordListModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;
    // The reset tells the view that every row changed, so it reads the rows again from m_words.
    void setWords(wordedit::WordList words)
    {
        beginResetModel();
        m_words = std::move(words);
        endResetModel();
    }
    const wordedit::WordList &words() const { return m_words; }
    int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        // A flat list has rows only under the invisible root; a valid parent has none.
        return parent.isValid() ? 0 : int(m_words.size());
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
            return QVariant();
        // Only the display and edit roles give text; WordList::word gives a null string for a row
        // outside the list.
        return m_words.word(index.row());
    }

private:
    wordedit::WordList m_words;
};

namespace {

// Stored in globals::msg, not shown, when a word's stored type letter matches no row of popType.
const QString kImproperType = QStringLiteral(
    "Improper type assignment within the database. Must be N, V, A, P, O S, G, or U.");

} // namespace

wndModify::wndModify()
{
    // Closing deletes the window, so each showing builds a new one.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Modify Database"));
    // A close box and a maximise box; no minimise box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint);
    // The width is fixed at the design width, while the height may grow from the design height up
    // to tallest.
    setMinimumSize(designSize);
    setMaximumSize(designSize.width(), tallest);
    resize(designSize);

    // The controls that stand in the group box are the window's own children
    // placed over it: several of them move down with the bottom edge while
    // the box stays, and a child of the box would be cut off at its edge.
    platform::ControlBuilder b;
    // The box ends at y 294 + 175 = 469, the same bottom edge as lstWords (21 + 448).
    GroupBox1 = b.add<QGroupBox>(this, "GroupBox1", QRect(252, 294, 395, 175), TextSize::System);
    GroupBox1->setTitle(QStringLiteral("Textbook Information"));
    popDifficulty = b.popup(this, "popDifficulty", QRect(272, 329, 116, 20));
    popType = b.popup(this, "popType", QRect(410, 329, 183, 20));
    fldSay = b.add<QLineEdit>(this, "fldSay", QRect(410, 363, 92, 21), TextSize::Twelve);
    fldChapter = b.add<QLineEdit>(this, "fldChapter", QRect(410, 393, 92, 22), TextSize::Twelve);
    lblChapter = b.label(this, "lblChapter", QStringLiteral("Chapter in textbook:"),
                         QRect(272, 397, 126, 16));
    StaticText3 = b.label(this, "StaticText3", QStringLiteral("Name of sound file:"),
                          QRect(272, 364, 127, 20));
    lblGK = b.label(this, "lblGK", QStringLiteral("GK Number:"), QRect(272, 426, 88, 20),
                    TextSize::System);
    fldGK = b.add<QLineEdit>(this, "fldGK", QRect(410, 425, 92, 22), TextSize::System);
    Label1 = b.label(this, "Label1", QStringLiteral("+ \".mp3\""), QRect(508, 395, 53, 20),
                     TextSize::System);
    lstWords = b.add<QListView>(this, "lstWords", QRect(13, 21, 206, 448), TextSize::Twelve);
    fldWord = b.add<platform::TextArea>(this, "fldWord", QRect(251, 42, 395, 60),
                                        TextSize::Twelve);
    fldPrincipalParts = b.add<platform::TextArea>(this, "fldPrincipalParts",
                                                  QRect(252, 225, 395, 60), TextSize::Twelve);
    fldMeaning = b.add<platform::TextArea>(this, "fldMeaning", QRect(251, 133, 395, 60),
                                           TextSize::Twelve);
    btnDone = b.button<QPushButton>(this, "btnDone", QStringLiteral("Done"),
                                    QRect(566, 483, 80, 20));
    StaticText1 = b.label(this, "StaticText1", QStringLiteral("Word"), QRect(251, 20, 60, 22),
                          TextSize::System);
    StaticText2 = b.label(this, "StaticText2", QStringLiteral("Meaning"),
                          QRect(251, 110, 60, 22), TextSize::System);
    lblTotal = b.label(this, "lblTotal", QStringLiteral("Total words: "),
                       QRect(13, 485, 206, 16));
    lblTenseForms = b.label(this, "lblTenseForms", QStringLiteral("Tense forms"),
                            QRect(251, 202, 100, 22), TextSize::System);

    // Sizes of the list and the text areas; the word font is set on opening.
    lstWords->setFont(platform::textFont(18));
    fldWord->setFont(platform::textFont(24));
    fldPrincipalParts->setFont(platform::textFont(18));
    fldMeaning->setFont(platform::textFont(18));

    // The model and the delegate are parented to the window and the list, so they are deleted with
    // them.
    m_words = new WordListModel(this);
    lstWords->setModel(m_words);
    lstWords->setItemDelegate(new RowHeight(lstWords));
    lstWords->setUniformItemSizes(true);
    // The list only selects; every edit goes through the fields on the right.
    lstWords->setEditTriggers(QAbstractItemView::NoEditTriggers);
    lstWords->setSelectionMode(QAbstractItemView::SingleSelection);
    lstWords->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    lstWords->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    for (platform::TextArea *area : {fldWord, fldPrincipalParts, fldMeaning})
        platform::addSpellChecking(area);

    // A one-line field takes a text of any length, so a long stored value is
    // shown whole and never cut short by a save (Qt's default is 32767).
    for (QLineEdit *field : {fldSay, fldChapter, fldGK})
        field->setMaxLength(std::numeric_limits<int>::max());

    // Enter in a one-line field presses Done, so it runs the same pending-edit test.
    btnDone->setDefault(true);

    // Tab order runs down the form: list, the three text areas, the two popups, the three fields,
    // then Done.
    setTabOrder(lstWords, fldWord);
    setTabOrder(fldWord, fldPrincipalParts);
    setTabOrder(fldPrincipalParts, fldMeaning);
    setTabOrder(fldMeaning, popDifficulty);
    setTabOrder(popDifficulty, popType);
    setTabOrder(popType, fldSay);
    setTabOrder(fldSay, fldChapter);
    setTabOrder(fldChapter, fldGK);
    setTabOrder(fldGK, btnDone);

    // A caption that needs more room than its given size in this machine's
    // fonts gets it (the ".mp3" label's closing quote, for one).
    for (QLabel *label : {lblChapter, StaticText3, lblGK, Label1, StaticText1, StaticText2,
                          lblTotal, lblTenseForms})
        label->setGeometry(platform::roomForText(label, label->geometry(), designSize.width()));

    // Each placement records the control's geometry as it stands now, so this must run after the
    // captions were widened above; placeControls always places a control from this design
    // rectangle.
    const auto place = [this](QWidget *control, bool stretches, bool moves) {
        m_placements.append({control, control->geometry(), stretches, moves});
    };
    // Anchored at the top: when the window grows taller the box stays put while the moving
    // controls below go down with the bottom edge, as the comment above the builder explains.
    place(GroupBox1, false, false);
    // These keep their distance to the bottom edge: at a height of 723 instead of 523, Done moves
    // from y 483 to y 683.
    for (QWidget *moving : {static_cast<QWidget *>(popDifficulty), static_cast<QWidget *>(popType),
                            static_cast<QWidget *>(fldSay), static_cast<QWidget *>(fldChapter),
                            static_cast<QWidget *>(lblChapter), static_cast<QWidget *>(StaticText3),
                            static_cast<QWidget *>(btnDone), static_cast<QWidget *>(StaticText2),
                            static_cast<QWidget *>(lblTotal)})
        place(moving, false, true);
    for (QWidget *staying : {static_cast<QWidget *>(lblGK), static_cast<QWidget *>(fldGK),
                             static_cast<QWidget *>(Label1), static_cast<QWidget *>(fldWord),
                             static_cast<QWidget *>(fldPrincipalParts),
                             static_cast<QWidget *>(StaticText1),
                             static_cast<QWidget *>(lblTenseForms)})
        place(staying, false, false);
    // The list and the meaning area keep both their top and bottom distances, so they grow by as
    // much as the window does.
    place(lstWords, true, false);
    place(fldMeaning, true, false);

    // Each handler runs inside platform::guard; the signal's arguments are dropped, and the
    // handler is called as a member of this window.
    const auto handle = [this](auto *sender, auto signal, auto handler) {
        connect(sender, signal, this,
                [this, handler] { platform::guard([this, handler] { (this->*handler)(); }); });
    };
    handle(lstWords->selectionModel(), &QItemSelectionModel::selectionChanged,
           &wndModify::lstWords_Change);
    handle(btnDone, &QPushButton::clicked, &wndModify::btnDone_Action);
    // activated comes only from a choice by the user, never from setCurrentIndex, so loading a
    // word does not set m_typePicked.
    connect(popType, &QComboBox::activated, this, [this] { m_typePicked = true; });
}

void wndModify::showModal() { platform::modal().exec(instance()); }

// The popups must hold their rows before Event_Open, because showDetails sets their current rows.
void wndModify::openWindow()
{
    popDifficulty_Open();
    popType_Open();
    Event_Open();
}

void wndModify::popDifficulty_Open()
{
    // Row i stands for the difficulty i + 1; row 0 is shown until a word is loaded.
    popDifficulty->addItems(wordedit::difficultyRows());
    popDifficulty->setCurrentIndex(0);
}

void wndModify::popType_Open()
{
    popType->addItems(wordedit::typeRows());
    popType->setCurrentIndex(0);
}

void wndModify::Event_Open()
{
    // The window is centred only when the main window reports a geometry.
    const QRect main = platform::mainWindowLink().geometry();
    if (!main.isNull())
        platform::centreWindow(this, main);
    // Set before the model reset and setCurrentIndex below, whose selection signals
    // lstWords_Change must ignore.
    bolLoading = true;

    // The word list, the word and its tense forms use the foreign font; the meaning keeps the
    // constructor's font.
    lstWords->setFont(platform::textFont(globals::pFontOfForeign, 18));
    fldWord->setFont(platform::textFont(globals::pFontOfForeign, 24));
    fldPrincipalParts->setFont(platform::textFont(globals::pFontOfForeign, 18));

    wordedit::WordList words;
    QString error;
    if (!wordedit::readWordList(globals::db, &words, &error)) {
        // The window stays empty and Done does nothing; the close box is the
        // way out.
        platform::msgBox(error);
        // bolLoading is never cleared on this path, which is why Done and the list stay inert.
        return;
    }
    // The keys are taken before the list is moved into the model; arrWords[i] is the key of list
    // row i.
    arrWords = words.sequences();
    m_words->setWords(std::move(words));
    const qsizetype count = m_words->words().size();
    lblTotal->setText(QStringLiteral("Total words: ") + QString::number(count));
    m_hasWords = count > 0;
    if (m_hasWords) {
        lstWords->setCurrentIndex(m_words->index(0, 0));
        // arrWords.value(0) is read only when the list has words, so it is a real key.
        intCurrentSequence = QString::number(arrWords.value(0));
        showDetails();
    } else {
        // Nothing to show or edit: the fields stay empty and off.
        for (QWidget *field : {static_cast<QWidget *>(fldWord),
                               static_cast<QWidget *>(fldPrincipalParts),
                               static_cast<QWidget *>(fldMeaning),
                               static_cast<QWidget *>(popDifficulty),
                               static_cast<QWidget *>(popType), static_cast<QWidget *>(fldSay),
                               static_cast<QWidget *>(fldChapter), static_cast<QWidget *>(fldGK)})
            field->setEnabled(false);
    }
    bolLoading = false;
}

void wndModify::showDetails()
{
    QStringList cells;
    QString error;
    // On failure intCurrentSequence is set back to the word the controls still show, so a later
    // save writes into that word's own row.
    if (!wordedit::loadWord(globals::db, intCurrentSequence, &cells, &error)) {
        platform::msgBox(wordedit::lookupMessage(error));
        // The controls still show the previous word: name it again, so that a
        // save writes its values into its own row.
        intCurrentSequence = m_shownSequence;
        return;
    }
    using namespace wordedit;
    arrDetails = cells;
    // Exactly 13 entries whatever loadWord returned: missing cells become null strings, so later
    // lookups never run past the end.
    arrDetails.resize(13);

    strWord = cells[Word];
    fldWord->showText(strWord);
    strMeaning = cells[Meaning];
    fldMeaning->showText(strMeaning);
    strPrincipalParts = cells[PrincipalParts];
    fldPrincipalParts->showText(strPrincipalParts);
    strDifficulty = cells[Difficulty];
    // Stored "3" gives row 2; a value outside 1 to 5, such as "9", gives -1, and the popup is left
    // with no current row.
    popDifficulty->setCurrentIndex(difficultyRow(strDifficulty));
    strType = cells[Type];
    const int row = typeRow(strType);
    if (row >= 0)
        popType->setCurrentIndex(row);
    else
        globals::msg = kImproperType; // the popup keeps its row
    // Taken after the popup was set, so for a type with no row the row the popup kept counts as
    // the loaded one and is not seen as an edit.
    intTypeLine = popType->currentIndex();
    strSay = cells[SayWordFile];
    fldSay->setText(strSay);
    strChapter = cells[Chapter];
    fldChapter->setText(strChapter);
    strGK = cells[GK];
    fldGK->setText(strGK);

    // Set only after a successful load; m_typePicked is cleared because showing a word is not a
    // pick by the user.
    m_shownSequence = intCurrentSequence;
    m_typePicked = false;
}

wordedit::Shown wndModify::shownValues() const
{
    wordedit::Shown shown;
    shown.word = fldWord->text();
    shown.principalParts = fldPrincipalParts->text();
    shown.meaning = fldMeaning->text();
    shown.difficultyRow = popDifficulty->currentIndex();
    shown.typeRow = popType->currentIndex();
    shown.typePicked = m_typePicked;
    shown.say = fldSay->text();
    shown.chapter = fldChapter->text();
    shown.gk = fldGK->text();
    return shown;
}

// arrDetails always holds 13 cells, so loadedFrom finds each one.
wordedit::Loaded wndModify::loadedValues() const
{
    // arrDetails holds the shown word's cells, set with the str values.
    return wordedit::loadedFrom(arrDetails, int(intTypeLine));
}

QStringList wndModify::listedWords() const { return m_words->words().words(); }

bool wndModify::pendingEditTest()
{
    // With no word shown there is nothing to save.
    if (m_shownSequence.isEmpty())
        return true;
    // No field differs from its loaded value: nothing is written.
    if (wordedit::firstDifference(shownValues(), loadedValues()) == wordedit::Field::None)
        return true;
    return saveChanges();
}

// A refusal focuses the field the user must fill, when there is one, and tells the user why; only
// Saved returns true with no message.
bool wndModify::saveChanges()
{
    const wordedit::SaveOutcome outcome =
        wordedit::saveWord(globals::db, intCurrentSequence, shownValues(), loadedValues());
    switch (outcome.result) {
    case wordedit::SaveResult::Saved:
        return true;
    case wordedit::SaveResult::EmptyWord:
        fldWord->setFocus();
        break;
    case wordedit::SaveResult::EmptyChapter:
        fldChapter->setFocus();
        break;
    case wordedit::SaveResult::EmptyMeaning:
        fldMeaning->setFocus();
        break;
    case wordedit::SaveResult::FetchFailed:
    case wordedit::SaveResult::UpdateFailed:
        break;
    }
    platform::msgBox(outcome.message);
    return false;
}

void wndModify::lstWords_Change()
{
    if (bolLoading)
        return;
    const QModelIndexList selected = lstWords->selectionModel()->selectedRows();
    // A cleared selection names no word: the shown word stays, edits and all.
    if (selected.isEmpty())
        return;
    // When the save refuses, intCurrentSequence and the fields stay on the shown word.
    if (!pendingEditTest())
        return;
    // The selected row indexes arrWords, which holds the keys in list order.
    intCurrentSequence = QString::number(arrWords.value(selected.first().row()));
    showDetails();
}

void wndModify::btnDone_Action()
{
    // Also true for good after the word list could not be read.
    if (bolLoading)
        return;
    if (pendingEditTest())
        close();
}

void wndModify::resizeEvent(QResizeEvent *event)
{
    // The base class handles the event first, then every control is placed for the new size.
    QDialog::resizeEvent(event);
    placeControls();
}

void wndModify::placeControls()
{
    using platform::Anchor;
    for (const Placement &p : m_placements) {
        // Each control keeps its left edge; stretching adds top and bottom, moving adds the bottom
        // only, and every other control keeps the top.
        platform::Anchors anchors = Anchor::Left;
        if (p.stretches)
            anchors |= platform::Anchors(Anchor::Top) | Anchor::Bottom;
        else if (p.moves)
            anchors |= Anchor::Bottom;
        else
            anchors |= Anchor::Top;
        p.control->setGeometry(platform::anchoredRect(p.design, designSize, size(), anchors));
    }
}

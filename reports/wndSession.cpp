/*
 * Builds the session window at fixed design positions and fills it once, when openWindow runs,
 * from the session globals and the missed-word list. Each button is wired to its handler through
 * platform::guard. Reset and Reload change the globals as well as the controls, and Reload then
 * closes the window, which deletes itself. resizeEvent keeps the list and Done anchored to the
 * edges as the height changes. timeOfDay formats the two times on the date line.
 */
#include "reports/wndSession.h"
#include "app/globals.h"
#include "app/sessionlists.h"
#include "app/textutil.h"
#include "platform/controlbuilder.h"
#include "platform/layout.h"
#include "platform/longtextdelegate.h"
#include "platform/textfont.h"
#include "platform/mainwindowlink.h"
#include "platform/seams.h"
#include "reports/pagelayout.h"
#include "reports/printcommands.h"

#include <QHeaderView>
#include <QLocale>
#include <QPushButton>
#include <QTreeWidget>
#include <algorithm>

using namespace globals;
using platform::Anchor;

namespace {

// Shared by the constructor and resizeEvent: the anchored geometry is worked out from these
// rectangles against designSize, so they must stay the design-time positions.
const QRect kListRect(19, 198, 354, 164);
const QRect kCloseRect(402, 385, 60, 20);
constexpr int kRowHeight = 24;

QString longTime(const QDateTime &moment)
{
    // The system locale is used, so the date line follows the user's own time format.
    return reports::timeOfDay(moment.time(), QLocale::system());
}

} // namespace

QString reports::timeOfDay(const QTime &time, const QLocale &locale)
{
    // Drop every run of the zone letter t outside quoted text, then the
    // brackets and blanks it leaves ("H:mm:ss (t)", "t HH:mm:ss").
    const QString format = locale.timeFormat(QLocale::LongFormat);
    QString kept;
    bool quoted = false;
    for (const QChar c : format) {
        // Each apostrophe flips the quoted state and is itself kept. A doubled apostrophe, which
        // stands for a literal one, flips twice and leaves the state as it was.
        if (c == QLatin1Char('\''))
            quoted = !quoted;
        if (quoted || c != QLatin1Char('t'))
            kept += c;
    }
    // Only the empty brackets left once the t is gone are removed; brackets with other text in
    // them stay.
    kept.replace(QLatin1String("()"), QString());
    kept = kept.simplified();
    // If nothing is left, as with a format made only of t, the full long format is used unchanged.
    return locale.toString(time, kept.isEmpty() ? locale.timeFormat(QLocale::LongFormat) : kept);
}

wndSession::wndSession()
{
    // Closing deletes the window, so every showing builds a fresh one.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Session Information"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                   | Qt::WindowCloseButtonHint);
    resize(designSize);
    // Equal minimum and maximum widths fix the width; only the height can change, from 329 upward.
    setMinimumSize(designSize.width(), 329);
    setMaximumSize(designSize.width(), 32000);

    platform::ControlBuilder b;
    GroupBox1 = b.group(this, "GroupBox1", QStringLiteral("Session statistics"),
                        QRect(19, 23, 353, 152));
    StaticText_A = b.label(GroupBox1, "StaticText_A", QStringLiteral("Total words in current search:"),
                           QRect(34, 53, 211, 22));
    lblTotal = b.label(GroupBox1, "lblTotal", QString(), QRect(249, 56, 60, 16));
    staticTotal_B = b.label(GroupBox1, "staticTotal_B", QStringLiteral("Total words flashed:"),
                            QRect(34, 85, 153, 16));
    lblTotalFlashed = b.label(GroupBox1, "lblTotalFlashed", QString(), QRect(249, 83, 60, 16));
    StaticText1_C = b.label(GroupBox1, "StaticText1_C", QStringLiteral("Total errors:"),
                            QRect(34, 114, 132, 16));
    lblTotalErrors = b.label(GroupBox1, "lblTotalErrors", QString(), QRect(249, 114, 60, 16));
    lblDate = b.label(GroupBox1, "lblDate", QStringLiteral("Time working:"), QRect(34, 143, 315, 16));
    btnReset = b.button<QPushButton>(this, "btnReset", QStringLiteral("Reset"),
                                     QRect(402, 297, 60, 20));
    btnPrint = b.button<QPushButton>(this, "btnPrint", QStringLiteral("Print"),
                                     QRect(402, 342, 60, 20));
    btnClose = b.button<QPushButton>(this, "btnClose", QStringLiteral("Done"), kCloseRect);
    // Both buttons start disabled; btnReset_Open and btnPrint_Open enable them when errors were
    // recorded.
    btnReset->setEnabled(false);
    btnPrint->setEnabled(false);
    // Return presses Done; no button answers Escape.
    btnReset->setAutoDefault(false);
    btnPrint->setAutoDefault(false);
    btnClose->setDefault(true);

    lstErrors = b.add<QTreeWidget>(this, "lstErrors", kListRect, platform::TextSize::Twelve);
    lstErrors->setColumnCount(2);
    lstErrors->setHeaderHidden(true);
    lstErrors->setRootIsDecorated(false);
    lstErrors->setItemsExpandable(false);
    lstErrors->setUniformRowHeights(true);
    lstErrors->setSelectionMode(QAbstractItemView::SingleSelection);
    lstErrors->setDragEnabled(false);
    lstErrors->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lstErrors->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    lstErrors->setAttribute(Qt::WA_MacShowFocusRect, false);
    lstErrors->header()->setSectionResizeMode(QHeaderView::Interactive);
    lstErrors->header()->setStretchLastSection(true);
    // The word column takes a third of the list: 354 * 33 / 100 gives 116 pixels in integer
    // arithmetic. The meaning column stretches over the rest.
    lstErrors->setColumnWidth(0, kListRect.width() * 33 / 100);
    // Size 14 is set here; Event_Open later changes only the family, so this size stays.
    lstErrors->setFont(platform::textFont(14));
    // A missed word's very long meaning shows its beginning at once.
    lstErrors->setItemDelegate(new platform::LongTextDelegate(lstErrors));

    bReload = b.button<QPushButton>(this, "bReload",
                                    QStringLiteral("Work with the words you have missed this session"),
                                    QRect(20, 374, 352, 36), platform::TextSize::System);
    bReload->setAutoDefault(false);

    // Tab order starts at Done and runs through the buttons, then the group box and the list.
    setTabOrder(btnClose, btnReset);
    setTabOrder(btnReset, btnPrint);
    setTabOrder(btnPrint, bReload);
    setTabOrder(bReload, GroupBox1);
    setTabOrder(GroupBox1, lstErrors);
    connectHandlers();
}

void wndSession::connectHandlers()
{
    // Every click runs its handler inside platform::guard. The lambda captures the window and the
    // member pointer by value, so the connection outlives this call.
    const auto handle = [this](QPushButton *button, void (wndSession::*handler)()) {
        connect(button, &QPushButton::clicked, this,
                [this, handler] { platform::guard([this, handler] { (this->*handler)(); }); });
    };
    handle(btnReset, &wndSession::btnReset_Action);
    handle(btnPrint, &wndSession::btnPrint_Action);
    handle(btnClose, &wndSession::btnClose_Action);
    handle(bReload, &wndSession::bReload_Action);
}

void wndSession::openWindow()
{
    // Each control is filled from the globals first; Event_Open comes last to place the window and
    // write the date line.
    lblTotal_Open();
    lblTotalFlashed_Open();
    lblTotalErrors_Open();
    btnReset_Open();
    btnPrint_Open();
    lstErrors_Open();
    Event_Open();
}

// --- Opening

void wndSession::lblTotal_Open() { lblTotal->setText(QString::number(intNumberOfWords + 1)); }
// The errors label shows intSessionErrors, the count of wrong answers, not the length of the
// missed-word list.
void wndSession::lblTotalFlashed_Open() { lblTotalFlashed->setText(QString::number(intSessionTotal)); }
void wndSession::lblTotalErrors_Open() { lblTotalErrors->setText(QString::number(intSessionErrors)); }
// Reset and Print are enabled only when at least one error is recorded; with none there is nothing
// to clear or print.
void wndSession::btnReset_Open() { btnReset->setEnabled(intSessionErrors > 0); }
void wndSession::btnPrint_Open() { btnPrint->setEnabled(intSessionErrors > 0); }

void wndSession::lstErrors_Open()
{
    // The same rows the printed error list shows.
    const QList<reports::Entry> misses = reports::sessionErrorList().misses;
    // An empty list returns here, before setCurrentItem, which needs a first item.
    if (misses.isEmpty())
        return;
    QList<QTreeWidgetItem *> items;
    items.reserve(misses.size());
    for (const reports::Entry &miss : misses) {
        auto *item = new QTreeWidgetItem({miss.word, miss.meaning});
        // Every row is given a height of 24, which with uniform row heights sets the height of the
        // whole list.
        item->setSizeHint(0, QSize(0, kRowHeight));
        items << item;
    }
    // All rows are added in one call, in answer order, so the first missed word is at the top and
    // selected.
    lstErrors->addTopLevelItems(items);
    lstErrors->setCurrentItem(items.first());
}

void wndSession::Event_Open()
{
    platform::centreWindow(this, platform::mainWindowLink().geometry());
    QFont listFont = lstErrors->font();
    // Only the family is replaced, with the font set for the foreign words; the size 14 from the
    // constructor is kept.
    listFont.setFamily(pFontOfForeign);
    lstErrors->setFont(listFont);
    setDate();
}

void wndSession::setDate()
{
    // Both ends are formatted by timeOfDay: the session start as the main window records it, and
    // the clock's present moment.
    lblDate->setText(QStringLiteral("You have worked from ")
                     + longTime(platform::mainWindowLink().sessionStart()) + QStringLiteral(" to ")
                     + longTime(platform::clock().now()) + QStringLiteral("."));
}

// --- Buttons

void wndSession::btnReset_Action()
{
    if (platform::messages().cautionQuestion(
            QStringLiteral("Do you want to clear the statistics for this session?"), QString())
        != platform::Answer::Action)
        return;
    // The flashed count and the missed words are cleared; the total-words label keeps the size of
    // the selection.
    intSessionTotal = 0;
    lblTotalFlashed->setText(QStringLiteral("0"));
    lblTotalErrors->setText(QStringLiteral("0"));
    sessionlists::clearMissedWords();
    lstErrors->clear();
    // Nothing remains to print or clear, so both buttons are disabled until a new window is
    // opened.
    btnPrint->setEnabled(false);
    btnReset->setEnabled(false);
}

void wndSession::btnPrint_Action() { reports::printErrorList(); }

void wndSession::btnClose_Action() { close(); }

void wndSession::bReload_Action()
{
    // The missed words are copied first: the save question clears the list.
    QList<qint64> missed;
    // The rows read are capped by the stored rows: an error count of 8 with 5 rows in arrErrors
    // reads 5, and a negative count reads none. Column 0 of each row holds the word's sequence
    // number as text.
    const qint64 rows = std::clamp<qint64>(intSessionErrors, 0, arrErrors.size());
    for (qint64 i = 0; i < rows; ++i)
        missed << text::toInteger(arrErrors[i].value(0));

    platform::MainWindowLink &main = platform::mainWindowLink();
    // saveAndReset runs the save question, which clears the missed words; that is why the list was
    // copied above.
    if (!main.saveAndReset()) {
        // The changes the user asked to save are still pending: a new
        // selection would drop them, so nothing changes and the window stays.
        return;
    }
    // Stored as the last index, as elsewhere: 5 missed words give 4, and none gives -1.
    intNumberOfWords = missed.size() - 1;
    arrRandom = missed;
    // The session lists and counters are reset so that the drill starts on the new selection from
    // its first word.
    sessionlists::clear();
    intSessionTotal = 0;
    intRandomCounter = 0;
    main.enableDrillButtons();
    // Closing deletes the window after the main window has enabled its drill buttons.
    close();
}

// --- Window events

void wndSession::resizeEvent(QResizeEvent *event)
{
    // The base class handles the event first; then only the list and Done are repositioned.
    QDialog::resizeEvent(event);
    // The list stretches with the height and Done follows the bottom edge;
    // everything else keeps its place.
    lstErrors->setGeometry(platform::anchoredRect(kListRect, designSize, size(),
                                                  Anchor::Left | Anchor::Top | Anchor::Right
                                                      | Anchor::Bottom));
    // Done keeps its distance from the right and bottom edges; because the width is fixed, only
    // its vertical position changes.
    btnClose->setGeometry(platform::anchoredRect(kCloseRect, designSize, size(),
                                                 Anchor::Right | Anchor::Bottom));
}


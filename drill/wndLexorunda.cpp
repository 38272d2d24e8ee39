/*
 * Builds the main window's controls and keeps them placed as its size changes. The constructor
 * runs Layout (menu bar, white content area and size limits), then CreateControls, which makes the
 * toolbar strip, the details strip and the card labels and passes each to place; place records the
 * control's design rectangle and anchors in m_placements. anchorControls then sets every geometry
 * from those records, and it runs again whenever the window or the content area is resized. Last
 * come the menu handlers, the button connections and the menu enabler, and the window is installed
 * as the platform's main window.
 */
#include "drill/wndLexorunda.h"
#include "app/menu.h"
#include "platform/controlbuilder.h"
#include "platform/menudispatch.h"
#include "platform/seams.h"
#include "platform/wraplabel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QResizeEvent>
#include <QTimer>

using platform::Anchor;
using platform::Anchors;
using platform::TextSize;

namespace {

// Keeping distance to both Left and Right makes a control stretch in width; keeping distance to
// Bottom moves it down as the content area grows.
const Anchors kLeftTop = Anchor::Left | Anchor::Top;
const Anchors kRightTop = Anchor::Right | Anchor::Top;
const Anchors kLeftBottom = Anchor::Left | Anchor::Bottom;
const Anchors kAcrossBottom = Anchor::Left | Anchor::Right | Anchor::Bottom;

// A plain-text label of the card or the details strip, placed later.
QLabel *label(platform::ControlBuilder &builder, QWidget *parent, const char *name,
              const QString &text, TextSize size, Qt::Alignment alignment, bool wraps)
{
    // A wrapped label also breaks a very long word into lines of its width.
    QLabel *control = wraps ? builder.make<platform::WrapLabel>(parent, name, size)
                            : builder.make<QLabel>(parent, name, size);
    // Plain text, so a word or meaning that holds markup characters shows as written and is not
    // read as rich text.
    control->setTextFormat(Qt::PlainText);
    control->setText(text);
    control->setAlignment(alignment);
    control->setWordWrap(wraps);
    return control;
}

} // namespace

wndLexorunda::wndLexorunda()
{
    setObjectName(QStringLiteral("wndLexorunda"));
    // Layout must come first: it creates m_content, which CreateControls and place use.
    Layout();
    CreateControls();
    // Runs once every control is placed, so that each strip's design size is already in
    // m_placements when its children are anchored.
    anchorControls();
    connectButtons();
    AddMenuHandlers(this);
    platform::MenuDispatch::instance().addEnabler(this, [this] { Event_EnableMenuItems(); });
    platform::installMainWindow(this);
}

wndLexorunda::~wndLexorunda()
{
    // Clears the installation only while it still names this window, so destroying any other
    // window leaves the installed one alone.
    if (platform::installedMainWindow() == this)
        platform::installMainWindow(nullptr);
}

wndLexorunda *wndLexorunda::createWithoutOpening()
{
    // A second call hands back the stored window rather than building another.
    if (wndLexorunda *window = existing())
        return window;
    return storeInstance(new wndLexorunda);
}

void wndLexorunda::showFromSplash()
{
    wndLexorunda *main = instance();
    // raise and activateWindow after show bring the window to the front and give it focus.
    main->show();
    main->raise();
    main->activateWindow();
}

QRect wndLexorunda::contentGeometry() const
{
    // The content's top-left corner in screen coordinates, with the content's size: the area below
    // the menu bar, not the frame.
    return QRect(m_content->mapToGlobal(QPoint(0, 0)), m_content->size());
}

void wndLexorunda::Layout()
{
    Menu::instance().installOn(menuBar());
    setWindowTitle(QStringLiteral("Lexorunda"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);

    m_content = platform::named(new QWidget(this), "content");
    QPalette white = m_content->palette();
    white.setColor(QPalette::Window, QColor(255, 255, 255));
    m_content->setPalette(white);
    // Without auto-fill the white Window colour would not be painted behind the children.
    m_content->setAutoFillBackground(true);
    m_content->setMinimumSize(designSize);
    m_content->setMaximumSize(largestSize);
    // The window filters the content's own events, so that its resizes reach eventFilter.
    m_content->installEventFilter(this);
    setCentralWidget(m_content);
    // The limits are the content area's; the window adds the menu bar.
    const int bar = menuBar()->sizeHint().height();
    // For example, with a menu bar 22 pixels high the window's limits become 1080×622 and
    // 1920×1102.
    setMinimumSize(designSize.width(), designSize.height() + bar);
    setMaximumSize(largestSize.width(), largestSize.height() + bar);
    // Starts with the content area at designSize, so the first anchoring reproduces the design
    // rectangles.
    resize(minimumSize());
}

void wndLexorunda::CreateControls() { _CreateControls0(); }

void wndLexorunda::_CreateControls0()
{
    platform::ControlBuilder b;

    recToolbar = b.make<QFrame>(m_content, "recToolbar", TextSize::Container);
    recToolbar->setFrameShape(QFrame::NoFrame);
    QPalette grey = recToolbar->palette();
    grey.setColor(QPalette::Window, QColor(230, 230, 230));
    recToolbar->setPalette(grey);
    recToolbar->setAutoFillBackground(true);
    place(recToolbar, {0, 0, 1080, 69}, Anchor::Left | Anchor::Right | Anchor::Top);

    struct Button {
        // A pointer to member lets the loop below store each new button in its own field.
        QPushButton *wndLexorunda::*member;
        const char *name, *caption;
        QRect rect;
        Anchors anchors;
    };
    const Button buttons[] = {
        {&wndLexorunda::bbSession, "bbSession", "Session", {20, 20, 100, 30}, kLeftTop},
        {&wndLexorunda::bbGet, "bbGet", "Get", {136, 20, 100, 30}, kLeftTop},
        {&wndLexorunda::bbMix, "bbMix", "Mix", {252, 20, 100, 30}, kLeftTop},
        {&wndLexorunda::bbAutomatic, "bbAutomatic", "Auto", {368, 21, 100, 30}, kLeftTop},
        {&wndLexorunda::bbManual, "bbManual", "Manual", {484, 20, 100, 30}, kLeftTop},
        {&wndLexorunda::bbPrevious, "bbPrevious", "Previous", {624, 21, 100, 30}, kRightTop},
        {&wndLexorunda::bbWrong, "bbWrong", "Wrong", {736, 20, 100, 30}, kRightTop},
        {&wndLexorunda::bbRight, "bbRight", "Right", {848, 21, 100, 30}, kRightTop},
        {&wndLexorunda::bbNext, "bbNext", "Next", {960, 20, 100, 30}, kRightTop},
    };
    for (const Button &button : buttons) {
        auto *control = b.make<QPushButton>(recToolbar, button.name, TextSize::Twelve,
                                            QLatin1String(button.caption));
        // The buttons take no keyboard focus and are never triggered by Enter; they stay disabled
        // until enableDrillButtons.
        control->setFocusPolicy(Qt::NoFocus);
        control->setAutoDefault(false);
        control->setEnabled(false);
        this->*button.member = control;
        place(control, button.rect, button.anchors);
    }

    fraSpecifics = b.make<QGroupBox>(m_content, "fraSpecifics", TextSize::Twelve);
    place(fraSpecifics, {0, 496, 1080, 104}, kAcrossBottom);

    chkSetDiffWordAuto = b.make<QCheckBox>(
        fraSpecifics, "chkSetDiffWordAuto", TextSize::Twelve,
        QStringLiteral("Set the difficulty of this word automatically"));
    // Given in content coordinates: place subtracts the strip's position (0, 496), so this box
    // sits at (712, 31) inside fraSpecifics.
    place(chkSetDiffWordAuto, {712, 527, 288, 20}, kLeftBottom);

    lstDifficulty = b.make<QComboBox>(fraSpecifics, "lstDifficulty", TextSize::Twelve);
    lstDifficulty_Open();
    place(lstDifficulty, {542, 528, 132, 19}, kLeftBottom);

    const Qt::Alignment right = Qt::AlignRight | Qt::AlignTop;
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignTop;
    const TextSize twelve = TextSize::Twelve;
    Label1 = label(b, fraSpecifics, "Label1", QStringLiteral("Chapter:"), twelve, right, false);
    place(Label1, {340, 530, 68, 15}, kLeftBottom);
    Label2 = label(b, fraSpecifics, "Label2", QStringLiteral("Frequency:"), twelve, right, false);
    place(Label2, {336, 553, 72, 15}, kLeftBottom);
    Label3 = label(b, fraSpecifics, "Label3", QStringLiteral("Type:"), twelve, right, false);
    place(Label3, {490, 553, 38, 15}, kLeftBottom);
    Label4 = label(b, fraSpecifics, "Label4", QStringLiteral("Difficulty:"), twelve, right, false);
    place(Label4, {458, 530, 70, 15}, kLeftBottom);
    lblChapter = label(b, fraSpecifics, "lblChapter", QString(), twelve, left, false);
    place(lblChapter, {417, 530, 32, 15}, kLeftBottom);
    lblFrequency = label(b, fraSpecifics, "lblFrequency", QString(), twelve, left, false);
    place(lblFrequency, {417, 553, 45, 15}, kLeftBottom);

    chkSay = b.make<QCheckBox>(fraSpecifics, "chkSay", TextSize::Twelve, QStringLiteral("Mute"));
    // Mute starts ticked; setScreenValues unticks it when a recording setting is on.
    chkSay->setChecked(true);
    place(chkSay, {712, 550, 121, 20}, kLeftBottom);

    lblType = label(b, fraSpecifics, "lblType", QString(), TextSize::System, left, false);
    place(lblType, {542, 551, 100, 19}, kLeftBottom);

    // The card's labels until the session's display settings apply.
    const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignTop;
    const TextSize own = TextSize::Container;
    lblMeaning = label(b, m_content, "lblMeaning", QString(), own, centred, true);
    // Starting fonts only; setScreenValues replaces each card label's family and size with the
    // session's.
    lblMeaning->setFont(platform::textFont(QStringLiteral("Verdana"), 36));
    place(lblMeaning, {20, 397, 1040, 87}, kAcrossBottom);
    lblParts = label(b, m_content, "lblParts", QString(), own, centred, true);
    lblParts->setFont(platform::textFont(QStringLiteral("Times New Roman"), 36));
    place(lblParts, {20, 297, 1040, 92}, kAcrossBottom);
    lblWord = label(b, m_content, "lblWord", QString(), own, centred, false);
    lblWord->setFont(platform::textFont(QStringLiteral("Times New Roman"), 72));
    QPalette blue = lblWord->palette();
    blue.setColor(QPalette::WindowText, QColor(14, 17, 255));
    lblWord->setPalette(blue);
    // Anchored to all four edges, the word label grows both ways, while the parts and meaning
    // labels below it follow the bottom.
    place(lblWord, {20, 104, 1040, 177},
          Anchor::Left | Anchor::Right | Anchor::Top | Anchor::Bottom);

    Timer1 = platform::named(new QTimer(this), "Timer1");
    Timer1->setInterval(2000);
    Timer1->setSingleShot(false);
    connect(Timer1, &QTimer::timeout, this,
            [this] { platform::guard([this] { Timer1_Action(); }); });
}

void wndLexorunda::lstDifficulty_Open()
{
    lstDifficulty->addItems({QString(), QStringLiteral("1 (easiest)"), QStringLiteral("2"),
                             QStringLiteral("3"), QStringLiteral("4"),
                             QStringLiteral("5 (difficult)")});
    lstDifficulty->setCurrentIndex(0);
}

void wndLexorunda::place(QWidget *control, const QRect &windowRect, Anchors anchors)
{
    // Positions are given in the content area's coordinates; a control inside
    // a strip is placed relative to the strip.
    QRect rect = windowRect;
    // Walks up to the content area, subtracting each parent's position; recToolbar stands at (0,
    // 0), so its buttons keep their rectangles.
    for (QWidget *parent = control->parentWidget(); parent && parent != m_content;
         parent = parent->parentWidget())
        rect.translate(-parent->pos());
    // Children of the content area are measured against the design width, not its current width;
    // strip children against the strip's width, which place has already set.
    const int parentWidth = control->parentWidget() == m_content
                                ? designSize.width()
                                : control->parentWidget()->width();
    rect = platform::roomForText(control, rect, parentWidth);
    control->setGeometry(rect);
    // The rectangle that roomForText returned is what is recorded as the design.
    m_placements.append({control, rect, anchors});
}

void wndLexorunda::anchorControls()
{
    // Each strip comes before its children in m_placements, so in one pass the strip gets its new
    // size before the children are anchored to it.
    for (const Placement &p : m_placements) {
        QWidget *parent = p.control->parentWidget();
        QSize designParent = designSize;
        for (const Placement &q : m_placements)
            if (q.control == parent)
                designParent = q.design.size();
        // For example, content widened from 1080 to 1280 stretches recToolbar to 1280, and bbNext,
        // 20 pixels from its right edge, moves from x 960 to 1160.
        p.control->setGeometry(
            platform::anchoredRect(p.design, designParent, parent->size(), p.anchors));
    }
}

void wndLexorunda::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    // Anchoring runs after the base handler has sized the window and its central widget.
    anchorControls();
}

bool wndLexorunda::eventFilter(QObject *watched, QEvent *event)
{
    // The content area can change size without the window doing so (a menu
    // bar that wraps onto a second line).
    if (watched == m_content && event->type() == QEvent::Resize)
        anchorControls();
    // The filter never consumes an event; every event still goes on to the content area.
    return QMainWindow::eventFilter(watched, event);
}

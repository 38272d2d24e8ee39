#include "drill/wndLexorunda.h"
#include "app/menu.h"
#include "platform/menudispatch.h"
#include "platform/seams.h"

#include <QApplication>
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

namespace {

const Anchors kLeftTop = Anchor::Left | Anchor::Top;
const Anchors kRightTop = Anchor::Right | Anchor::Top;
const Anchors kLeftBottom = Anchor::Left | Anchor::Bottom;
const Anchors kAcrossBottom = Anchor::Left | Anchor::Right | Anchor::Bottom;

// Text sizes are given in points of a layout where one point is one logical
// unit, so a size is set in logical pixels: that way a 128-point word fits
// its 177-unit label as the layout intends, on every screen.
QFont systemFont(int points)
{
    QFont font = QApplication::font();
    font.setPixelSize(points);
    return font;
}

template <class T> T *named(T *control, const char *name)
{
    control->setObjectName(QLatin1String(name));
    return control;
}

QLabel *label(QWidget *parent, const char *name, const QString &text, const QFont &font,
              Qt::Alignment alignment, bool wraps)
{
    auto *control = named(new QLabel(parent), name);
    control->setTextFormat(Qt::PlainText);
    control->setText(text);
    control->setFont(font);
    control->setAlignment(alignment);
    control->setWordWrap(wraps);
    return control;
}

} // namespace

wndLexorunda::wndLexorunda()
{
    setObjectName(QStringLiteral("wndLexorunda"));
    Layout();
    CreateControls();
    anchorControls();
    AddMenuHandlers(this);
    platform::MenuDispatch::instance().addEnabler(this, [this] { Event_EnableMenuItems(); });
    platform::installMainWindow(this);
}

wndLexorunda::~wndLexorunda()
{
    if (platform::installedMainWindow() == this)
        platform::installMainWindow(nullptr);
}

wndLexorunda *wndLexorunda::createWithoutOpening()
{
    if (wndLexorunda *window = existing())
        return window;
    return storeInstance(new wndLexorunda);
}

void wndLexorunda::showFromSplash()
{
    wndLexorunda *main = instance();
    main->show();
    main->raise();
    main->activateWindow();
}

QRect wndLexorunda::contentGeometry() const
{
    return QRect(m_content->mapToGlobal(QPoint(0, 0)), m_content->size());
}

void wndLexorunda::Layout()
{
    Menu::instance().installOn(menuBar());
    setWindowTitle(QStringLiteral("Lexorunda"));
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);

    m_content = named(new QWidget(this), "content");
    QPalette white = m_content->palette();
    white.setColor(QPalette::Window, QColor(255, 255, 255));
    m_content->setPalette(white);
    m_content->setAutoFillBackground(true);
    m_content->setMinimumSize(designSize);
    m_content->setMaximumSize(largestSize);
    m_content->installEventFilter(this);
    setCentralWidget(m_content);
    // The limits are the content area's; the window adds the menu bar.
    const int bar = menuBar()->sizeHint().height();
    setMinimumSize(designSize.width(), designSize.height() + bar);
    setMaximumSize(largestSize.width(), largestSize.height() + bar);
    resize(minimumSize());
}

void wndLexorunda::CreateControls() { _CreateControls0(); }

void wndLexorunda::_CreateControls0()
{
    const QFont font12 = systemFont(12);

    recToolbar = named(new QFrame(m_content), "recToolbar");
    recToolbar->setFrameShape(QFrame::NoFrame);
    QPalette grey = recToolbar->palette();
    grey.setColor(QPalette::Window, QColor(230, 230, 230));
    recToolbar->setPalette(grey);
    recToolbar->setAutoFillBackground(true);
    place(recToolbar, {0, 0, 1080, 69}, Anchor::Left | Anchor::Right | Anchor::Top);

    struct Button {
        QPushButton *wndLexorunda::*member;
        const char *name, *caption, *handler;
        QRect rect;
        Anchors anchors;
    };
    const Button buttons[] = {
        {&wndLexorunda::bbSession, "bbSession", "Session", "bbSession_Action", {20, 20, 100, 30}, kLeftTop},
        {&wndLexorunda::bbGet, "bbGet", "Get", "bbGet_Action", {136, 20, 100, 30}, kLeftTop},
        {&wndLexorunda::bbMix, "bbMix", "Mix", "bbMix_Action", {252, 20, 100, 30}, kLeftTop},
        {&wndLexorunda::bbAutomatic, "bbAutomatic", "Auto", "bbAutomatic_Action", {368, 21, 100, 30}, kLeftTop},
        {&wndLexorunda::bbManual, "bbManual", "Manual", "bbManual_Action", {484, 20, 100, 30}, kLeftTop},
        {&wndLexorunda::bbPrevious, "bbPrevious", "Previous", "bbPrevious_Action", {624, 21, 100, 30}, kRightTop},
        {&wndLexorunda::bbWrong, "bbWrong", "Wrong", "bbWrong_Action", {736, 20, 100, 30}, kRightTop},
        {&wndLexorunda::bbRight, "bbRight", "Right", "bbRight_Action", {848, 21, 100, 30}, kRightTop},
        {&wndLexorunda::bbNext, "bbNext", "Next", "bbNext_Action", {960, 20, 100, 30}, kRightTop},
    };
    for (const Button &b : buttons) {
        auto *button = named(new QPushButton(QLatin1String(b.caption), recToolbar), b.name);
        button->setFont(font12);
        button->setFocusPolicy(Qt::NoFocus);
        button->setAutoDefault(false);
        button->setEnabled(false);
        this->*b.member = button;
        place(button, b.rect, b.anchors);
        const char *handler = b.handler;
        connect(button, &QPushButton::clicked, this, [this, handler] { runHandler(handler); });
    }

    fraSpecifics = named(new QGroupBox(m_content), "fraSpecifics");
    fraSpecifics->setFont(font12);
    place(fraSpecifics, {0, 496, 1080, 104}, kAcrossBottom);

    chkSetDiffWordAuto = named(
        new QCheckBox(QStringLiteral("Set the difficulty of this word automatically"), fraSpecifics),
        "chkSetDiffWordAuto");
    chkSetDiffWordAuto->setFont(font12);
    place(chkSetDiffWordAuto, {712, 527, 288, 20}, kLeftBottom);

    lstDifficulty = named(new QComboBox(fraSpecifics), "lstDifficulty");
    lstDifficulty->setFont(font12);
    lstDifficulty_Open();
    place(lstDifficulty, {542, 528, 132, 19}, kLeftBottom);

    const Qt::Alignment right = Qt::AlignRight | Qt::AlignTop;
    const Qt::Alignment left = Qt::AlignLeft | Qt::AlignTop;
    Label1 = label(fraSpecifics, "Label1", QStringLiteral("Chapter:"), font12, right, false);
    place(Label1, {340, 530, 68, 15}, kLeftBottom);
    Label2 = label(fraSpecifics, "Label2", QStringLiteral("Frequency:"), font12, right, false);
    place(Label2, {336, 553, 72, 15}, kLeftBottom);
    Label3 = label(fraSpecifics, "Label3", QStringLiteral("Type:"), font12, right, false);
    place(Label3, {490, 553, 38, 15}, kLeftBottom);
    Label4 = label(fraSpecifics, "Label4", QStringLiteral("Difficulty:"), font12, right, false);
    place(Label4, {458, 530, 70, 15}, kLeftBottom);
    lblChapter = label(fraSpecifics, "lblChapter", QString(), font12, left, false);
    place(lblChapter, {417, 530, 32, 15}, kLeftBottom);
    lblFrequency = label(fraSpecifics, "lblFrequency", QString(), font12, left, false);
    place(lblFrequency, {417, 553, 45, 15}, kLeftBottom);

    chkSay = named(new QCheckBox(QStringLiteral("Mute"), fraSpecifics), "chkSay");
    chkSay->setFont(font12);
    chkSay->setChecked(true);
    place(chkSay, {712, 550, 121, 20}, kLeftBottom);

    lblType = label(fraSpecifics, "lblType", QString(), QApplication::font(), left, false);
    place(lblType, {542, 551, 100, 19}, kLeftBottom);

    const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignTop;
    QFont verdana(QStringLiteral("Verdana"));
    verdana.setPixelSize(36);
    QFont times(QStringLiteral("Times New Roman"));
    times.setPixelSize(36);
    lblMeaning = label(m_content, "lblMeaning", QString(), verdana, centred, true);
    place(lblMeaning, {20, 397, 1040, 87}, kAcrossBottom);
    lblParts = label(m_content, "lblParts", QString(), times, centred, true);
    place(lblParts, {20, 297, 1040, 92}, kAcrossBottom);
    times.setPixelSize(72);
    lblWord = label(m_content, "lblWord", QString(), times, centred, false);
    QPalette blue = lblWord->palette();
    blue.setColor(QPalette::WindowText, QColor(14, 17, 255));
    lblWord->setPalette(blue);
    place(lblWord, {20, 104, 1040, 177},
          Anchor::Left | Anchor::Right | Anchor::Top | Anchor::Bottom);

    Timer1 = named(new QTimer(this), "Timer1");
    Timer1->setInterval(2000);
    Timer1->setSingleShot(false);
    connect(Timer1, &QTimer::timeout, this, [this] { runHandler("Timer1_Action"); });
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
    for (QWidget *parent = control->parentWidget(); parent && parent != m_content;
         parent = parent->parentWidget())
        rect.translate(-parent->pos());
    const int parentWidth = control->parentWidget() == m_content
                                ? designSize.width()
                                : control->parentWidget()->width();
    rect = platform::roomForText(control, rect, parentWidth);
    control->setGeometry(rect);
    m_placements.append({control, rect, anchors});
}

void wndLexorunda::anchorControls()
{
    for (const Placement &p : m_placements) {
        QWidget *parent = p.control->parentWidget();
        QSize designParent = designSize;
        for (const Placement &q : m_placements)
            if (q.control == parent)
                designParent = q.design.size();
        p.control->setGeometry(
            platform::anchoredRect(p.design, designParent, parent->size(), p.anchors));
    }
}

void wndLexorunda::runHandler(const char *handler)
{
    platform::guard([this, handler] { QMetaObject::invokeMethod(this, handler); });
}

void wndLexorunda::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    anchorControls();
}

bool wndLexorunda::eventFilter(QObject *watched, QEvent *event)
{
    // The content area can change size without the window doing so (a menu
    // bar that wraps onto a second line).
    if (watched == m_content && event->type() == QEvent::Resize)
        anchorControls();
    return QMainWindow::eventFilter(watched, event);
}

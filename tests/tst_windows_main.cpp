/*
 * Tests the main drill window: that it exists only once, the start state of its controls, that its
 * menu bar is the shared one, the limits on its size, and how each control moves or stretches as
 * the content area grows. Every test acts on the window that createWithoutOpening returns, which
 * initTestCase shows once, so a size left behind by one test carries into the next. The geometry
 * tests therefore reset the content area to the design size before measuring. Sizes are set on the
 * content area by adding the frame the window puts around it.
 */
#include "app/menu.h"
#include "drill/wndLexorunda.h"
#include "platform/doubles/scripted.h"
#include "support/testmain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

namespace {

// createWithoutOpening returns the same window on each call, as sharedInstanceIsTheOneWindow
// checks, so the helpers and the tests all work on one object.
wndLexorunda *mainWindow() { return wndLexorunda::createWithoutOpening(); }

// Maps the control's top-left corner into the content widget's coordinates, so a button that sits
// inside recToolbar can be compared with design figures measured from the content area.
QRect inContent(QWidget *control)
{
    return QRect(control->mapTo(mainWindow()->content(), QPoint(0, 0)), control->size());
}

// Makes the content area exactly this size.
void resizeContent(const QSize &size)
{
    wndLexorunda *w = mainWindow();
    // The frame is whatever the window adds around its content. For example, a window of 1080x630
    // holding content of 1080x600 has a frame of 0x30, so asking for 1300x750 resizes the window
    // to 1300x780. processEvents lets the resize and the layout settle before the caller measures.
    const QSize frame = w->size() - w->content()->size();
    w->resize(size + frame);
    QCoreApplication::processEvents();
}

} // namespace

class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        wndLexorunda *w = mainWindow();
        w->show();
        // Waiting until the window is exposed gives real geometry to the tests that follow.
        QVERIFY(QTest::qWaitForWindowExposed(w));
    }

    void sharedInstanceIsTheOneWindow()
    {
        wndLexorunda *w = mainWindow();
        QCOMPARE(wndLexorunda::instance(), w);
        QCOMPARE(wndLexorunda::existing(), w);
        QCOMPARE(wndLexorunda::createWithoutOpening(), w);
        // Counting top-level widgets of this class catches a second window even when all the
        // accessors agree; delete-on-close must stay off, or closing would destroy the shared
        // window.
        int windows = 0;
        for (QWidget *top : QApplication::topLevelWidgets())
            windows += qobject_cast<wndLexorunda *>(top) != nullptr;
        QCOMPARE(windows, 1);
        QCOMPARE(w->windowTitle(), QStringLiteral("Lexorunda"));
        QVERIFY(!w->testAttribute(Qt::WA_DeleteOnClose));
    }

    void startState()
    {
        wndLexorunda *w = mainWindow();
        const QList<QPushButton *> buttons = {w->bbSession, w->bbGet,   w->bbMix,
                                              w->bbAutomatic, w->bbManual, w->bbPrevious,
                                              w->bbWrong,   w->bbRight, w->bbNext};
        QStringList captions;
        for (QPushButton *b : buttons) {
            // Each of the nine toolbar buttons starts disabled, takes no focus, sits directly in
            // recToolbar and can be found by its object name.
            QVERIFY2(!b->isEnabled(), qPrintable(b->objectName()));
            QCOMPARE(b->focusPolicy(), Qt::NoFocus);
            QCOMPARE(b->parentWidget(), w->recToolbar);
            QCOMPARE(w->findChild<QPushButton *>(b->objectName()), b);
            captions << b->text();
        }
        QCOMPARE(captions, (QStringList{"Session", "Get", "Mix", "Auto", "Manual", "Previous",
                                        "Wrong", "Right", "Next"}));

        QStringList rows;
        for (int i = 0; i < w->lstDifficulty->count(); ++i)
            rows << w->lstDifficulty->itemText(i);
        // The first difficulty row is blank, and it is the row selected at start.
        QCOMPARE(rows, (QStringList{"", "1 (easiest)", "2", "3", "4", "5 (difficult)"}));
        QCOMPARE(w->lstDifficulty->currentIndex(), 0);
        QVERIFY(w->chkSay->isChecked());
        QCOMPARE(w->chkSay->text(), QStringLiteral("Mute"));
        QVERIFY(!w->chkSetDiffWordAuto->isChecked());
        QVERIFY(w->chkSetDiffWordAuto->isEnabled() && w->lstDifficulty->isEnabled());

        // Timer1 repeats every 2000 ms but is not running at start.
        QCOMPARE(w->Timer1->interval(), 2000);
        QVERIFY(!w->Timer1->isActive());
        QVERIFY(!w->Timer1->isSingleShot());

        for (QLabel *l : {w->lblWord, w->lblParts, w->lblMeaning, w->lblChapter,
                          w->lblFrequency, w->lblType}) {
            QVERIFY2(l->text().isEmpty(), qPrintable(l->objectName()));
            // Plain-text format keeps word text from being read as rich-text markup.
            QCOMPARE(l->textFormat(), Qt::PlainText);
        }
        QVERIFY(w->pFlashMode.isEmpty());
        QVERIFY(!w->timSessionStart.isValid());
        QCOMPARE(w->intCurrentDifficulty, 0);
        QCOMPARE(w->intCurrentCounter, 0);
        QVERIFY(!w->bolCurrentSetDiffAuto && w->strType.isEmpty());
        QCOMPARE(w->lblWord->palette().color(QPalette::WindowText), QColor(14, 17, 255));
        QCOMPARE(w->content()->palette().color(QPalette::Window), QColor(Qt::white));
    }

    void menuBarIsTheSharedOne()
    {
        QStringList names;
        for (QAction *a : mainWindow()->menuBar()->actions())
            names << a->objectName();
        // The comparison at index 2 is between pointers: the Commands menu must be the shared
        // Menu's own menu object, not a copy of it.
        QCOMPARE(names, (QStringList{"mnuFile", "mnuEdit", "mnuCommands", "mnuHelp"}));
        QCOMPARE(mainWindow()->menuBar()->actions().at(2)->menu(),
                 Menu::instance().menus().at(2));
    }

    void sizeLimits_data()
    {
        QTest::addColumn<QSize>("asked");
        QTest::addColumn<QSize>("got");
        // Each dimension of the content area is clamped between 1080x600 and 1920x1080; a size
        // between the two is kept as asked.
        QTest::newRow("smaller") << QSize(600, 400) << QSize(1080, 600);
        QTest::newRow("between") << QSize(1300, 750) << QSize(1300, 750);
        QTest::newRow("larger") << QSize(2500, 1500) << QSize(1920, 1080);
    }
    void sizeLimits()
    {
        QFETCH(QSize, asked);
        QFETCH(QSize, got);
        resizeContent(asked);
        QCOMPARE(mainWindow()->content()->size(), got);
    }

    // Each control's place at the design size, and how it moves and stretches
    // when the content area grows by 220 across and 150 down.
    void anchoring_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("design");
        QTest::addColumn<QRect>("change"); // dx, dy, dwidth, dheight
        // A change rectangle holds deltas: x and y for movement, width and height for stretch.
        // right follows the right edge by 220, down follows the bottom by 150, across stretches
        // with the width, and lblWord stretches both ways.
        const QRect still(0, 0, 0, 0), right(220, 0, 0, 0), down(0, 150, 0, 0);
        const QRect across(0, 0, 220, 0), downAcross(0, 150, 220, 0);
        struct Row {
            const char *name;
            QRect design, change;
        };
        const Row rows[] = {
            {"recToolbar", {0, 0, 1080, 69}, across},
            {"bbSession", {20, 20, 100, 30}, still},
            {"bbGet", {136, 20, 100, 30}, still},
            {"bbMix", {252, 20, 100, 30}, still},
            {"bbAutomatic", {368, 21, 100, 30}, still},
            {"bbManual", {484, 20, 100, 30}, still},
            {"bbPrevious", {624, 21, 100, 30}, right},
            {"bbWrong", {736, 20, 100, 30}, right},
            {"bbRight", {848, 21, 100, 30}, right},
            {"bbNext", {960, 20, 100, 30}, right},
            {"fraSpecifics", {0, 496, 1080, 104}, downAcross},
            {"chkSetDiffWordAuto", {712, 527, 288, 20}, down},
            {"lstDifficulty", {542, 528, 132, 19}, down},
            {"Label1", {340, 530, 68, 15}, down},
            {"Label2", {336, 553, 72, 15}, down},
            {"Label3", {490, 553, 38, 15}, down},
            {"Label4", {458, 530, 70, 15}, down},
            {"lblChapter", {417, 530, 32, 15}, down},
            {"lblFrequency", {417, 553, 45, 15}, down},
            {"chkSay", {712, 550, 121, 20}, down},
            {"lblType", {542, 551, 100, 19}, down},
            {"lblMeaning", {20, 397, 1040, 87}, downAcross},
            {"lblParts", {20, 297, 1040, 92}, downAcross},
            {"lblWord", {20, 104, 1040, 177}, QRect(0, 0, 220, 150)},
        };
        for (const Row &row : rows)
            QTest::newRow(row.name) << QString::fromLatin1(row.name) << row.design << row.change;
    }
    void anchoring()
    {
        QFETCH(QString, name);
        QFETCH(QRect, design);
        QFETCH(QRect, change);
        auto *control = mainWindow()->findChild<QWidget *>(name);
        QVERIFY(control);

        // The control starts from the design size, because earlier rows may have left the window
        // at another size.
        resizeContent(wndLexorunda::designSize);
        const QRect before = inContent(control);
        // At the design size a control stands where it is given, except that
        // one whose text needs more room grows from its top edge (toward the
        // left when its text is right-aligned, back inside the strip when it
        // would reach past the edge).
        QCOMPARE(before.top(), design.top());
        QVERIFY(before.width() >= design.width() && before.height() >= design.height());
        const auto *label = qobject_cast<QLabel *>(control);
        if (before.size() == design.size())
            QCOMPARE(before, design);
        else if (label && (label->alignment() & Qt::AlignRight))
            QCOMPARE(before.right(), design.right());
        else
            QVERIFY(before.left() == design.left() || before.right() == 1079);

        resizeContent(wndLexorunda::designSize + QSize(220, 150));
        const QRect after = inContent(control);
        // For example, bbNext at (960, 20) moves to (1180, 20) and keeps its size, while
        // fraSpecifics moves down 150 and grows 220 wider.
        QCOMPARE(after.topLeft() - before.topLeft(), change.topLeft());
        QCOMPARE(after.size() - before.size(), QSize(change.width(), change.height()));

        // Going back to the design size must restore the exact rectangle, so that repeated
        // resizing causes no drift.
        resizeContent(wndLexorunda::designSize);
        QCOMPARE(inContent(control), before);
    }

    // Fixed texts are never cut off in this machine's fonts.
    void fixedTextsFit()
    {
        wndLexorunda *w = mainWindow();
        resizeContent(wndLexorunda::designSize);
        for (QWidget *control :
             {static_cast<QWidget *>(w->Label1), static_cast<QWidget *>(w->Label2),
              static_cast<QWidget *>(w->Label3), static_cast<QWidget *>(w->Label4),
              static_cast<QWidget *>(w->chkSay), static_cast<QWidget *>(w->chkSetDiffWordAuto),
              static_cast<QWidget *>(w->bbPrevious), static_cast<QWidget *>(w->lstDifficulty)}) {
            // Each fixed control must be at least as wide as its size hint and as tall as one line
            // of its font, and it must lie wholly inside its parent.
            QVERIFY2(control->width() >= control->sizeHint().width(),
                     qPrintable(control->objectName()));
            QVERIFY2(control->height() >= control->fontMetrics().height(),
                     qPrintable(control->objectName()));
            QVERIFY2(control->parentWidget()->rect().contains(control->geometry()),
                     qPrintable(control->objectName()));
        }
    }
};

LEXORUNDA_TEST_MAIN(TestMainWindow)
#include "tst_windows_main.moc"

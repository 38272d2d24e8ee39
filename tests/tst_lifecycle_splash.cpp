// The splash hands over to the main window, whose Open handler runs inside
// that hand-over; the splash's timer firing while the handler waits in a
// question gets the same main window and does not run the handler again.
#include "app/globals.h"
#include "app/wndStart.h"
#include "drill/opening.h"
#include "drill/wndLexorunda.h"
#include "platform/doubles/scripted.h"
#include "support/fixture.h"
#include "support/testmain.h"

#include <QLabel>
#include <QTimer>

class TestLifecycleSplash : public QObject {
    Q_OBJECT

private slots:
    void timerDuringTheOpenHandler()
    {
        platform::Scripted scripted;
        scripted.installedFonts = {"Times New Roman"};
        const QString path = scripted.root.filePath("words.sqlite");
        QVERIFY(fixture::createDatabase(path));
        scripted.chosenFiles << path;
        scripted.answers << platform::Answer::Action;

        wndStart *splash = wndStart::instance();
        QVERIFY(!wndLexorunda::existing());
        QList<wndLexorunda *> seen;
        int splashVisible = -1;
        scripted.onMessage = [&](const QString &text) {
            if (text != opening::kDefaultQuestion)
                return;
            // The user dismissed the splash early; its timer fires now.
            seen << wndLexorunda::existing();
            splash->Timer1->start(0);
            QTRY_VERIFY(!splash->Timer1->isActive());
            seen << wndLexorunda::existing();
            splashVisible = splash->isVisible();
        };

        QTest::mouseClick(splash->Label2, Qt::LeftButton);

        wndLexorunda *main = wndLexorunda::existing();
        QVERIFY(main && main->isVisible());
        QCOMPARE(seen, (QList<wndLexorunda *>{main, main}));
        QCOMPARE(splashVisible, 0);
        // The Open handler ran once: one locate dialog, one question, one
        // database opened with its words selected.
        QCOMPARE(scripted.dialogCalls.size(), 1);
        QCOMPARE(scripted.questionsAsked, 1);
        QVERIFY(globals::bolFlashOpen);
        QCOMPARE(globals::intNumberOfWords, 0);
        QCOMPARE(scripted.modalShown, QStringList{"dlgMessage"});
        int windows = 0;
        for (QWidget *top : QApplication::topLevelWidgets())
            windows += qobject_cast<wndLexorunda *>(top) != nullptr;
        QCOMPARE(windows, 1);
        opening::close();
    }
};

LEXORUNDA_TEST_MAIN(TestLifecycleSplash)
#include "tst_lifecycle_splash.moc"

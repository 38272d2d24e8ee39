#pragma once
// The session information window: how the session went (the words selected,
// the meanings revealed, the wrong answers, the time worked) and the words
// missed. From it the user clears these figures, prints the missed words, or
// drills exactly those words again. It shows a snapshot taken as it opens;
// a new window is built for every showing and closing it deletes it.
#include "platform/dialog.h"
#include "platform/instance.h"

#include <QDialog>

class QGroupBox;
class QLabel;
class QLocale;
class QPushButton;
class QTime;
class QTreeWidget;

namespace reports {

// A time of day in the locale's long time format (with seconds) less its
// time-zone name, which the date line has no room for: "22:59:07",
// "10:59:07 PM".
QString timeOfDay(const QTime &time, const QLocale &locale);

} // namespace reports

class wndSession : public platform::SharedDialog<wndSession> {
    Q_OBJECT
    friend class platform::SharedInstance<wndSession>;

public:
    // The size at creation; the width is fixed, the height runs from 329.
    static constexpr QSize designSize{482, 425};

    // --- Controls, in creation order.
    QGroupBox *GroupBox1;
    QLabel *StaticText_A;
    QLabel *lblTotal;
    QLabel *staticTotal_B;
    QLabel *lblTotalFlashed;
    QLabel *StaticText1_C;
    QLabel *lblTotalErrors;
    QLabel *lblDate;
    QPushButton *btnReset;
    QPushButton *btnPrint;
    QPushButton *btnClose;
    QTreeWidget *lstErrors;
    QPushButton *bReload;

    // --- Opening: each control shows its part of the session state.
    void lblTotal_Open();
    void lblTotalFlashed_Open();
    void lblTotalErrors_Open();
    void btnReset_Open();
    void btnPrint_Open();
    // The missed words, word and meaning, in answer order; the first row
    // selected.
    void lstErrors_Open();
    // Centres the window over the main window, sets the list's font and
    // writes the date line.
    void Event_Open();
    // "You have worked from <session start> to <now>." in the long time
    // format, without the time zone (reports::timeOfDay).
    void setDate();

    // --- Buttons.
    // Asks, then clears the revealed-meanings count and the missed words.
    void btnReset_Action();
    // Prints the missed words.
    void btnPrint_Action();
    void btnClose_Action();
    // Makes the missed words the main window's selection, in answer order,
    // after the save question; closes the window. A save that fails leaves
    // everything as it was and the window open.
    void bReload_Action();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    wndSession();
    void openWindow();
    void connectHandlers();
};

#pragma once
// A page of a tab panel whose controls are given in the window's coordinates.
// Where the page starts inside the window is known only once the tab panel
// has laid itself out, so the page places its controls again whenever it is
// moved, resized or shown.
#include <QList>
#include <QPointer>
#include <QRect>
#include <QWidget>

class WindowPage : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

    // Puts a control that stands directly on this page at a rectangle given
    // in the coordinates of the page's window.
    void place(QWidget *control, const QRect &inWindow);

protected:
    void moveEvent(QMoveEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void placeAll();
    struct Placed {
        QPointer<QWidget> control;
        QRect inWindow;
    };
    QList<Placed> m_placed;
};

/*
 * Stores each control with its window rectangle and positions it shifted by the page's current
 * offset in the window, redone on every move, resize and show.
 */
#include "platform/windowpage.h"

void WindowPage::place(QWidget *control, const QRect &inWindow)
{
    m_placed.append({control, inWindow});
    control->setGeometry(inWindow.translated(-mapTo(window(), QPoint(0, 0))));
}

void WindowPage::placeAll()
{
    const QPoint origin = mapTo(window(), QPoint(0, 0));
    // Deleted controls leave a null QPointer and are skipped.
    for (const Placed &placed : std::as_const(m_placed))
        if (placed.control)
            placed.control->setGeometry(placed.inWindow.translated(-origin));
}

void WindowPage::moveEvent(QMoveEvent *event)
{
    QWidget::moveEvent(event);
    placeAll();
}

void WindowPage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeAll();
}

void WindowPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    placeAll();
}

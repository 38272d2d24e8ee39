#pragma once
// The program's dialogs. Escape does not close them: a dialog closes on
// Escape by itself, but these windows have no cancel button and leave only by
// their own buttons and their close box. A shared dialog also forgets its
// shared instance once it has closed, so the next showing builds a new one.
#include "platform/instance.h"

#include <QCloseEvent>
#include <QDialog>
#include <QKeyEvent>

namespace platform {

class Dialog : public QDialog {
public:
    using QDialog::QDialog;

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->key() == Qt::Key_Escape) {
            event->accept();
            return;
        }
        QDialog::keyPressEvent(event);
    }
};

template <class T> class SharedDialog : public Dialog, public SharedInstance<T> {
public:
    using Dialog::Dialog;

protected:
    void closeEvent(QCloseEvent *event) override
    {
        QDialog::closeEvent(event);
        if (event->isAccepted())
            SharedInstance<T>::forgetInstance();
    }
};

} // namespace platform

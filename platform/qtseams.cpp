// The Qt implementations of the platform seams, and the registry that holds
// whichever implementation is installed.
#include "platform/seams.h"
#include "platform/errors.h"
#include "platform/fontnames.h"

#include <QApplication>
#include <QAudioOutput>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QMediaPlayer>
#include <QMessageBox>
#include <QPushButton>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <algorithm>
#include <utility>

namespace platform {

namespace {

// Returns null when no window of the application is active, and the dialogs then open without a
// parent.
QWidget *dialogParent() { return QApplication::activeWindow(); }

class QtMessages : public Messages {
public:
    void msgBox(const QString &text) override
    {
        QMessageBox box(dialogParent());
        box.setTextFormat(Qt::PlainText);
        // Stored text may end its lines with CR or CR LF; displayText turns each into a line
        // break, so the box shows them as separate lines.
        box.setText(displayText(text));
        box.setStandardButtons(QMessageBox::Ok);
        box.exec();
    }

    Answer question(const QString &message, const QString &explanation) override
    {
        return ask(QMessageBox::Question, message, explanation);
    }

    Answer cautionQuestion(const QString &message, const QString &explanation) override
    {
        return ask(QMessageBox::Warning, message, explanation);
    }

private:
    // Both questions share this box and differ only in the icon. Escape counts as a click on the
    // "No thanks" button. Only a click on "Yes please" gives Action; any other way of closing the
    // box gives Cancel.
    static Answer ask(QMessageBox::Icon icon, const QString &message, const QString &explanation)
    {
        QMessageBox box(dialogParent());
        box.setIcon(icon);
        box.setTextFormat(Qt::PlainText);
        box.setText(displayText(message));
        if (!explanation.isEmpty())
            box.setInformativeText(displayText(explanation));
        QPushButton *yes = box.addButton(QStringLiteral("Yes please"), QMessageBox::AcceptRole);
        QPushButton *no = box.addButton(QStringLiteral("No thanks"), QMessageBox::RejectRole);
        box.setDefaultButton(yes);
        box.setEscapeButton(no);
        box.exec();
        if (box.clickedButton() == yes)
            return Answer::Action;
        if (box.clickedButton() == no)
            return Answer::Cancel;
        return Answer::Cancel;
    }
};

class QtFolders : public Folders {
public:
    QString path(Folder folder) override
    {
        switch (folder) {
        case Folder::AppData:
            // AppData maps to the generic configuration location, not to a folder named after the
            // application.
            return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        case Folder::Documents:
            return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        case Folder::Desktop:
            return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
        }
        // Reached only for a value outside the three enumerators, and then gives an empty path.
        return QString();
    }
};

class QtFileDialogs : public FileDialogs {
public:
    QString openFile(const QString &title, const QString &startFolder,
                     const QString &filter) override
    {
        return QFileDialog::getOpenFileName(dialogParent(), title, startFolder, filter);
    }
    QString saveFile(const QString &title, const QString &proposedPath, const QString &filter,
                     bool confirmOverwrite) override
    {
        // Qt confirms an overwrite by default, so the flag is set only when the caller turns
        // confirmation off.
        QFileDialog::Options options;
        if (!confirmOverwrite)
            options |= QFileDialog::DontConfirmOverwrite;
        return QFileDialog::getSaveFileName(dialogParent(), title, proposedPath, filter, nullptr,
                                            options);
    }
};

class QtFonts : public Fonts {
public:
    QStringList families() override { return familyNames(QFontDatabase::families()); }
    qreal textWidth(const QFont &font, const QString &text) override
    {
        return QFontMetricsF(font).horizontalAdvance(text);
    }
};

class QtSound : public Sound {
public:
    // The player is made once, on the first call, and parented to the application so it outlives
    // each call. The audio output is parented to the player. The error connection is made once as
    // well. It hands errors that arrive after play() returned to whatever handler is set at that
    // moment.
    bool play(const QString &path, QString *error) override
    {
        if (!m_player) {
            m_player = new QMediaPlayer(qApp);
            m_output = new QAudioOutput(m_player);
            m_player->setAudioOutput(m_output);
            QObject::connect(m_player, &QMediaPlayer::errorOccurred, m_player,
                             [this](QMediaPlayer::Error, const QString &text) {
                                 if (m_lateError)
                                     m_lateError(text);
                             });
        }
        // Stopping first ends a sound still playing before the new source replaces it.
        m_player->stop();
        m_player->setSource(QUrl::fromLocalFile(path));
        // Catches only an error the player already reports after setSource. An error found later
        // goes to the late error handler.
        if (m_player->error() != QMediaPlayer::NoError) {
            if (error)
                *error = m_player->errorString();
            return false;
        }
        m_player->play();
        return true;
    }
    void setLateErrorHandler(std::function<void(const QString &)> handler) override
    {
        m_lateError = std::move(handler);
    }

private:
    QMediaPlayer *m_player = nullptr;
    QAudioOutput *m_output = nullptr;
    std::function<void(const QString &)> m_lateError;
};

class QtClock : public Clock {
public:
    QDateTime now() override { return QDateTime::currentDateTime(); }
    void shuffle(QList<qint64> &values) override
    {
        // The global generator is used as the random bit source, so each call gives a new order.
        std::shuffle(values.begin(), values.end(), *QRandomGenerator::global());
    }
};

class QtModal : public Modal {
public:
    int exec(QDialog *dialog) override { return dialog->exec(); }
};

class QtDesktop : public Desktop {
public:
    bool openUrl(const QUrl &url) override { return QDesktopServices::openUrl(url); }
    void quit(int exitCode) override { QCoreApplication::exit(exitCode); }
};

// The Qt implementation is a static local of each instantiation. It is built on the first get()
// call, even when a seam is installed. An installed seam wins for as long as it stays installed.
template <class Seam, class QtSeam> struct Slot {
    Seam *installed = nullptr;
    Seam &get()
    {
        static QtSeam qtSeam;
        return installed ? *installed : qtSeam;
    }
};

Slot<Messages, QtMessages> g_messages;
Slot<Folders, QtFolders> g_folders;
Slot<FileDialogs, QtFileDialogs> g_fileDialogs;
Slot<Fonts, QtFonts> g_fonts;
Slot<Sound, QtSound> g_sound;
Slot<Clock, QtClock> g_clock;
Slot<Modal, QtModal> g_modal;
Slot<Desktop, QtDesktop> g_desktop;

// Hands every message to the installed seam and counts the ones open. Every
// member of Messages is forwarded here, so a new one must be added too.
class CountingMessages : public Messages {
public:
    // Counts messages currently open. A message opened from within another counts 2 while both are
    // open.
    int open = 0;
    void msgBox(const QString &text) override
    {
        const Open counted(open);
        g_messages.get().msgBox(text);
    }
    Answer question(const QString &message, const QString &explanation) override
    {
        const Open counted(open);
        return g_messages.get().question(message, explanation);
    }
    Answer cautionQuestion(const QString &message, const QString &explanation) override
    {
        const Open counted(open);
        return g_messages.get().cautionQuestion(message, explanation);
    }

private:
    // Counts up on entry and down on leaving scope. The count comes back down even when the
    // forwarded call throws.
    struct Open {
        int &count;
        explicit Open(int &c) : count(c) { ++count; }
        ~Open() { --count; }
    };
};

CountingMessages g_countingMessages;

} // namespace

// Returns the counter, not the slot, so every message is counted whichever seam is installed.
Messages &messages() { return g_countingMessages; }
int openMessages() { return g_countingMessages.open; }
Folders &folders() { return g_folders.get(); }
FileDialogs &fileDialogs() { return g_fileDialogs.get(); }
Fonts &fonts() { return g_fonts.get(); }
Sound &sound() { return g_sound.get(); }
Clock &clock() { return g_clock.get(); }
Modal &modal() { return g_modal.get(); }
Desktop &desktop() { return g_desktop.get(); }

// Each install returns the seam it replaces, so a caller can put it back. Installing nullptr
// restores the Qt implementation.
Messages *install(Messages *seam) { return std::exchange(g_messages.installed, seam); }
Folders *install(Folders *seam) { return std::exchange(g_folders.installed, seam); }
FileDialogs *install(FileDialogs *seam) { return std::exchange(g_fileDialogs.installed, seam); }
Fonts *install(Fonts *seam) { return std::exchange(g_fonts.installed, seam); }
Sound *install(Sound *seam) { return std::exchange(g_sound.installed, seam); }
Clock *install(Clock *seam) { return std::exchange(g_clock.installed, seam); }
Modal *install(Modal *seam) { return std::exchange(g_modal.installed, seam); }
Desktop *install(Desktop *seam) { return std::exchange(g_desktop.installed, seam); }

QString displayText(const QString &stored)
{
    QString text = stored;
    // CR LF must be replaced before lone CRs. The other order would turn "a\r\nb" into "a\n\nb",
    // with an empty line between. In this order, "a\r\nb\rc" becomes "a\nb\nc".
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

// Runs the handler and reports any exception in a message. Returns true only when the handler
// returned normally, and false once a failure was shown.
bool guard(const std::function<void()> &handler)
{
    try {
        handler();
        return true;
    } catch (const Error &e) {
        // The two CRs end the first line and leave a blank line before the bracketed reason, once
        // line ends become breaks.
        msgBox(QStringLiteral("An unexpected error occurred.\r\r(") + e.message()
               + QStringLiteral(")"));
    } catch (const std::exception &e) {
        msgBox(QStringLiteral("An unexpected error occurred.\r\r(")
               + QString::fromLocal8Bit(e.what()) + QStringLiteral(")"));
    } catch (...) {
        // An exception of any other type carries no text, so only the general sentence is shown.
        msgBox(QStringLiteral("An unexpected error occurred."));
    }
    return false;
}

} // namespace platform

#pragma once
// Every place where the program meets the user or the machine goes through one
// of these small interfaces. The Qt implementations are installed by default;
// tests install the scripted ones (platform/doubles/scripted.h) to answer in place of a person.
#include <QDateTime>
#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>

class QDialog;

namespace platform {

// The one-button box and the three-button question.
enum class Answer { Action, Cancel, Alternate };

// (messages() answers through a wrapper that counts the open boxes: a new
// member here is forwarded there too.)
class Messages {
public:
    virtual ~Messages() = default;
    virtual void msgBox(const QString &text) = 0;
    // Action button "Yes please", cancel button "No thanks", the alternate hidden.
    virtual Answer question(const QString &message, const QString &explanation) = 0;
    // The same question with the caution icon, for a choice that loses data.
    virtual Answer cautionQuestion(const QString &message, const QString &explanation)
    {
        return question(message, explanation);
    }
};

enum class Folder { AppData, Documents, Desktop };

class Folders {
public:
    virtual ~Folders() = default;
    // The folder's path without a trailing separator.
    virtual QString path(Folder folder) = 0;
};

// A filter is given as "name (*.ext)" text; an empty filter shows every file.
class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // The chosen file, or an empty string when the user cancels.
    virtual QString openFile(const QString &title, const QString &startFolder,
                             const QString &filter) = 0;
    virtual QString saveFile(const QString &title, const QString &proposedPath,
                             const QString &filter, bool confirmOverwrite) = 0;
};

class Fonts {
public:
    virtual ~Fonts() = default;
    // The installed font families, in the order the system lists them: family
    // names only, without a foundry tag, each once (platform/fontnames.h).
    virtual QStringList families() = 0;
    // The width of a text drawn in a font, in logical units.
    virtual qreal textWidth(const QFont &font, const QString &text) = 0;
};

class Sound {
public:
    virtual ~Sound() = default;
    // Starts playing an MP3 file and returns at once. A failure to start
    // returns false with its text; a failure the player reports later goes to
    // the handler set with setLateErrorHandler.
    virtual bool play(const QString &path, QString *error) = 0;
    virtual void setLateErrorHandler(std::function<void(const QString &)> handler) = 0;
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() = 0;
    // Puts the numbers in a uniformly random order, in place.
    virtual void shuffle(QList<qint64> &values) = 0;
};

// Modal windows are shown through here so a test can answer them itself.
class Modal {
public:
    virtual ~Modal() = default;
    virtual int exec(QDialog *dialog) = 0;
};

class Desktop {
public:
    virtual ~Desktop() = default;
    virtual bool openUrl(const QUrl &url) = 0;
    // Ends the program's event loop with an exit code.
    virtual void quit(int exitCode) = 0;
};

Messages &messages();
Folders &folders();
FileDialogs &fileDialogs();
Fonts &fonts();
Sound &sound();
Clock &clock();
Modal &modal();
Desktop &desktop();

// Installing nullptr puts the Qt implementation back. Each returns the seam
// installed before (nullptr for the Qt implementation), so that a stand-in
// installed for a while can put it back.
Messages *install(Messages *seam);
Folders *install(Folders *seam);
FileDialogs *install(FileDialogs *seam);
Fonts *install(Fonts *seam);
Sound *install(Sound *seam);
Clock *install(Clock *seam);
Modal *install(Modal *seam);
Desktop *install(Desktop *seam);

// How many message boxes and questions are open right now: shown through
// messages() and not yet closed. A timer that must not act while the user
// reads a message (Qt delivers its ticks inside the box) looks here.
int openMessages();

// Shorthands used throughout the program.
inline void msgBox(const QString &text) { messages().msgBox(text); }
inline Answer question(const QString &message, const QString &explanation = QString())
{
    return messages().question(message, explanation);
}

// Turns CR LF, then a lone CR, into one line break for display.
QString displayText(const QString &stored);

// Runs an event or menu handler: a failure that escapes it is reported in a
// message box instead of crossing the event loop. Returns false when it failed.
bool guard(const std::function<void()> &handler);

} // namespace platform

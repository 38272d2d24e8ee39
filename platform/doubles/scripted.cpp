/*
 * Implements the scripted seams: each call records what the program asked for or showed in the
 * public lists, and answers from queues or fields a test fills beforehand. Construction points the
 * folders into the temporary root and installs this object for all eight seams. Destruction
 * installs null for the same eight, so the object must outlive the program's use of the seams.
 */
#include "platform/doubles/scripted.h"

#include <QDialog>
#include <QDir>
#include <QFontMetricsF>
#include <QFontDatabase>
#include "platform/fontnames.h"

namespace platform {

Scripted::Scripted()
{
    appData = root.path() + QStringLiteral("/appdata");
    documents = root.path() + QStringLiteral("/Documents");
    desktop = root.path() + QStringLiteral("/Desktop");
    // Documents and Desktop are created on disk so dialogs and saves aimed at them find a folder;
    // appData is only a path here.
    QDir().mkpath(documents);
    QDir().mkpath(desktop);
    install(static_cast<Messages *>(this));
    install(static_cast<Folders *>(this));
    install(static_cast<FileDialogs *>(this));
    install(static_cast<Fonts *>(this));
    install(static_cast<Sound *>(this));
    install(static_cast<Clock *>(this));
    install(static_cast<Modal *>(this));
    install(static_cast<Desktop *>(this));
}

Scripted::~Scripted()
{
    install(static_cast<Messages *>(nullptr));
    install(static_cast<Folders *>(nullptr));
    install(static_cast<FileDialogs *>(nullptr));
    install(static_cast<Fonts *>(nullptr));
    install(static_cast<Sound *>(nullptr));
    install(static_cast<Clock *>(nullptr));
    install(static_cast<Modal *>(nullptr));
    install(static_cast<Desktop *>(nullptr));
}

void Scripted::msgBox(const QString &text)
{
    shown << text;
    if (onMessage)
        onMessage(text);
}

Answer Scripted::question(const QString &message, const QString &explanation)
{
    shown << message;
    explanations << explanation;
    ++questionsAsked;
    if (onMessage)
        onMessage(message);
    // An empty queue answers Cancel, so a question the test did not script backs out.
    return answers.isEmpty() ? Answer::Cancel : answers.dequeue();
}

Answer Scripted::cautionQuestion(const QString &message, const QString &explanation)
{
    // This is recorded before question() appends the message, so the value is that message's index
    // in shown: after two messages it is 2, and the question lands at shown[2].
    cautions << int(shown.size());
    return question(message, explanation);
}

QString Scripted::path(Folder folder)
{
    switch (folder) {
    case Folder::AppData:
        return appData;
    case Folder::Documents:
        return documents;
    case Folder::Desktop:
        return desktop;
    }
    return QString();
}

QString Scripted::openFile(const QString &title, const QString &startFolder,
                           const QString &filter)
{
    dialogCalls.append({QStringLiteral("open"), title, startFolder, filter, false});
    // An empty queue and a queued empty string both return an empty path, which callers read as a
    // cancel.
    return chosenFiles.isEmpty() ? QString() : chosenFiles.dequeue();
}

QString Scripted::saveFile(const QString &title, const QString &proposedPath,
                           const QString &filter, bool confirmOverwrite)
{
    dialogCalls.append({QStringLiteral("save"), title, proposedPath, filter, confirmOverwrite});
    return chosenFiles.isEmpty() ? QString() : chosenFiles.dequeue();
}

QStringList Scripted::families()
{
    // As the system seam gives them: family names only, each once.
    return familyNames(realFonts ? QFontDatabase::families() : installedFonts);
}

qreal Scripted::textWidth(const QFont &font, const QString &text)
{
    if (widthOf)
        return widthOf(font, text);
    return QFontMetricsF(font).horizontalAdvance(text);
}

bool Scripted::play(const QString &path, QString *error)
{
    played << path;
    // The error text is written only on failure, and only when the caller passed somewhere to put
    // it.
    if (!playSucceeds && error)
        *error = playError;
    return playSucceeds;
}

void Scripted::setLateErrorHandler(std::function<void(const QString &)> handler)
{
    lateErrorHandler = std::move(handler);
}

// Lets a test act as the sound system reporting a failure after play() has returned; nothing
// happens until a handler is set.
void Scripted::reportLateError(const QString &text)
{
    if (lateErrorHandler)
        lateErrorHandler(text);
}

QDateTime Scripted::now() { return fixedNow; }

// The default reversal turns [1, 2, 3] into [3, 2, 1], so a test can tell that mixing ran.
void Scripted::shuffle(QList<qint64> &values)
{
    if (shuffler)
        shuffler(values);
    else
        std::reverse(values.begin(), values.end());
}

// Each window is recorded by class name before it is answered. A queued handler is used up by one
// window, while modalDefault answers every later one; with neither, the result is Rejected.
int Scripted::exec(QDialog *dialog)
{
    modalShown << QString::fromLatin1(dialog->metaObject()->className());
    if (!modalHandlers.isEmpty())
        return modalHandlers.dequeue()(dialog);
    if (modalDefault)
        return modalDefault(dialog);
    return QDialog::Rejected;
}

bool Scripted::openUrl(const QUrl &url)
{
    openedUrls << url;
    return openUrlSucceeds;
}

void Scripted::quit(int exitCode) { quitCodes << exitCode; }

} // namespace platform

#pragma once
// Scripted stand-ins for every seam, for tests and the benchmark. Creating a
// Scripted installs it; destroying it puts the Qt implementations back.
// Answers and chosen files are queued in advance; everything the program
// would have shown is recorded.
#include "platform/seams.h"

#include <QTemporaryDir>
#include <QQueue>

namespace platform {

class Scripted : public Messages,
                 public Folders,
                 public FileDialogs,
                 public Fonts,
                 public Sound,
                 public Clock,
                 public Modal,
                 public Desktop {
public:
    // Folders point into a fresh temporary folder unless set otherwise.
    Scripted();
    ~Scripted() override;
    Scripted(const Scripted &) = delete;
    Scripted &operator=(const Scripted &) = delete;

    // --- messages
    QQueue<Answer> answers;        // the next questions' answers; No thanks when empty
    QStringList shown;             // every message and question text, in order
    QStringList explanations;      // the explanation of each question, in order
    int questionsAsked = 0;
    std::function<void(const QString &)> onMessage; // runs as a message is shown
    void msgBox(const QString &text) override;
    Answer question(const QString &message, const QString &explanation) override;
    QList<int> cautions;           // the indexes in shown of the questions asked with caution
    Answer cautionQuestion(const QString &message, const QString &explanation) override;

    // --- folders
    QTemporaryDir root;
    QString appData, documents, desktop;
    QString path(Folder folder) override;

    // --- file dialogs: an empty string in the queue is a cancel; an empty queue cancels
    QQueue<QString> chosenFiles;
    struct DialogCall {
        QString kind, title, folderOrPath, filter;
        bool confirmOverwrite = false;
    };
    QList<DialogCall> dialogCalls;
    QString openFile(const QString &title, const QString &startFolder,
                     const QString &filter) override;
    QString saveFile(const QString &title, const QString &proposedPath, const QString &filter,
                     bool confirmOverwrite) override;

    // --- fonts
    QStringList installedFonts;   // families() answers these, as family names each once
    bool realFonts = false;       // answer the machine's real families instead
    // A width function; when unset, widths are measured with Qt's metrics.
    std::function<qreal(const QFont &, const QString &)> widthOf;
    QStringList families() override;
    qreal textWidth(const QFont &font, const QString &text) override;

    // --- sound
    QStringList played;
    bool playSucceeds = true;
    QString playError = QStringLiteral("The file could not be played.");
    std::function<void(const QString &)> lateErrorHandler;
    bool play(const QString &path, QString *error) override;
    void setLateErrorHandler(std::function<void(const QString &)> handler) override;
    void reportLateError(const QString &text);

    // --- clock and shuffle
    QDateTime fixedNow = QDateTime(QDate(2026, 1, 2), QTime(10, 30));
    // When set, shuffle() applies this; otherwise it reverses the list so a
    // test can tell that mixing happened.
    std::function<void(QList<qint64> &)> shuffler;
    QDateTime now() override;
    void shuffle(QList<qint64> &values) override;

    // --- modal windows: each queued handler answers one window; with none
    // queued, modalDefault answers it, and without that the window is
    // recorded and not shown (a rejected result).
    QQueue<std::function<int(QDialog *)>> modalHandlers;
    std::function<int(QDialog *)> modalDefault;
    QStringList modalShown; // class names of the windows shown modally
    int exec(QDialog *dialog) override;

    // --- desktop
    QList<QUrl> openedUrls;        // every address asked for, opened or not
    bool openUrlSucceeds = true;   // false: as if no browser were installed
    QList<int> quitCodes;
    bool openUrl(const QUrl &url) override;
    void quit(int exitCode) override;
};

} // namespace platform

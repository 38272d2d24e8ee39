#pragma once
// The import window's Import run on given files with no one at the window:
// its file dialogs answer with the database file and the text file, its
// messages go to a handler instead of the screen, and the Documents folder in
// which the window makes its Orvane folder is a temporary one. The benchmark
// and the making of the starter database import through here.
//
//   UnattendedImport import(textFile, databaseFile, report);
//   if (import.setUp("Greek", {"chapter", "type", "frequency"}).isEmpty() && import.run())
//       ... // every line of the file went in
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>

class wndImport;

class UnattendedImport {
public:
    // The optional fields of an import file by name, in the window's order:
    // chapter, type, frequency, gk, parts, sound, counter, difficulty, flag.
    static const QStringList &fieldNames();

    // Installs the stand-ins for the messages, file dialogs and folders and
    // makes the window; the destructor deletes the window and puts back the
    // seams installed before.
    UnattendedImport(const QString &textFile, const QString &databaseFile,
                     std::function<void(const QString &)> onMessage);
    ~UnattendedImport();
    UnattendedImport(const UnattendedImport &) = delete;
    UnattendedImport &operator=(const UnattendedImport &) = delete;

    // Chooses the language in the window's list and ticks the boxes of the
    // named fields, the others unticked. Returns what is wrong ("Unknown
    // language: ..." or "Unknown field: ..."), empty when nothing is.
    QString setUp(const QString &language, const QStringList &fields);

    // Presses Import once. True when the whole file went in (the window showed
    // its summary); the messages it showed went to the handler.
    bool run();

private:
    class Answers;
    std::unique_ptr<Answers> m_answers;
    wndImport *m_window = nullptr;
};

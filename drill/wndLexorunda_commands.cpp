// File > Session preferences (and the Session button), File > Saved
// preferences, File > Modify current database, File > Session information,
// File > Print, File > Export database, Help > Help and the window's About
// handler.
#include "app/dlgAbout.h"
#include "app/filetypes.h"
#include "app/globals.h"
#include "app/wholefile.h"
#include "criteria/wndSearch.h"
#include "drill/grading.h"
#include "drill/wndLexorunda.h"
#include "platform/seams.h"
#include "preferences/wndPreferences.h"
#include "reports/printcommands.h"
#include "reports/wndSession.h"
#include "vocabulary/databaselock.h"
#include "vocabulary/lineexport.h"
#include "vocabulary/wndModify.h"

#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QUrl>

using globals::db;

void wndLexorunda::fileSessionPreferences()
{
    // Changes that could not be saved stay pending and the drill as it is:
    // the new selection that follows the window would ask the same question
    // again and then refuse to drop them.
    if (!saveAndReset())
        return;
    // A real exec() deletes the window as it returns: the pointer is not
    // used afterwards.
    platform::modal().exec(wndSearch::instance());
    // OK has stored the session criteria; after Cancel or the close box the
    // selection is made afresh all the same (a mixing is lost, the session
    // counts start over).
    wordsGet();
}

void wndLexorunda::bbSession_Action() { fileSessionPreferences(); }

bool wndLexorunda::_mSessionpreferences_Action()
{
    fileSessionPreferences();
    return false;
}

bool wndLexorunda::_mHelp_Action()
{
    // With no web browser to open it, the address is shown so that the user
    // can open it elsewhere.
    if (!platform::desktop().openUrl(QUrl(QLatin1String(helpAddress))))
        platform::msgBox(QStringLiteral("Lexorunda could not open a web browser. You can read "
                                        "the help at this address:\r\r")
                         + QLatin1String(helpAddress));
    return false;
}

bool wndLexorunda::_mAbout_Action()
{
    dlgAbout::showAbout();
    return false;
}

bool wndLexorunda::_mModifycurrentdatabase_Action()
{
    if (!saveAndReset())
        return false;
    // The editor works on the database directly; afterwards nothing is
    // selected, reloaded or refreshed here.
    wndModify::showModal();
    return false;
}

void wndLexorunda::fileSavedPreferences()
{
    if (!saveAndReset())
        return;
    // OK and Cancel only hide the window; it is closed here, after the words
    // have been selected again by whatever the session criteria now are.
    QPointer<wndPreferences> window = wndPreferences::instance();
    platform::modal().exec(window);
    wordsGet();
    if (window)
        window->closeWindow();
}

bool wndLexorunda::_mSavedpreferences_Action()
{
    fileSavedPreferences();
    return false;
}

bool wndLexorunda::_mSessioninformation_Action()
{
    // Nothing is asked about pending changes first. A real exec() deletes the
    // window as it returns.
    platform::modal().exec(wndSession::instance());
    return false;
}

bool wndLexorunda::_mPrint_Action()
{
    filePrint();
    return false;
}

void wndLexorunda::filePrint() { reports::printWordList(); }

// File > Export database: every word of the open database, as stored, to a
// tab-separated text file. Pending grading changes are neither saved nor
// asked about: the file shows the table as it is stored.
bool wndLexorunda::_mExportdatabase_Action()
{
    // The rows are read whole before the dialog, so no read stays open on
    // the database while the user chooses a file.
    const lineexport::Text text = lineexport::exportText(db);
    if (!text.ok) {
        platform::msgBox(text.error);
        return false;
    }
    const QString path = platform::fileDialogs().saveFile(
        QString(), QStringLiteral("exported database.txt"), FileTypes::text().filter(), true);
    if (path.isEmpty())
        return false;
    // The text must not take the place of the database it was read from
    // (every word would be lost with it), nor of its lock file (the text
    // would go when the lock is given up). Names are compared with links
    // resolved.
    const QString chosen = DatabaseLock::resolvedPath(path);
    const QString databaseFile = grading::databaseFile(db);
    if (!databaseFile.isEmpty() && chosen == databaseFile) {
        platform::msgBox(QStringLiteral("The export file cannot replace the database that is "
                                        "open: %1. Nothing was written; choose another name.")
                             .arg(QDir::toNativeSeparators(path)));
        return false;
    }
    if (!databaseFile.isEmpty() && chosen == DatabaseLock::lockFilePath(databaseFile)) {
        platform::msgBox(QStringLiteral("The export file cannot replace the lock file of the "
                                        "database that is open: %1. Nothing was written; choose "
                                        "another name.")
                             .arg(QDir::toNativeSeparators(path)));
        return false;
    }
    // Written whole: a file that cannot be made or written leaves any old
    // file of that name as it was.
    QString error;
    if (app::writeWholeFile(path, text.bytes, &error) != app::WriteResult::Written) {
        platform::msgBox(QStringLiteral("Unable to write the export file %1. No file was "
                                        "changed.\r(%2)")
                             .arg(QDir::toNativeSeparators(path), error));
        return false;
    }
    platform::msgBox(QStringLiteral("Created the export file with ") + QString::number(text.words)
                     + QStringLiteral(" words."));
    return true;
}

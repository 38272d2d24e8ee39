// File > Session preferences (and the Session button), File > Session
// information, File > Print, Help > Help, the window's About handler, and the
// commands whose windows are still to come.
#include "app/dlgAbout.h"
#include "criteria/wndSearch.h"
#include "drill/wndLexorunda.h"
#include "platform/seams.h"
#include "reports/printcommands.h"
#include "reports/wndSession.h"

#include <QUrl>

void wndLexorunda::fileSessionPreferences()
{
    fileSaveChanges();
    resetAll();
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
    platform::desktop().openUrl(QUrl(QLatin1String(helpAddress)));
    return false;
}

bool wndLexorunda::_mAbout_Action()
{
    dlgAbout::showAbout();
    return false;
}

bool wndLexorunda::_mModifycurrentdatabase_Action() { return false; }

bool wndLexorunda::_mSavedpreferences_Action() { return false; }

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

bool wndLexorunda::_mExportdatabase_Action() { return false; }

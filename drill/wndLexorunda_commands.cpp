// File > Session preferences (and the Session button), File > Saved
// preferences, File > Session information, File > Print, Help > Help, the
// window's About handler, and the commands whose windows are still to come.
#include "app/dlgAbout.h"
#include "criteria/wndSearch.h"
#include "drill/wndLexorunda.h"
#include "platform/seams.h"
#include "preferences/wndPreferences.h"
#include "vocabulary/wndModify.h"
#include "reports/printcommands.h"
#include "reports/wndSession.h"

#include <QPointer>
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

bool wndLexorunda::_mModifycurrentdatabase_Action()
{
    fileSaveChanges();
    resetAll();
    // The editor works on the database directly; afterwards nothing is
    // selected, reloaded or refreshed here.
    wndModify::showModal();
    return false;
}

void wndLexorunda::fileSavedPreferences()
{
    fileSaveChanges();
    resetAll();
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

bool wndLexorunda::_mExportdatabase_Action() { return false; }

// The main window's start and end of a session: opening or locating a
// vocabulary database, loading its saved preferences and checking its fonts,
// the Open handler, and the shut-down shared by File > Quit and closing the
// window. The rules live in drill/opening, drill/fonts, drill/lifecycle and
// preferences/savedcriteria.
#include "app/dlgFont.h"
#include "app/filetypes.h"
#include "app/globals.h"
#include "app/settingsfile.h"
#include "drill/fonts.h"
#include "drill/grading.h"
#include "drill/lifecycle.h"
#include "drill/opening.h"
#include "drill/wndLexorunda.h"
#include "platform/errors.h"
#include "preferences/savedcriteria.h"
#include "platform/fontnames.h"
#include "platform/seams.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFile>
#include <QGuiApplication>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

using namespace globals;

namespace {

// One font check: nothing happens while the saved font is installed;
// otherwise the chooser replaces it. A chooser that gives no font (a machine
// without fonts) keeps the saved one.
void checkFont(const fonts::Check &check)
{
    if (fonts::isInstalled(*check.saved, platform::fonts().families())) {
        // A name saved with a foundry tag goes on as the family alone, so
        // that the next store of the preferences keeps the family only.
        *check.saved = platform::familyName(*check.saved);
        return;
    }
    QPointer<dlgFont> chooser = dlgFont::instance();
    chooser->setPrompt(fonts::prompt(check.opening, *check.saved));
    platform::modal().exec(chooser);
    if (!chooser)
        return;
    const QString chosen = chooser->pFont;
    const bool asDefault = chooser->cbDefault->isChecked();
    chooser->hide();
    chooser->close();
    if (chosen.isEmpty())
        return;
    *check.saved = chosen;
    QString message;
    if (asDefault && !fonts::storeDefault(db, check.column, chosen, &message))
        platform::msgBox(message);
}

enum class DefaultAnswer { Made, Declined, Refused };

// The default-database question about a chosen file. "Yes please" makes it
// the default and writes the settings file; "No thanks" makes it the
// database in use only. A file whose path the settings file cannot hold is
// refused as the default with a message, and is the database in use only;
// the stored default and the settings file stay as they were.
DefaultAnswer askDefault(const opening::Chosen &chosen)
{
    pDatabase = chosen.name;
    pDataPath = chosen.folder;
    if (platform::question(opening::kDefaultQuestion) != platform::Answer::Action)
        return DefaultAnswer::Declined;
    const QString path = chosen.folder + chosen.name;
    if (!settings::canStorePath(path)) {
        platform::msgBox(settings::unstorablePathMessage(path)
                         + QStringLiteral("\r\rIt is used for this session only and is not "
                                          "your default database."));
        return DefaultAnswer::Refused;
    }
    pDefaultDatabase = chosen.name;
    pDefaultDataPath = chosen.folder;
    saveAppPreferences(0, 0);
    return DefaultAnswer::Made;
}

QString chooseDatabase(const QString &title, const QString &startChild)
{
    return platform::fileDialogs().openFile(title, opening::startFolder(startChild),
                                            FileTypes::sqlite().filter());
}

// What follows a connection, at the start and after File > Open database: the
// database's preferences and fonts, the Mute box and a first selection. False
// when the preferences could not be read.
bool startOnOpenDatabase(wndLexorunda &window)
{
    if (!window.getPreferences())
        return false;
    window.chkSay->setChecked(intSayWordPref != 1);
    window.wordsGet();
    return true;
}

QList<QRect> screenAreas()
{
    QList<QRect> areas;
    for (const QScreen *screen : QGuiApplication::screens())
        areas << screen->geometry();
    return areas;
}

} // namespace

// --- The font checks

void wndLexorunda::checkFontForeign() { checkFont(fonts::foreignCheck()); }

void wndLexorunda::checkFontMeaning() { checkFont(fonts::meaningCheck()); }

void wndLexorunda::checkFontPrintMeaning() { checkFont(fonts::printMeaningCheck()); }

// --- The saved preferences

bool wndLexorunda::getPreferences()
{
    QString message;
    if (!savedcriteria::load(db, &message)) {
        platform::msgBox(message);
        return false;
    }
    checkFontForeign();
    checkFontMeaning();
    checkFontPrintMeaning();
    setSearchCriteria();
    setScreenValues();
    return true;
}

void wndLexorunda::setSearchCriteria() { savedcriteria::setSearchCriteria(); }

// --- Opening a database

bool wndLexorunda::openLexorunda()
{
    QString file = opening::storedFile(pDataPath, pDatabase);
    if (file.isEmpty()) {
        file = chooseDatabase(opening::kLocateTitle, opening::kLocateFolder);
        if (file.isEmpty())
            return false;
        if (askDefault(opening::split(file)) == DefaultAnswer::Declined) {
            // "No thanks" at the start clears the stored default.
            pDefaultDatabase = pDefaultDataPath = opening::kNotSet;
            saveAppPreferences(0, 0);
        }
    }
    QString engine;
    if (!opening::connect(file, &engine)) {
        platform::msgBox(opening::failureText(opening::kStartFailure, engine));
        return false;
    }
    bolFlashOpen = true;
    return startOnOpenDatabase(*this);
}

void wndLexorunda::fileOpenDatabase()
{
    // Pending changes belong to the database open now: when they are still
    // pending after the question (they could not be saved), it stays open
    // with them.
    fileSaveChanges();
    if (grading::hasPending())
        return;
    resetAll();
    if (bolFlashOpen) {
        opening::close();
        bolFlashOpen = false;
    }
    bbGet->setEnabled(false);
    bbSession->setEnabled(false);

    const QString file = chooseDatabase(opening::kOpenTitle, QStringLiteral("Orvane"));
    if (file.isEmpty())
        return;
    QString engine;
    if (!opening::connect(file, &engine)) {
        platform::msgBox(opening::failureText(opening::kOpenFailure, engine));
        return;
    }
    bolFlashOpen = true;
    askDefault(opening::split(file));
    startOnOpenDatabase(*this);
}

bool wndLexorunda::_mOpendatabase_Action()
{
    fileOpenDatabase();
    return false;
}

// --- The start of a session

void wndLexorunda::openWindow() { Event_Open(); }

void wndLexorunda::Event_Open()
{
    try {
        intSessionTotal = 0;
        intSessionErrors = 0;
        timSessionStart = platform::clock().now();
        resetAll();
        try {
            getAppPreferences();
        } catch (const platform::IOError &) {
            bolSettingsUnreadable = QFile::exists(settings::filePath());
            throw;
        }
        const int titleHeight = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
        move(lifecycle::windowPosition(pTop, pLeft, frameGeometry().width(), titleHeight,
                                       screenAreas()));
        openLexorunda();
    } catch (const platform::MissingObjectError &e) {
        platform::msgBox(lifecycle::globalErrorText(lifecycle::kNilObjectHeading, e.message()));
    } catch (const platform::IOError &e) {
        platform::msgBox(lifecycle::globalErrorText(lifecycle::kIOHeading, e.message()));
    }
}

// --- The end of a session

bool wndLexorunda::Event_Close()
{
    if (bolShutDown)
        return true;
    // A save the user asked for that failed keeps its changes pending; ending
    // the program then would lose them, so the window stays open. The user
    // can try again, or choose File > Ignore changes and quit.
    fileSaveChanges();
    if (grading::hasPending())
        return false;
    bolShutDown = true;
    if (!bolSettingsUnreadable)
        saveAppPreferences(y(), x());
    platform::desktop().quit(0);
    return true;
}

bool wndLexorunda::_mQuit_Action()
{
    Event_Close();
    return false;
}

void wndLexorunda::closeEvent(QCloseEvent *event)
{
    bool closing = true;
    platform::guard([&] { closing = Event_Close(); });
    if (!closing) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

// The main window's start and end of a session: opening or locating a
// vocabulary database, loading its saved preferences and checking its fonts,
// the Open handler, and the shut-down shared by File > Quit and closing the
// window. The rules live in drill/opening, drill/fonts and drill/lifecycle.
#include "app/dlgFont.h"
#include "app/globals.h"
#include "drill/fonts.h"
#include "drill/wndLexorunda.h"
#include "platform/seams.h"

#include <QCheckBox>
#include <QPointer>

using namespace globals;

namespace {

// One font check: nothing happens while the saved font is installed;
// otherwise the chooser replaces it. A chooser that gives no font (a machine
// without fonts) keeps the saved one.
void checkFont(const fonts::Check &check)
{
    if (fonts::isInstalled(*check.saved, platform::fonts().families()))
        return;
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

} // namespace

void wndLexorunda::checkFontForeign() { checkFont(fonts::foreignCheck()); }

void wndLexorunda::checkFontMeaning() { checkFont(fonts::meaningCheck()); }

void wndLexorunda::checkFontPrintMeaning() { checkFont(fonts::printMeaningCheck()); }

#pragma once
// The check that the fonts a database names are installed on this computer:
// which saved font each check looks at, the prompt of the chooser, the
// case-insensitive whole-name match, and storing a chosen font in the
// database's preferences row. Plain functions; the main window's three
// checks show the chooser and call these.
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace fonts {

// One of the three checks: the saved font it looks at, the opening of its
// prompt, and the preferences column it writes when the choice is kept.
struct Check {
    QString *saved;
    QString opening;
    const char *column;
};

// The word font, the meaning font and the meaning's print font, in the order
// the checks run.
Check foreignCheck();
Check meaningCheck();
Check printMeaningCheck();

// True when one of the installed fonts has this name, compared as whole
// family names (a foundry tag on either side left out) without regard to
// letter case. An empty name matches none.
bool isInstalled(const QString &name, const QStringList &installed);

// The chooser's prompt: the opening, the saved name in parentheses when there
// is one, the notice, two carriage returns and the hint about the check box.
QString prompt(const QString &opening, const QString &savedName);

// Writes the font name into the column of the first preferences row, as a
// bound value. Returns false with the message to show when the engine refuses
// it or the table has no row.
bool storeDefault(const QSqlDatabase &db, const char *column, const QString &font,
                  QString *message);

} // namespace fonts

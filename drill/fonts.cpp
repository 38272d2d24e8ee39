/*
 * Checks that the fonts a database names are installed, builds the chooser's prompt, and saves a
 * chosen font as the default. Each Check pairs a global preference string with its prompt opening
 * and a CODES column. A caller reads *saved, tests it with isInstalled, shows prompt, and passes
 * the check's column to storeDefault. That column is spliced into the UPDATE's text, while the
 * font and rowid are bound.
 */
#include "drill/fonts.h"

#include "app/globals.h"
#include "app/enginemessage.h"
#include "platform/fontnames.h"

#include <QSqlError>
#include <QSqlQuery>

namespace fonts {

Check foreignCheck()
{
    // The pointer into globals lets the caller both read the saved font and replace it with the
    // chosen one.
    return {&globals::pFontOfForeignPref,
            QStringLiteral("The font you previously chose for displaying the foreign language font "),
            "dbFontOfForeign"};
}

Check meaningCheck()
{
    return {&globals::pFontOfMeaningPref,
            QStringLiteral("The font you previously chose for displaying the word's meaning "),
            "dbFontOfMeaning"};
}

Check printMeaningCheck()
{
    return {&globals::pPrintFontOfMeaningPref,
            QStringLiteral("The font you previously chose for printing the meaning of words "),
            "dbPrintFontOfMeaning"};
}

bool isInstalled(const QString &name, const QStringList &installed)
{
    // Both sides go through platform::familyName before comparing, and an empty family returns
    // false, so an empty saved name never matches.
    const QString family = platform::familyName(name);
    if (family.isEmpty())
        return false;
    for (const QString &font : installed)
        if (platform::familyName(font).compare(family, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QString prompt(const QString &opening, const QString &savedName)
{
    QString text = opening;
    // With a saved name, the text reads opening + "(Name) " + notice; without one, the notice
    // follows the opening directly.
    if (!savedName.isEmpty())
        text += QLatin1Char('(') + savedName + QStringLiteral(") ");
    return text
           + QStringLiteral("is not currently available on this computer. Please choose a font "
                            "from below.\r\rIf you check the check box, this font will be used "
                            "by default.");
}

bool storeDefault(const QSqlDatabase &db, const char *column, const QString &font,
                  QString *message)
{
    // The first row, as a plain select of the table lists it.
    qint64 rowid = 0;
    {
        QSqlQuery select(db);
        select.setForwardOnly(true);
        // There is no ORDER BY, so the "first" row is whichever the engine returns first.
        if (!select.exec(QStringLiteral("select rowid from CODES"))) {
            *message = app::engineMessage(select.lastError());
            return false;
        }
        if (!select.next()) {
            const QSqlError error = select.lastError();
            *message = error.isValid() ? app::engineMessage(error)
                                       : QStringLiteral("This database has no saved preferences.");
            return false;
        }
        rowid = select.value(0).toLongLong();
        // The read statement is finished before the UPDATE runs on the same connection.
        select.finish();
    }
    QSqlQuery update(db);
    // Only a column name from the three Check functions belongs here, because it becomes part of
    // the statement text.
    bool ok = update.prepare(QStringLiteral("UPDATE codes SET ") + QLatin1String(column)
                             + QStringLiteral(" = ? WHERE rowid = ?"));
    if (ok) {
        update.addBindValue(font);
        update.addBindValue(rowid);
        ok = update.exec();
    }
    if (!ok) {
        *message = QStringLiteral("Unable to save the font as the default font.\r(")
                   + app::engineMessage(update.lastError()) + QStringLiteral(")");
        return false;
    }
    return true;
}

} // namespace fonts

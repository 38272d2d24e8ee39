// lexorunda-bench open DB: opens a database the way the start of a session
// does, without any dialog, question or settings write, and times it from
// connecting to the words selected.
#include "app/globals.h"
#include "bench/messages.h"
#include "drill/wndLexorunda.h"
#include "platform/doubles/scripted.h"
#include "platform/seams.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextStream>

using namespace globals;

namespace {

// The three fonts the database's preferences name, so that every font check
// finds its font installed.
QStringList namedFonts(const QString &path, QString *error)
{
    QStringList fonts;
    const QString name = QStringLiteral("bench-open-fonts");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        QSqlQuery query(db);
        query.setForwardOnly(true);
        if (db.open() && query.exec(QStringLiteral("SELECT dbFontOfForeign, dbFontOfMeaning, "
                                                   "dbPrintFontOfMeaning FROM codes"))
            && query.next()) {
            for (int i = 0; i < 3; ++i)
                fonts << query.value(i).toString();
        } else {
            *error = query.lastError().isValid() ? query.lastError().text()
                                                 : db.lastError().text();
        }
        query.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return fonts;
}

} // namespace

int benchOpen(const QStringList &args)
{
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (args.size() != 1) {
        err << "usage: lexorunda-bench open DB.sqlite\n";
        return 2;
    }
    const QFileInfo file(args[0]);
    // As the program's own open: only a regular file is a database (reading
    // a pipe would wait for ever).
    if (!file.isFile()) {
        err << "no such database: " << args[0] << '\n';
        return 1;
    }
    platform::Scripted scripted;
    scripted.onMessage = messagesTo(err);
    QString error;
    scripted.installedFonts = namedFonts(file.absoluteFilePath(), &error);
    if (scripted.installedFonts.isEmpty()) {
        err << "cannot read the preferences of " << args[0] << ": " << error << '\n';
        return 1;
    }
    pDatabase = file.fileName();
    pDataPath = QDir::toNativeSeparators(file.absolutePath()) + QDir::separator();

    wndLexorunda *window = wndLexorunda::createWithoutOpening();
    QElapsedTimer timer;
    timer.start();
    const bool opened = window->openLexorunda();
    const qint64 elapsed = timer.elapsed();
    out << elapsed << '\n';
    err << "words selected: " << (opened ? intNumberOfWords + 1 : 0) << '\n';
    return opened ? 0 : 1;
}

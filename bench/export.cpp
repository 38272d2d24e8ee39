// lexorunda-bench export DB OUT: times File > Export database on a database,
// the save dialog answered with OUT.
#include "app/globals.h"
#include "drill/wndLexorunda.h"
#include "platform/doubles/scripted.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QSqlError>
#include <QTextStream>

using namespace globals;

int benchExport(const QStringList &args)
{
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (args.size() != 2) {
        err << "usage: lexorunda-bench export DB.sqlite OUT.txt\n";
        return 2;
    }
    if (!QFileInfo(args[0]).isFile()) {
        err << "no such database: " << args[0] << '\n';
        return 1;
    }
    platform::Scripted scripted;
    scripted.onMessage = [&err](const QString &text) {
        err << platform::displayText(text) << '\n';
        err.flush();
    };
    scripted.chosenFiles.enqueue(QFileInfo(args[1]).absoluteFilePath());

    const QString connection = QStringLiteral("bench-export");
    int status = 0;
    {
        db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(args[0]);
        // The export only reads.
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (!db.open()) {
            err << "cannot open " << args[0] << ": " << db.lastError().text() << '\n';
            status = 1;
        } else {
            bolFlashOpen = true;
            wndLexorunda *window = wndLexorunda::createWithoutOpening();
            QElapsedTimer timer;
            timer.start();
            const bool exported = window->_mExportdatabase_Action();
            const qint64 elapsed = timer.elapsed();
            out << elapsed << '\n';
            status = exported ? 0 : 1;
        }
        db.close();
        db = QSqlDatabase();
    }
    QSqlDatabase::removeDatabase(connection);
    return status;
}

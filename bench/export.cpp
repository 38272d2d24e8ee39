// lexorunda-bench export DB OUT: times File > Export database on a database,
// the save dialog answered with OUT.
#include "app/globals.h"
#include "bench/benchdatabase.h"
#include "bench/messages.h"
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
    platform::Scripted scripted;
    scripted.onMessage = messagesTo(err);
    // The save dialog that the export opens is answered from this queue. OUT is made absolute
    // here, against the current directory when the command starts.
    scripted.chosenFiles.enqueue(QFileInfo(args[1]).absoluteFilePath());

    // The export only reads.
    BenchDatabase database(QStringLiteral("bench-export"));
    // The third argument opens the connection with QSQLITE_OPEN_READONLY, so any write during the
    // export fails.
    if (!database.open(args[0], err, true))
        return 1;
    // The flag is set by hand because nothing else in this command sets it; the window below is
    // created without its own open.
    bolFlashOpen = true;
    wndLexorunda *window = wndLexorunda::createWithoutOpening();
    QElapsedTimer timer;
    timer.start();
    // The elapsed time is printed whatever the result; the exit status is 1 when the export action
    // returns false.
    const bool exported = window->_mExportdatabase_Action();
    const qint64 elapsed = timer.elapsed();
    out << elapsed << '\n';
    return exported ? 0 : 1;
}

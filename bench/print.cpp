// lexorunda-bench print DB N [OUT.pdf]: selects the first N words of a
// database, with its saved criteria and print settings as the session's, and
// times File > Print of their word list into a PDF file (its question and
// dialogs answered for it). OUT.pdf is kept when given.
#include "app/globals.h"
#include "bench/benchdatabase.h"
#include "bench/messages.h"
#include "platform/doubles/printing.h"
#include "platform/doubles/scripted.h"
#include "reports/printcommands.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>

using namespace globals;

int benchPrint(const QStringList &args)
{
    QTextStream out(stdout);
    QTextStream err(stderr);
    bool numberOk = false;
    const qint64 wanted = args.value(1).toLongLong(&numberOk);
    if (args.size() < 2 || args.size() > 3 || !numberOk || wanted < 0) {
        err << "usage: lexorunda-bench print DB.sqlite N [OUT.pdf]\n";
        return 2;
    }
    QTemporaryDir scratch;
    const QString pdf = args.size() == 3 ? args[2] : scratch.filePath(QStringLiteral("list.pdf"));

    platform::Scripted scripted;
    platform::ScriptedPrinting printing;
    int messages = 0;
    scripted.onMessage = [&messages, echo = messagesTo(err)](const QString &text) {
        echo(text);
        ++messages;
    };
    printing.makeCanvas = [&pdf] { return platform::pdfCanvas(pdf); };

    BenchDatabase database(QStringLiteral("bench-print"));
    if (!database.openWithCriteria(args[0], err) || !BenchDatabase::selectFirst(wanted, err))
        return 1;
    scripted.answers << platform::Answer::Action;
    QElapsedTimer timer;
    timer.start();
    reports::printWordList();
    const qint64 ms = timer.elapsed();
    out << ms << '\n';
    err << "words printed: " << (intNumberOfWords + 1) << '\n';
    // The question is the one message a good print shows.
    return messages == 1 && QFileInfo(pdf).size() > 0 ? 0 : 1;
}

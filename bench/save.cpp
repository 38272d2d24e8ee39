// lexorunda-bench save DB N: grades the first N words of a database "right"
// through the main window's card methods and times the save of the pending
// changes.
#include "app/globals.h"
#include "bench/benchdatabase.h"
#include "bench/messages.h"
#include "drill/wndLexorunda.h"
#include "platform/doubles/scripted.h"
#include "platform/seams.h"

#include <QElapsedTimer>
#include <QTextStream>

using namespace globals;

int benchSave(const QStringList &args)
{
    QTextStream out(stdout);
    QTextStream err(stderr);
    bool numberOk = false;
    const qint64 wanted = args.value(1).toLongLong(&numberOk);
    // N must parse as an integer of at least 0: "abc" or "-1" prints the usage line and returns 2.
    if (args.size() != 2 || !numberOk || wanted < 0) {
        err << "usage: lexorunda-bench save DB.sqlite N\n";
        return 2;
    }
    platform::Scripted scripted;
    scripted.onMessage = messagesTo(err);

    BenchDatabase database(QStringLiteral("bench-save"));
    if (!database.open(args[0], err))
        return 1;
    if (!BenchDatabase::selectFirst(wanted, err))
        return 1;
    bolSetDiffAuto = true;

    wndLexorunda *window = wndLexorunda::createWithoutOpening();
    window->pFlashMode = QStringLiteral("MANUAL");
    window->clearChanges();
    // The global intRandomCounter is itself the loop variable, so each loadWord sees the word's
    // index. With N 3, selectFirst leaves intNumberOfWords at 2 and the loop grades indexes 0, 1
    // and 2; with N 0 it is -1 and nothing is graded.
    for (intRandomCounter = 0; intRandomCounter <= intNumberOfWords; ++intRandomCounter) {
        window->loadWord();
        window->setMeaningValues();
        window->storeChanges(QStringLiteral("right"));
    }
    err << "pending changes: " << intSavePointer << '\n';
    err.flush();

    // Queued before the timer starts, so that a question asked during the save is answered Action
    // without waiting inside the timed part.
    scripted.answers << platform::Answer::Action;
    QElapsedTimer timer;
    timer.start();
    const bool saved = window->fileSaveChanges();
    // The time is printed even when the save fails; the exit status is 1 only when fileSaveChanges
    // returns false.
    out << timer.elapsed() << '\n';
    return saved ? 0 : 1;
}

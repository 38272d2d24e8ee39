// lexorunda-bench select DB [--list] [--sql]: reads the database's saved
// criteria, makes them the session's and times the main window's Get.
#include "app/dlgMessage.h"
#include "app/globals.h"
#include "bench/benchdatabase.h"
#include "bench/messages.h"
#include "drill/wndLexorunda.h"
#include "platform/doubles/scripted.h"

#include <QElapsedTimer>
#include <QPushButton>
#include <QSqlError>
#include <QTextStream>

using namespace globals;

int benchSelect(const QStringList &args)
{
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QStringList options = args.mid(1);
    const bool list = options.contains(QLatin1String("--list"));
    const bool sql = options.contains(QLatin1String("--sql"));
    if (args.isEmpty() || options.size() != int(list) + int(sql)) {
        err << "usage: lexorunda-bench select DB.sqlite [--list] [--sql]\n";
        return 2;
    }
    platform::Scripted scripted;
    scripted.onMessage = messagesTo(err);
    // The count message goes to standard error too, and closes at once.
    for (int i = 0; i < 2; ++i)
        scripted.modalHandlers.enqueue([&err](QDialog *dialog) {
            err << platform::displayText(dialog->property("messageText").toString()) << '\n';
            err.flush();
            return 0;
        });

    BenchDatabase database(QStringLiteral("bench-select"));
    if (!database.openWithCriteria(args[0], err))
        return 1;
    bolFlashOpen = true;
    wndLexorunda *window = wndLexorunda::createWithoutOpening();
    window->resetAll();

    QElapsedTimer timer;
    timer.start();
    window->wordsGet();
    const qint64 elapsed = timer.elapsed();

    const bool found = window->bbManual->isEnabled();
    out << (found ? intNumberOfWords + 1 : 0) << '\n' << elapsed << '\n';
    if (list) {
        out << "--list\n";
        for (qint64 i = 0; found && i <= intNumberOfWords; ++i)
            out << arrRandom[i] << '\n';
    }
    if (sql) {
        // The statement as Get runs it: the sequence numbers only.
        const selection::Statement statement =
            selection::keysOnly(window->wordsHarlune());
        out << "--sql\n" << statement.sql << '\n';
        for (const QVariant &value : statement.values)
            out << value.toString() << '\n';
        out << "--written\n" << statement.withValues() << '\n';
    }
    return 0;
}

// lexorunda-bench editor DB: runs File > Modify current database on a
// database offscreen and times it from the command to the first word shown
// (the editor built, its list filled, the first word loaded and the window
// painted once).
#include "app/globals.h"
#include "bench/benchdatabase.h"
#include "drill/wndLexorunda.h"
#include "platform/doubles/scripted.h"
#include "platform/seams.h"
#include "platform/mainwindowlink.h"
#include "vocabulary/wndModify.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextStream>

using namespace globals;

int benchEditor(const QStringList &args)
{
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (args.size() != 1) {
        err << "usage: lexorunda-bench editor DB.sqlite\n";
        return 2;
    }
    platform::Scripted scripted;
    scripted.onMessage = [&err](const QString &text) {
        err << platform::displayText(text) << '\n';
        err.flush();
    };
    BenchDatabase database(QStringLiteral("bench-editor"));
    if (!database.open(args[0], err))
        return 1;
    {
        // The word font the session would have from the saved preferences.
        QSqlQuery codes(db);
        if (codes.exec(QStringLiteral("SELECT dbFontOfForeign FROM codes")) && codes.next())
            pFontOfForeign = codes.value(0).toString();
    }

    wndLexorunda *main = wndLexorunda::createWithoutOpening();
    qint64 elapsed = -1;
    int listed = 0;
    QString firstWord;
    QElapsedTimer timer;
    scripted.modalHandlers.enqueue([&](QDialog *dialog) {
        auto *editor = qobject_cast<wndModify *>(dialog);
        editor->show();
        editor->grab(); // paints the window once, as it first appears
        elapsed = timer.elapsed();
        listed = int(editor->listedWords().size());
        firstWord = editor->strWord;
        editor->close();
        return 0;
    });
    timer.start();
    main->_mModifycurrentdatabase_Action();
    out << elapsed << '\n';
    err << "words listed: " << listed << '\n';
    err << "first word: " << firstWord << '\n';
    return elapsed >= 0 && listed > 0 ? 0 : 1;
}

// lexorunda-bench editor DB: runs File > Modify current database on a
// database offscreen and times it from the command to the first word shown
// (the editor built, its list filled, the first word loaded and the window
// painted once). The length of the meaning shown goes to standard error with
// the words listed.
#include "bench/benchdatabase.h"
#include "bench/messages.h"
#include "drill/wndLexorunda.h"
#include "platform/doubles/scripted.h"
#include "platform/seams.h"
#include "platform/textarea.h"
#include "vocabulary/wndModify.h"

#include <QElapsedTimer>
#include <QTextStream>

int benchEditor(const QStringList &args)
{
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (args.size() != 1) {
        err << "usage: lexorunda-bench editor DB.sqlite\n";
        return 2;
    }
    platform::Scripted scripted;
    scripted.onMessage = messagesTo(err);
    // The session's word font and sizes come from the saved preferences.
    BenchDatabase database(QStringLiteral("bench-editor"));
    if (!database.openWithCriteria(args[0], err))
        return 1;

    wndLexorunda *main = wndLexorunda::createWithoutOpening();
    qint64 elapsed = -1;
    int listed = 0;
    QString firstWord;
    qsizetype meaningShown = 0;
    QElapsedTimer timer;
    scripted.modalHandlers.enqueue([&](QDialog *dialog) {
        auto *editor = qobject_cast<wndModify *>(dialog);
        editor->show();
        editor->grab(); // paints the window once, as it first appears
        elapsed = timer.elapsed();
        listed = int(editor->listedWords().size());
        firstWord = editor->strWord;
        meaningShown = editor->fldMeaning->text().size();
        editor->close();
        return 0;
    });
    timer.start();
    main->_mModifycurrentdatabase_Action();
    out << elapsed << '\n';
    err << "words listed: " << listed << '\n';
    err << "first word: " << firstWord << '\n';
    err << "meaning shown: " << meaningShown << " characters\n";
    return elapsed >= 0 && listed > 0 ? 0 : 1;
}

// lexorunda-starter WORDS.txt
//
// Puts a starter database where a new user's first start looks for one,
// Lexorunda.sqlite in the folder Lexorunda of Documents, made from the word
// file by the import window's own Import, unless a file of that name exists:
// that one is never replaced or changed. Run by run.sh before the program
// starts. Says what it did on standard output, what went wrong on standard
// error. The exit status is 0 when the database was made or was there
// already, 1 when it could not be made and 2 for wrong arguments.
#include "app/app.h"
#include "drill/starter.h"
#include "platform/seams.h"

#include <QTextStream>

int main(int argc, char **argv)
{
    // No window is shown: the import runs on the offscreen platform, also
    // where there is no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    App app(argc, argv);
    app.earlyStartup();
    QTextStream err(stderr);
    const QStringList args = app.arguments().mid(1);
    if (args.size() != 1) {
        err << "usage: lexorunda-starter WORDS.txt\n";
        return 2;
    }
    QStringList messages;
    const starter::Result result = starter::make(
        args.first(), starter::targetPath(),
        [&messages](const QString &text) { messages << platform::displayText(text); });
    if (result.outcome == starter::Outcome::Failed) {
        // The import's own messages say what it met.
        for (const QString &text : std::as_const(messages))
            err << text << '\n';
        err << platform::displayText(result.message) << '\n';
        return 1;
    }
    QTextStream(stdout) << platform::displayText(result.message) << '\n';
    return 0;
}

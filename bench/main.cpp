// lexorunda-bench: measures the program's own code on large data. Each
// measurement is a sub-command; see README.md.
#include "app/app.h"
#include "bench/commands.h"

#include <QTextStream>

namespace {

// name is matched against the first argument, run receives the arguments after it, and usage is
// the line printed in the help.
struct Command {
    const char *name;
    int (*run)(const QStringList &args);
    const char *usage;
};

// One line per sub-command.
const Command kCommands[] = {
    {"save", benchSave, "save DB.sqlite N   grade the first N words and time the save of the changes"},
    {"import", benchImport, "import FILE.txt OUT.sqlite [--fields LIST] [--language NAME]"},
    {"select", benchSelect, "select DB.sqlite [--list] [--sql]   time Get on the saved criteria"},
    {"open", benchOpen, "open DB.sqlite   time opening a database and selecting its words"},
    {"editor", benchEditor, "editor DB.sqlite   time File > Modify current database to the first word shown"},
    {"print", benchPrint, "print DB.sqlite N [OUT.pdf]   time File > Print of the first N words to a PDF file"},
    {"export", benchExport, "export DB.sqlite OUT.txt   time File > Export database into OUT"},
};

} // namespace

int main(int argc, char **argv)
{
    // Defaults Qt's platform plugin to offscreen so that windows are built without a display, but
    // keeps any value already set in the environment. It must come before the application object
    // is constructed, because that is when Qt reads the variable.
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                     : qgetenv("QT_QPA_PLATFORM"));
    App app(argc, argv);
    app.earlyStartup();
    // The program name is dropped: for "lexorunda-bench save db.sqlite 100" args is {save,
    // db.sqlite, 100}, and benchSave receives {db.sqlite, 100}.
    const QStringList args = app.arguments().mid(1);
    // No arguments or an unknown name falls through to the usage list, with exit status 2.
    if (!args.isEmpty())
        for (const Command &command : kCommands)
            if (args.first() == QLatin1String(command.name))
                return command.run(args.mid(1));
    QTextStream err(stderr);
    err << "usage:\n";
    for (const Command &command : kCommands)
        err << "  lexorunda-bench " << command.usage << "\n";
    return 2;
}

// lexorunda-bench: measures the program's own code on large data. Each
// measurement is a sub-command; see README.md.
#include "app/app.h"

#include <QTextStream>

int benchSave(const QStringList &args);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                     : qgetenv("QT_QPA_PLATFORM"));
    App app(argc, argv);
    app.earlyStartup();
    const QStringList args = app.arguments().mid(1);
    const QString command = args.value(0);
    if (command == QLatin1String("save"))
        return benchSave(args.mid(1));
    QTextStream err(stderr);
    err << "usage: lexorunda-bench COMMAND ...\n"
           "  save DB.sqlite N   grade the first N words and time the save of the changes\n";
    return 2;
}

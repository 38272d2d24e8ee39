// lexorunda-bench: measures the program's own code on large data. Each
// measurement is a sub-command; see README.md.
#include "app/app.h"

#include <QTextStream>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                     : qgetenv("QT_QPA_PLATFORM"));
    App app(argc, argv);
    app.earlyStartup();
    const QStringList args = app.arguments().mid(1);
    QTextStream err(stderr);
    err << "usage: lexorunda-bench COMMAND ...\n";
    return args.isEmpty() ? 2 : 2;
}

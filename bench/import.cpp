// lexorunda-bench import FILE.txt OUT.sqlite [--fields LIST] [--language NAME]
//
// Imports a text file through the import window's own Import procedure, with
// the dialogs answered for it. LIST names the optional
// fields the file holds, comma-separated (chapter, type, frequency, gk, parts,
// sound, counter, difficulty, flag; "none" for none; all nine by default).
// NAME is one of the window's languages (Greek by default). OUT is deleted
// first, once its lock is taken: a database that another copy has open is
// left alone. Every message goes to standard error, one per line; the elapsed
// milliseconds go to standard output. The exit status is 1 when the import
// fails and 2 for wrong arguments.
#include "bench/commands.h"
#include "bench/messages.h"
#include "vocabulary/databaselock.h"
#include "vocabulary/unattendedimport.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTextStream>

namespace {

int usage(const QString &problem)
{
    QTextStream(stderr) << problem << "\nusage: lexorunda-bench import FILE.txt OUT.sqlite "
                                      "[--fields LIST] [--language NAME]\n";
    return 2;
}

} // namespace

int benchImport(const QStringList &args)
{
    const QStringList &fieldNames = UnattendedImport::fieldNames();
    QStringList positional;
    QStringList fields = fieldNames;
    QString language = QStringLiteral("Greek");
    for (int i = 0; i < args.size(); ++i) {
        if (args[i] == QLatin1String("--fields") || args[i] == QLatin1String("--language")) {
            if (i + 1 >= args.size())
                return usage(args[i] + QStringLiteral(" needs a value."));
            const QString value = args[++i];
            if (args[i - 1] == QLatin1String("--language")) {
                language = value;
                continue;
            }
            fields = value == QLatin1String("none") ? QStringList()
                                                     : value.split(QLatin1Char(','));
            for (const QString &field : std::as_const(fields))
                if (!fieldNames.contains(field))
                    return usage(QStringLiteral("Unknown field: ") + field);
        } else {
            positional << args[i];
        }
    }
    if (positional.size() != 2)
        return usage(QStringLiteral("Give the text file and the database file."));

    QTextStream err(stderr);
    // The lock first: the import below shares it within this program.
    DatabaseLock lock;
    QString held;
    if (!lock.take(positional[1], &held)) {
        err << positional[1] << ": " << held << '\n';
        return 1;
    }
    UnattendedImport import(positional[0], positional[1], messagesTo(err));
    const QString problem = import.setUp(language, fields);
    if (!problem.isEmpty())
        return usage(problem);
    QFile::remove(positional[1]);

    QElapsedTimer timer;
    timer.start();
    const bool imported = import.run();
    const qint64 elapsed = timer.elapsed();

    QTextStream(stdout) << elapsed << "\n";
    return imported ? 0 : 1;
}

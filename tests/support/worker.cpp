/*
 * Starts this test executable again as a worker process and talks to it through lines on its
 * standard output. start() launches it with --worker, waitForLine() reads until an expected line,
 * and finishes() or kill() ends it. say() is the worker's own side that writes a line.
 */
#include "support/worker.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <cstdio>

namespace worker {

std::unique_ptr<QProcess> start(const QStringList &args, const QProcessEnvironment &environment)
{
    auto process = std::make_unique<QProcess>();
    process->setProcessEnvironment(environment);
    // The worker's standard error is forwarded to the test's own, leaving only standard output to
    // be read as lines.
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->start(QCoreApplication::applicationFilePath(), QStringList{"--worker"} + args);
    if (!process->waitForStarted()) {
        qWarning() << "worker: cannot start:" << process->errorString();
        return nullptr;
    }
    return process;
}

bool waitForLine(QProcess &process, const QString &line)
{
    const QDeadlineTimer deadline(60000);
    for (;;) {
        // Lines already buffered are checked before waiting, since the data may have arrived
        // before this call.
        while (process.canReadLine())
            if (QString::fromUtf8(process.readLine()).trimmed() == line)
                return true;
        if (process.state() == QProcess::NotRunning || deadline.hasExpired())
            return false;
        // Each wait is bounded by the time left of the one-minute deadline.
        process.waitForReadyRead(int(deadline.remainingTime()));
    }
}

bool finishes(QProcess &process)
{
    // Closing the write channel ends the worker's standard input, for a worker that reads it until
    // end of file.
    process.closeWriteChannel();
    if (!process.waitForFinished(60000))
        return false;
    return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

void kill(QProcess &process)
{
    process.kill();
    process.waitForFinished(60000);
}

void say(const QString &line)
{
    std::fputs(line.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
    // The flush sends the line at once; on a pipe, stdout is otherwise buffered and the test would
    // wait for it.
    std::fflush(stdout);
}

} // namespace worker

#pragma once
// A test program that is also its own worker process: a test starts its own
// executable with "--worker" and arguments, and the program then runs the
// worker function instead of the tests. The worker talks to the test through
// lines on its standard output. Used where a test needs a second, fresh
// process: one it can kill, or a second start of the program.
//
//   int work(const QStringList &args) { worker::say("ready"); ...; return 0; }
//   LEXORUNDA_TEST_MAIN_WITH_WORKER(TestKilled, work)
//
//   auto process = worker::start({"import", path});
//   QVERIFY(worker::waitForLine(*process, "ready"));
#include "app/app.h"
#include "app/wndStart.h"
#include "drill/wndLexorunda.h"

#include <QProcess>
#include <QStringList>
#include <QtTest>
#include <memory>

namespace worker {

// Starts this program as a worker with the arguments; its standard error
// goes to the test's. Fails the test (returns nullptr) when it cannot start.
std::unique_ptr<QProcess> start(const QStringList &args,
                                const QProcessEnvironment &environment =
                                    QProcessEnvironment::systemEnvironment());

// Reads the worker's output until a line equal to line arrives: false when
// the worker ends first (or, as a safety net, after a minute).
bool waitForLine(QProcess &process, const QString &line);

// Waits for the worker to end on its own; true when it exited with status 0.
bool finishes(QProcess &process);

// Kills the worker at once (SIGKILL) and waits until it is gone.
void kill(QProcess &process);

// In the worker: writes a line to standard output at once.
void say(const QString &line);

} // namespace worker

#define LEXORUNDA_TEST_MAIN_WITH_WORKER(TestObject, workerMain)                             \
    int main(int argc, char **argv)                                                        \
    {                                                                                      \
        App app(argc, argv);                                                               \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                           \
        app.earlyStartup();                                                                \
        wndStart::setHandOver(&wndLexorunda::showFromSplash);                              \
        if (argc > 1 && qstrcmp(argv[1], "--worker") == 0)                                  \
            return workerMain(app.arguments().mid(2));                                     \
        TestObject tc;                                                                     \
        QTEST_SET_MAIN_SOURCE_PATH                                                         \
        return QTest::qExec(&tc, argc, argv);                                              \
    }

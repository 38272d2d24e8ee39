#pragma once
// The main function of a test program: the real application object with its
// start-up steps (menu bar, handlers), then the QtTest run.
#include "app/app.h"
#include "app/wndStart.h"
#include "drill/wndLexorunda.h"
#include <QtTest>

#define LEXORUNDA_TEST_MAIN(TestObject)                                                    \
    int main(int argc, char **argv)                                                        \
    {                                                                                      \
        App app(argc, argv);                                                               \
        app.setAttribute(Qt::AA_Use96Dpi, true);                                           \
        app.earlyStartup();                                                                \
        wndStart::setHandOver(&wndLexorunda::showFromSplash);                              \
        TestObject tc;                                                                     \
        QTEST_SET_MAIN_SOURCE_PATH                                                         \
        return QTest::qExec(&tc, argc, argv);                                              \
    }

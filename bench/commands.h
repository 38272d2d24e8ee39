#pragma once
// The sub-commands of lexorunda-bench, listed in main.cpp. Each takes the
// arguments after its name and returns the program's exit status.
#include <QStringList>

int benchSave(const QStringList &args);
int benchImport(const QStringList &args);
int benchSelect(const QStringList &args);
int benchOpen(const QStringList &args);
int benchEditor(const QStringList &args);
int benchPrint(const QStringList &args);
int benchExport(const QStringList &args);

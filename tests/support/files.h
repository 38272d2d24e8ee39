#pragma once
// Whole files for tests: reading and writing bytes, and the twelve values of
// a settings file as the program reads them by line position.
#include "app/settingsfile.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace files {

// The file's bytes; empty when it cannot be read.
QByteArray read(const QString &path);
// Writes the bytes as the whole file, making its folder first.
bool write(const QString &path, const QByteArray &bytes);

// Writes the settings file of these values where the program reads it.
bool writeSettings(const settings::Values &values);

// The values of the twelve value lines of settings file bytes (lines 6, 8,
// ... 28), in file order; a missing line gives an empty value.
QStringList settingsValues(const QByteArray &bytes);

} // namespace files

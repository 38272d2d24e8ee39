#pragma once
// The two file types the program registers; dialogs take their filters here.
#include <QList>
#include <QString>

struct FileType {
    QString name;
    QString extension; // with its dot
    // The filter text of a file dialog: "sqlite (*.sqlite)".
    QString filter() const { return name + QStringLiteral(" (*") + extension + QStringLiteral(")"); }
};

namespace FileTypes {
const FileType &text();
const FileType &sqlite();
// Every registered type; filled at start-up with text, then sqlite.
extern QList<FileType> pAllFileTypes;
void _InitFileTypes();
} // namespace FileTypes

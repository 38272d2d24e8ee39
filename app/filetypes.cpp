/*
 * Builds each file type once, as a function-local static, and fills the shared list from them.
 */
#include "app/filetypes.h"

namespace FileTypes {

QList<FileType> pAllFileTypes;

const FileType &text()
{
    static const FileType type{QStringLiteral("text"), QStringLiteral(".txt")};
    return type;
}

const FileType &sqlite()
{
    static const FileType type{QStringLiteral("sqlite"), QStringLiteral(".sqlite")};
    return type;
}

void _InitFileTypes()
{
    // Clearing first keeps a second call from listing each type twice.
    pAllFileTypes.clear();
    pAllFileTypes << text() << sqlite();
}

} // namespace FileTypes

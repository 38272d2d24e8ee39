// Fuzzes the settings file reader with any bytes a damaged or hand-edited file
// may hold: settings::parse must give usable values (Top and Left at their
// floors or above, never an empty database or folder, eight keys), the file
// written back from them must read back the same, and the line split under it
// must keep every byte that is not a line end.
#include "app/settingsfile.h"
#include "app/textutil.h"
#include "fuzzcheck.h"

#include <QByteArray>
#include <QString>

namespace {

// Whether a text survives the trip through UTF-8 unchanged (a lone surrogate
// does not).
bool keepsAsUtf8(const QString &text) { return QString::fromUtf8(text.toUtf8()) == text; }

void checkSplit(const QByteArray &bytes)
{
    const QList<QByteArray> lines = text::splitLines(bytes);
    FUZZ_CHECK(lines.isEmpty() == bytes.isEmpty());
    for (const QByteArray &line : lines)
        FUZZ_CHECK(!line.contains('\r') && !line.contains('\n'));
    // Every kind of line end read as LF, and a final one dropped, gives the
    // lines joined by LF.
    QByteArray normalized = bytes;
    normalized.replace("\r\n", "\n");
    normalized.replace('\r', '\n');
    if (normalized.endsWith('\n'))
        normalized.chop(1);
    FUZZ_CHECK(lines.join('\n') == normalized);
}

void checkValues(const settings::Values &values)
{
    FUZZ_CHECK(values.top >= 60);
    FUZZ_CHECK(values.left >= 20);
    FUZZ_CHECK(!values.database.isEmpty());
    FUZZ_CHECK(!values.dataPath.isEmpty());
    FUZZ_CHECK(values.keys.size() == 8);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    checkSplit(bytes);

    const settings::Values values = settings::parse(bytes);
    checkValues(values);

    // Written back, the file has its 30 lines and reads back as it was.
    const QByteArray written = settings::fileText(values);
    FUZZ_CHECK(written.count('\r') == 30 && !written.contains('\n'));
    const settings::Values again = settings::parse(written);
    FUZZ_CHECK(again.top == values.top);
    FUZZ_CHECK(again.left == values.left);
    if (keepsAsUtf8(values.database))
        FUZZ_CHECK(again.database == values.database);
    if (keepsAsUtf8(values.dataPath))
        FUZZ_CHECK(again.dataPath == values.dataPath);
    for (int i = 0; i < 8; ++i) {
        if (keepsAsUtf8(values.keys[i]))
            FUZZ_CHECK(again.keys[i] == values.keys[i].toUpper());
    }
    return 0;
}

#include "app/globals.h"
#include "app/menu.h"
#include "app/settingsfile.h"
#include "platform/stagedfile.h"
#include "platform/errors.h"
#include "platform/seams.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace globals {

namespace {

QList<QString *> keyVariables()
{
    return {&pKeyGetWords,   &pKeyMixWords,  &pKeyAutomaticMode, &pKeyManualMode,
            &pKeyIWasRight,  &pKeyIWasWrong, &pKeyPreviousWord,  &pKeyNextWord};
}

QList<QAction *(*)()> keyItems()
{
    return {&mGetwords,  &mMixwords,  &mAutomaticmode, &mManualmode,
            &mIwasright, &mIwaswrong, &mPreviousword,  &mNextword};
}

// Gives each Commands item Ctrl with its key; a missing item raises.
void applyShortcuts(const QStringList &keys)
{
    const auto items = keyItems();
    for (int i = 0; i < items.size(); ++i) {
        QAction *item = items[i]();
        if (!item)
            throw platform::MissingObjectError(
                QStringLiteral("A menu item of the Commands menu is missing."));
        setCommandKey(item, keys.value(i));
    }
}

QStringList currentKeys()
{
    QStringList keys;
    for (QString *key : keyVariables())
        keys << *key;
    return keys;
}

using platform::WriteResult;

// The settings file's new text goes under a temporary name of its own beside
// it (its folder made first), synced to the disk, until it is put in place.
WriteResult stageFile(platform::StagedFile &file, const settings::Values &values, QString *error)
{
    QDir().mkpath(settings::folderPath());
    return file.write(settings::filePath(), settings::temporaryName(), settings::fileText(values),
                      error);
}

} // namespace

void createAppPreferences()
{
    const settings::Values defaults;
    platform::StagedFile file;
    QString error;
    switch (stageFile(file, defaults, &error)) {
    case WriteResult::NotOpened:
        platform::msgBox(QStringLiteral("Unable to write the prefrence file."));
        return;
    case WriteResult::NotWritten:
        throw platform::IOError(error);
    case WriteResult::Written:
        break;
    }
    if (!file.place(&error))
        throw platform::IOError(error);
    pTop = defaults.top;
    pLeft = defaults.left;
    pDefaultDatabase = pDatabase = defaults.database;
    pDefaultDataPath = pDataPath = defaults.dataPath;
    const auto keys = keyVariables();
    for (int i = 0; i < keys.size(); ++i)
        *keys[i] = defaults.keys[i];
    try {
        applyShortcuts(defaults.keys);
    } catch (const platform::MissingObjectError &e) {
        platform::msgBox(QStringLiteral("Error writing the preferences file.\r\r(") + e.message()
                         + QStringLiteral(")"));
    }
}

void getAppPreferences()
{
    // A write killed before it ended may have left its temporary file.
    settings::removeLeftovers();
    const QString path = settings::filePath();
    const QFileInfo info(path);
    if (!info.exists()) {
        createAppPreferences();
        return;
    }
    // Only a regular file is read: opening a named pipe would wait for a
    // writer for ever, and a folder or a device holds no settings.
    if (!info.isFile())
        throw platform::IOError(QStringLiteral("The preferences file is not a regular file: ")
                                + QDir::toNativeSeparators(path));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw platform::IOError(file.errorString());
    // Only the first 28 lines matter; a settings file is a few hundred bytes,
    // so reading a bounded head is enough even for a damaged, huge file.
    const QByteArray bytes = file.read(64 * 1024);
    if (file.error() != QFileDevice::NoError)
        throw platform::IOError(file.errorString());
    const settings::Values values = settings::parse(bytes);
    pTop = values.top;
    pLeft = values.left;
    pDefaultDatabase = values.database;
    pDatabase = pDefaultDatabase;
    pDefaultDataPath = values.dataPath;
    pDataPath = pDefaultDataPath;
    const auto keys = keyVariables();
    for (int i = 0; i < keys.size(); ++i)
        *keys[i] = values.keys[i];
    applyShortcuts(values.keys);
}

settings::Values appPreferences(qint64 top, qint64 left)
{
    settings::Values values;
    values.top = top != 0 ? top : pTop;
    values.left = top != 0 ? left : pLeft;
    values.database = pDefaultDatabase;
    values.dataPath = pDefaultDataPath;
    values.keys = currentKeys();
    return values;
}

void saveAppPreferences(qint64 top, qint64 left)
{
    AppPreferencesWrite write;
    if (write.stage(appPreferences(top, left)))
        write.place();
}

bool AppPreferencesWrite::stage(const settings::Values &values)
{
    QString error;
    switch (stageFile(m_file, values, &error)) {
    case WriteResult::NotOpened:
        platform::msgBox(QStringLiteral("Unable to write the preference file."));
        return false;
    case WriteResult::NotWritten:
        platform::msgBox(QStringLiteral("Error writing the preferences file (IOException)."));
        return false;
    case WriteResult::Written:
        break;
    }
    m_values = values;
    return true;
}

bool AppPreferencesWrite::place()
{
    QString error;
    if (!m_file.place(&error)) {
        platform::msgBox(QStringLiteral("Error writing the preferences file (IOException)."));
        return false;
    }
    try {
        applyShortcuts(m_values.keys);
    } catch (const platform::MissingObjectError &) {
        platform::msgBox(
            QStringLiteral("Error writing the preferences file (nilobjectexpression)."));
    }
    return true;
}

} // namespace globals

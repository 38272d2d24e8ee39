#include "vocabulary/importer.h"

#include "app/enginemessage.h"
#include "app/filetypes.h"
#include "platform/seams.h"
#include "vocabulary/linereader.h"
#include "vocabulary/schema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QCursor>
#include <QGuiApplication>
#include <atomic>
#include <sys/stat.h>

namespace importer {

QString chooseDatabaseFile(const QString &language)
{
    const QDir documents(platform::folders().path(platform::Folder::Documents));
    const QString folder = documents.filePath(QStringLiteral("Orvane"));
    if (!QFileInfo(folder).isDir())
        QDir().mkpath(folder);
    if (!QFileInfo(folder).isDir()) {
        platform::msgBox(QStringLiteral("Unable to create the subfolder Orvane."));
        return QString();
    }
    // Choosing an existing file adds to it, so the dialog asks nothing about it.
    return platform::fileDialogs().saveFile(
        QStringLiteral("Create Database for Import"),
        QDir(folder).filePath(QStringLiteral("Lexorunda") + language + QStringLiteral(".sqlite")),
        QString(), false);
}

Connection::Connection()
{
    static std::atomic<int> counter{0};
    m_name = QStringLiteral("lexorunda-import-%1").arg(++counter);
}

Connection::~Connection()
{
    if (!m_db.isValid())
        return;
    m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_name);
}

bool Connection::open(const QString &path, QString *failure)
{
    if (!m_lock.take(path, failure))
        return false;
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
    m_db.setDatabaseName(path);
    // The engine's primary codes, as the messages show them.
    m_db.setConnectOptions(QStringLiteral("QSQLITE_NO_USE_EXTENDED_RESULT_CODES"));
    if (m_db.open())
        return true;
    *failure = QStringLiteral("Unable to create a new database (")
               + app::engineMessage(m_db.lastError()) + QStringLiteral(")");
    return false;
}

bool stopsImport(const QSqlError &error)
{
    switch (schema::engineCode(error).toInt()) {
    case 3:  // permission denied
    case 5:  // busy
    case 6:  // locked
    case 7:  // out of memory
    case 8:  // read-only
    case 10: // input/output error
    case 11: // corrupt
    case 13: // full
    case 14: // cannot open
    case 26: // not a database
        return true;
    default:
        return false;
    }
}

namespace {

// The wait cursor from the moment the file is open until the import ends.
class WaitCursor {
public:
    WaitCursor() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~WaitCursor() { restore(); }
    void restore()
    {
        if (m_active)
            QGuiApplication::restoreOverrideCursor();
        m_active = false;
    }

private:
    bool m_active = true;
};

// Ends the transaction; returns the message to show when the words were not
// kept. A failed commit is rolled back so that no lock stays.
QString commit(app::Transaction &transaction)
{
    QString engine;
    if (transaction.commit(&engine))
        return QString();
    return QStringLiteral("Unable to save the imported words (") + engine + QStringLiteral(")");
}

// The size and the modification time of an open file, to the nanosecond.
struct FileStamp {
    qint64 size = -1;
    qint64 seconds = 0;
    qint64 nanoseconds = 0;
    bool operator==(const FileStamp &) const = default;
};

FileStamp stampOf(const QFile &file)
{
    struct stat status {};
    if (::fstat(file.handle(), &status) != 0)
        return {};
    return {qint64(status.st_size), qint64(status.st_mtim.tv_sec),
            qint64(status.st_mtim.tv_nsec)};
}

QString fileChanged(const QString &path)
{
    return QStringLiteral("The file changed while it was read, so none of its words were "
                          "stored:\r")
           + QDir::toNativeSeparators(path);
}

QString notRegularFile(const QString &path)
{
    return QStringLiteral("Only a text file can be imported, and this is not a regular file:\r")
           + QDir::toNativeSeparators(path);
}

QString savingError(const QString &engine)
{
    return QStringLiteral("Error saving a row of data: ") + engine;
}

QString savingError(const QSqlError &error) { return savingError(app::engineMessage(error)); }

} // namespace

bool importData(const QSqlDatabase &db, const lineimport::ImportColumnMap &map)
{
    using namespace lineimport;
    platform::msgBox(QStringLiteral("Locate the text file to import in the next window."));
    const QString path =
        platform::fileDialogs().openFile(QString(), QString(), FileTypes::text().filter());
    if (path.isEmpty())
        return false;
    // A pipe, a device or a folder is not a file of lines: opening a pipe
    // with no writer would wait for ever.
    const QFileInfo chosen(path);
    if (chosen.exists() && !chosen.isFile()) {
        platform::msgBox(notRegularFile(path));
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const FileStamp stampAtStart = stampOf(file);

    QSqlDatabase connection = db;
    WaitCursor cursor;
    QStringList stopMessages;
    // Committed also when a line stops the import, so that the rows already
    // stored stay; rolled back only when the file changed while it was read.
    app::Transaction transaction(connection);
    QString beginFailure;
    const bool began = transaction.begin(&beginFailure);
    bool stopped = !began;
    // Whether the engine failed for good: its message is the one shown.
    bool engineFailed = false;
    if (!began)
        stopMessages << savingError(beginFailure);
    qint64 lineNumber = 0;
    qint64 longestWord = 0, longestMeaning = 0, longestParts = 0;
    qint64 wordLine = 0, meaningLine = 0, partsLine = 0;
    const auto keepLongest = [&lineNumber](qint64 length, qint64 *longest, qint64 *line) {
        if (length > *longest) {
            *longest = length;
            *line = lineNumber;
        }
    };
    {
        schema::FlashInsert insert(connection);
        LineReader reader(&file);
        QByteArray line;
        while (!stopped) {
            const bool valid = reader.next(&line);
            ++lineNumber;
            if (!valid) {
                stopMessages << QStringLiteral("There is an error in line ")
                                    + QString::number(lineNumber)
                                    + QStringLiteral(". The line is not valid ")
                                    + reader.encodingName() + QStringLiteral(" text.");
                stopped = true;
                break;
            }
            LineResult result = checkLine(line, map, lineNumber);
            if (!result.messages.isEmpty()) {
                stopMessages = result.messages;
                stopped = true;
                break;
            }
            keepLongest(result.wordLength, &longestWord, &wordLine);
            keepLongest(result.meaningLength, &longestMeaning, &meaningLine);
            keepLongest(result.partsLength, &longestParts, &partsLine);
            if (!insert.insert(result.values)) {
                const QSqlError error = insert.lastError();
                // A statement that cannot be prepared fails every row alike.
                if (!insert.isPrepared() || stopsImport(error)) {
                    stopMessages << savingError(error);
                    stopped = engineFailed = true;
                    break;
                }
                // The row's own fault: report it and go on with the next line.
                platform::msgBox(savingError(error));
            }
            if (reader.atEnd())
                break;
        }
        // A read that failed part-way has not read the whole file.
        stopped = stopped || reader.readFailed();
    }

    // A file that another program wrote to while it was read may have given
    // a mix of its old and new text, or a cut-off last word: none of its
    // lines are kept.
    QString commitFailure;
    if (began && stampOf(file) != stampAtStart) {
        transaction.rollback();
        stopMessages = QStringList{fileChanged(path)};
        stopped = true;
    } else if (began) {
        commitFailure = commit(transaction);
        // After a failure of the engine (a full disk), the engine may have
        // ended the transaction itself, and the commit then fails for that
        // reason alone: only the first failure is reported.
        if (engineFailed)
            commitFailure.clear();
    }
    cursor.restore();
    for (const QString &message : std::as_const(stopMessages))
        platform::msgBox(message);
    if (!commitFailure.isEmpty())
        platform::msgBox(commitFailure);
    if (stopped || !commitFailure.isEmpty())
        return false;

    const QString cr = QStringLiteral("\r");
    platform::msgBox(QStringLiteral("Entered ") + QString::number(lineNumber)
                     + QStringLiteral(" words! ") + cr + QStringLiteral("Longest word: ")
                     + QString::number(longestWord) + cr + QStringLiteral("Longest meaning: ")
                     + QString::number(longestMeaning) + cr
                     + QStringLiteral("Longest principal parts: ") + QString::number(longestParts));
    const auto warnLongest = [](const char *what, qint64 length, qint64 line) {
        if (length > 128)
            platform::msgBox(QStringLiteral("Your longest ") + QLatin1String(what)
                             + QStringLiteral(" must be 128 or less characters. Your longest was ")
                             + QString::number(length) + QStringLiteral(" (line ")
                             + QString::number(line) + QStringLiteral(")."));
    };
    warnLongest("word", longestWord, wordLine);
    warnLongest("meaning", longestMeaning, meaningLine);
    warnLongest("set of principal parts", longestParts, partsLine);
    return true;
}

} // namespace importer

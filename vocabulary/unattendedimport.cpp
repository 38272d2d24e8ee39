#include "vocabulary/unattendedimport.h"

#include "platform/seams.h"
#include "vocabulary/wndImport.h"

#include <QCheckBox>
#include <QComboBox>

// The stand-ins of the seams that the Import press uses, installed for as
// long as they live.
class UnattendedImport::Answers : public platform::Messages,
                                  public platform::FileDialogs,
                                  public platform::Folders {
public:
    Answers(const QString &textFile, const QString &databaseFile,
            std::function<void(const QString &)> onMessage)
        : m_textFile(textFile), m_databaseFile(databaseFile), m_onMessage(std::move(onMessage))
    {
        // Each install returns the seam that was installed before, and the destructor installs
        // those again in the same order.
        m_messagesBefore = platform::install(static_cast<platform::Messages *>(this));
        m_dialogsBefore = platform::install(static_cast<platform::FileDialogs *>(this));
        m_foldersBefore = platform::install(static_cast<platform::Folders *>(this));
    }
    ~Answers() override
    {
        platform::install(m_messagesBefore);
        platform::install(m_dialogsBefore);
        platform::install(m_foldersBefore);
    }

    bool summaryShown = false;

    // Every message, including the text of any question, reaches the callback, which may be empty.
    void msgBox(const QString &text) override
    {
        // The summary that ends an import which read the whole file.
        if (text.startsWith(QLatin1String("Entered ")))
            summaryShown = true;
        if (m_onMessage)
            m_onMessage(text);
    }
    platform::Answer question(const QString &message, const QString &) override
    {
        msgBox(message);
        // Every question is declined with Cancel.
        return platform::Answer::Cancel;
    }
    // The database is asked for first, then the text file.
    QString saveFile(const QString &, const QString &, const QString &, bool) override
    {
        return m_databaseFile;
    }
    QString openFile(const QString &, const QString &, const QString &) override
    {
        return m_textFile;
    }
    // The same temporary directory serves every folder kind; QTemporaryDir removes it when Answers
    // is destroyed.
    QString path(platform::Folder) override { return m_folder.path(); }

private:
    QString m_textFile, m_databaseFile;
    std::function<void(const QString &)> m_onMessage;
    QTemporaryDir m_folder;
    platform::Messages *m_messagesBefore = nullptr;
    platform::FileDialogs *m_dialogsBefore = nullptr;
    platform::Folders *m_foldersBefore = nullptr;
};

const QStringList &UnattendedImport::fieldNames()
{
    // Built once. The order must match the list of check boxes in setUp, since the two are matched
    // by index.
    static const QStringList names = {
        QStringLiteral("chapter"), QStringLiteral("type"),    QStringLiteral("frequency"),
        QStringLiteral("gk"),      QStringLiteral("parts"),   QStringLiteral("sound"),
        QStringLiteral("counter"), QStringLiteral("difficulty"), QStringLiteral("flag")};
    return names;
}

UnattendedImport::UnattendedImport(const QString &textFile, const QString &databaseFile,
                                   std::function<void(const QString &)> onMessage)
    : m_answers(std::make_unique<Answers>(textFile, databaseFile, std::move(onMessage))),
      m_window(wndImport::instance())
{
}

UnattendedImport::~UnattendedImport()
{
    delete m_window;
    m_answers.reset();
}

QString UnattendedImport::setUp(const QString &language, const QStringList &fields)
{
    // Every name is checked before anything changes, so an unknown field leaves the window exactly
    // as it was.
    for (const QString &field : fields)
        if (!fieldNames().contains(field))
            return QStringLiteral("Unknown field: ") + field;
    // findText's default flags match the whole text with case, so "greek" does not find "Greek".
    const int languageRow = m_window->popName->findText(language);
    if (languageRow < 0)
        return QStringLiteral("Unknown language: ") + language;
    m_window->popName->setCurrentIndex(languageRow);
    // In the order of fieldNames().
    const QList<QCheckBox *> boxes = {
        m_window->cbChapter,     m_window->cbType,          m_window->cbFrequency,
        m_window->cbGK,          m_window->cbPrincipalParts, m_window->cbSayWordFile,
        m_window->cbCounter,     m_window->cbDifficulty,    m_window->cbSetDifficulty};
    // Boxes for fields not listed are unticked; for example, {"chapter","type"} ticks only
    // cbChapter and cbType.
    for (int i = 0; i < boxes.size(); ++i)
        boxes[i]->setChecked(fields.contains(fieldNames()[i]));
    return QString();
}

bool UnattendedImport::run()
{
    // Cleared first so that a second run reports only its own summary.
    m_answers->summaryShown = false;
    // A failure that escapes the press is reported to the handler, as the
    // window's button would report it.
    const bool finished = platform::guard([this] { m_window->btnImport_Action(); });
    return finished && m_answers->summaryShown;
}

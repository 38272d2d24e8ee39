/*
 * Builds the fixed-size import dialog and runs its Import press. Each of the eleven import fields
 * has a row: a black label with a check box for the optional fields, and a red label with no box
 * for Word and Definition, which every file has. Below the rows sit the language list and the
 * Import and Close buttons. An Import press asks for the database file, opens a separate
 * connection, creates the tables and reads the boxes into column positions. It then writes the
 * default codes row and hands the words to importer::importData. m_connection points at that
 * connection only while the press lasts, so both helpers work only during a press.
 */
#include "vocabulary/wndImport.h"

#include "platform/controlbuilder.h"
#include "platform/layout.h"
#include "platform/seams.h"
#include "vocabulary/importer.h"
#include "vocabulary/schema.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr int kWidth = 499;
constexpr int kHeight = 527;
constexpr int kRowTop = 16;
constexpr int kRowStep = 34;

} // namespace

using platform::TextSize;

wndImport::wndImport()
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Import Text File into Lexorunda"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(kWidth, kHeight);

    // The controls keep the window's own font.
    platform::ControlBuilder b;
    const TextSize own = TextSize::Container;
    int row = 0;
    // A label does not advance the row; the box beside it does. Rows without a box advance it by
    // hand. Row n starts at 16 + n * 34, so Word, on row 3, is at 118.
    const auto label = [this, &b, &row](const char *name, const char *caption, bool red) {
        auto *control = b.label(this, name, QString::fromUtf8(caption),
                                QRect(24, kRowTop + row * kRowStep, 200, 24), TextSize::Container);
        QPalette palette = control->palette();
        palette.setColor(QPalette::WindowText, red ? Qt::red : Qt::black);
        control->setPalette(palette);
        return control;
    };
    const auto box = [this, &b, &row](const char *name, const char *caption, bool checked) {
        auto *control = b.button<QCheckBox>(this, name, QString::fromUtf8(caption),
                                            QRect(236, kRowTop + row * kRowStep, 240, 24),
                                            TextSize::Container);
        control->setChecked(checked);
        ++row;
        return control;
    };
    StaticText4 = label("StaticText4", "Field 1: Chapter", false);
    cbChapter = box("cbChapter", "Included a chapter", true);
    StaticText5 = label("StaticText5", "Field 2: Type of word", false);
    cbType = box("cbType", "Included a word type", true);
    StaticText6 = label("StaticText6", "Field 3: Frequency", false);
    cbFrequency = box("cbFrequency", "Included frequency", true);
    // Word and Definition are always present, so they have no box; the red marks them as required.
    StaticText7 = label("StaticText7", "Field 4: Word", true);
    ++row;
    StaticText8 = label("StaticText8", "Field 5: Definition", true);
    ++row;
    StaticText10 = label("StaticText10", "Field 6: GK number", false);
    cbGK = box("cbGK", "Included GK number", true);
    StaticText11 = label("StaticText11", "Field 7: Principal parts", false);
    cbPrincipalParts = box("cbPrincipalParts", "Included principal parts", true);
    StaticText9 = label("StaticText9", "Field 8: Sound file", false);
    cbSayWordFile = box("cbSayWordFile", "Included name of sound file", true);
    StaticText12 = label("StaticText12", "Field 9: Counter", false);
    cbCounter = box("cbCounter", "Include counter", false);
    StaticText13 = label("StaticText13", "Field 10: Difficulty", false);
    cbDifficulty = box("cbDifficulty", "Included difficulty", false);
    StaticText14 = label("StaticText14", "Field 11: Set difficulty", false);
    cbSetDifficulty = box("cbSetDifficulty", "Included Set Difficulty", false);

    // All eleven rows have been used, so the language list sits at 16 + 11 * 34 + 20 = 410.
    const int languageTop = kRowTop + row * kRowStep + 20;
    popName = b.popup(this, "popName", QRect(24, languageTop, 160, 26), own);
    StaticText3 = b.label(this, "StaticText3",
                          QStringLiteral("Choose which language these words go with."),
                          QRect(196, languageTop, 290, 26), own);

    // Both buttons sit 52 pixels above the bottom, at x = 275 and x = 383.
    btnImport = b.button<QPushButton>(this, "btnImport", QStringLiteral("Import"),
                                      QRect(kWidth - 224, kHeight - 52, 96, 30), own);
    // With Close not auto-default, Enter presses Import.
    btnImport->setDefault(true);
    PushButton1 = b.button<QPushButton>(this, "PushButton1", QStringLiteral("Close"),
                                        QRect(kWidth - 116, kHeight - 52, 96, 30), own);
    PushButton1->setAutoDefault(false);

    // Both presses run under platform::guard, so a failure that escapes the action goes to its
    // handler.
    connect(btnImport, &QPushButton::clicked, this,
            [this] { platform::guard([this] { btnImport_Action(); }); });
    connect(PushButton1, &QPushButton::clicked, this,
            [this] { platform::guard([this] { PushButton1_Action(); }); });
}

wndImport::~wndImport() = default;

void wndImport::showModal() { platform::modal().exec(instance()); }

void wndImport::openWindow()
{
    popName_Open();
    Event_Open();
}

void wndImport::popName_Open()
{
    // Only six languages are offered. The name chosen here is used for the database file and for
    // the codes row's dbLanguageName.
    popName->addItems({QStringLiteral("Greek"), QStringLiteral("Hebrew"), QStringLiteral("Arabic"),
                       QStringLiteral("Romance"), QStringLiteral("Germanic"),
                       QStringLiteral("Other")});
    popName->setCurrentIndex(0);
}

void wndImport::Event_Open()
{
    // A null screen area leaves the window where it is.
    const QRect screen = platform::firstScreenArea();
    if (!screen.isNull())
        platform::centreWindow(this, screen);
}

lineimport::ImportColumnMap wndImport::columnMap() const
{
    // The nine flags follow the window's order, and the map then gives each field its position in
    // a line.
    return lineimport::columnMap({cbChapter->isChecked(), cbType->isChecked(),
                                  cbFrequency->isChecked(), cbGK->isChecked(),
                                  cbPrincipalParts->isChecked(), cbSayWordFile->isChecked(),
                                  cbCounter->isChecked(), cbDifficulty->isChecked(),
                                  cbSetDifficulty->isChecked()});
}

void wndImport::btnImport_Action()
{
    using namespace lineimport;
    const QString path = importer::chooseDatabaseFile(popName->currentText());
    // An empty path ends the press without a message.
    if (path.isEmpty())
        return;
    // The import's own connection, closed at the end of this press however it
    // ends; the open database stays as it is.
    importer::Connection connection;
    QString failure;
    // When the tables already exist, createTables still succeeds, so an existing database can be
    // imported into.
    if (!connection.open(path, &failure) || !schema::createTables(connection.db(), &failure)) {
        platform::msgBox(failure);
        return;
    }
    const ImportColumnMap map = columnMap();
    // Forget is declared after connection, so it is destroyed first: m_connection is cleared on
    // every return, before the connection closes, and never points at it afterwards.
    m_connection = &connection;
    struct Forget {
        importer::Connection *&connection;
        ~Forget() { connection = nullptr; }
    } forget{m_connection};
    // createDefaultCodes shows its own message, so a false return ends the press without another
    // one. Its argument order is chapter, frequency, type, matching its parameters.
    if (!createDefaultCodes(map[Chapter], map[Frequency], map[Type]))
        return;
    if (!importData(map[Chapter], map[Type], map[Frequency], map[Word], map[Meaning], map[GK],
                    map[PrincipalParts], map[SoundFile], map[Counter], map[Difficulty],
                    map[SetDifficulty]))
        platform::msgBox(QStringLiteral(
            "There was an error importing the data. Sorry I can't be more specific than that."));
}

void wndImport::PushButton1_Action() { done(QDialog::Rejected); }

bool wndImport::importData(qint64 chapter, qint64 type, qint64 frequency, qint64 word,
                           qint64 meaning, qint64 gk, qint64 principalParts, qint64 sayWordFile,
                           qint64 counter, qint64 difficulty, qint64 setDifficulty)
{
    if (!m_connection)
        return false;
    // The eleven positions go in the order of schema::flashColumns.
    return importer::importData(m_connection->db(),
                                {chapter, type, frequency, word, meaning, gk, principalParts,
                                 sayWordFile, counter, difficulty, setDifficulty});
}

bool wndImport::createDefaultCodes(qint64 chapter, qint64 frequency, qint64 type)
{
    if (!m_connection)
        return false;
    // The message is shown whenever the row is refused; importer::stopsImport then decides from
    // the engine's error whether the words still go in.
    QString failure;
    QSqlError error;
    if (schema::insertCodes(m_connection->db(),
                            schema::defaultCodes(popName->currentText(), chapter, frequency, type),
                            &failure, &error))
        return true;
    platform::msgBox(failure);
    // A row the table's own rules refuse still lets the words in.
    return !importer::stopsImport(error);
}


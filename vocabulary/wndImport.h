#pragma once
// The import window: which fields the text file holds and which language its
// words belong to; Import creates (or adds to) a database from a text file.
#include "platform/dialog.h"
#include "platform/instance.h"
#include "vocabulary/lineimport.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

namespace importer {
class Connection;
}

class wndImport : public platform::Dialog, public platform::SharedInstance<wndImport> {
    Q_OBJECT
public:
    wndImport();
    ~wndImport() override;

    // Shows the one import window modally and returns when it has closed.
    static void showModal();

    QLabel *StaticText4;
    QCheckBox *cbChapter;
    QLabel *StaticText5;
    QCheckBox *cbType;
    QLabel *StaticText6;
    QCheckBox *cbFrequency;
    QLabel *StaticText7;
    QLabel *StaticText8;
    QLabel *StaticText10;
    QCheckBox *cbGK;
    QLabel *StaticText11;
    QCheckBox *cbPrincipalParts;
    QLabel *StaticText9;
    QCheckBox *cbSayWordFile;
    QLabel *StaticText12;
    QCheckBox *cbCounter;
    QLabel *StaticText13;
    QCheckBox *cbDifficulty;
    QLabel *StaticText14;
    QCheckBox *cbSetDifficulty;
    QComboBox *popName;
    QLabel *StaticText3;
    QPushButton *btnImport;
    QPushButton *PushButton1;

    void popName_Open();
    void btnImport_Action();
    void PushButton1_Action();
    void Event_Open();

    bool importData(qint64 chapter, qint64 type, qint64 frequency, qint64 word, qint64 meaning,
                    qint64 gk, qint64 principalParts, qint64 sayWordFile, qint64 counter,
                    qint64 difficulty, qint64 setDifficulty);
    // Inserts the preferences row of a new database, reporting a refusal.
    // False when the refusal is one that every further write would meet (a
    // read-only file, a full disk): the import then stops there.
    bool createDefaultCodes(qint64 chapter, qint64 frequency, qint64 type);

    // The column map of the ticked boxes.
    lineimport::ImportColumnMap columnMap() const;

    // Run by the shared instance once it is stored: the controls' and the
    // window's opening code.
    void openWindow();

private:
    // The connection of the Import press that is running, else none.
    importer::Connection *m_connection = nullptr;
};

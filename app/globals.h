#pragma once
// The application-wide state: 99 variables reached by name from every part of
// the program, plus the operations that keep the settings file.
#include "app/settingsfile.h"
#include "platform/stagedfile.h"

#include <QList>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <memory>

namespace globals {

// --- The search criteria: the session copy and the saved copy (suffix Pref).
inline qint64 intLowDiff = 0, intLowDiffPref = 0;
inline qint64 intHighDiff = 0, intHighDiffPref = 0;
inline bool bolSearchChapter = false, bolSearchChapterPref = false;
inline qint64 intLowChpt = 0, intLowChptPref = 0;
inline qint64 intHighChpt = 0, intHighChptPref = 0;
inline bool bolSearchFrequency = false, bolSearchFrequencyPref = false;
inline qint64 intLowFreq = 0, intLowFreqPref = 0;
inline qint64 intHighFreq = 0, intHighFreqPref = 0;
inline bool bolSearchType = false, bolSearchTypePref = false;
inline bool bolNoun = false, bolNounPref = false;
inline bool bolAdj = false, bolAdjPref = false;
inline bool bolVerb = false, bolVerbPref = false;
inline bool bolPrep = false, bolPrepPref = false;
inline bool bolOther = false, bolOtherPref = false;
inline bool bolStem = false, bolStemPref = false;
inline bool bolGram = false, bolGramPref = false;
inline bool bolSetDiffAuto = false, bolSetDiffAutoPref = false;
inline qint64 intSeconds = 0, intSecondsPref = 0;
inline QString pFontOfForeign, pFontOfForeignPref;
inline qint64 intSizeOfForeign = 0, intSizeOfForeignPref = 0;
inline QString pColorOfForeign, pColorOfForeignPref;
inline qint64 intSizeOfParts = 0, intSizeOfPartsPref = 0;
inline QString pFontOfMeaning, pFontOfMeaningPref;
inline qint64 intSizeOfMeaning = 0, intSizeOfMeaningPref = 0;
inline QString pPrintFontOfMeaning, pPrintFontOfMeaningPref;
inline qint64 intPrintSizeOfMeaning = 0, intPrintSizeOfMeaningPref = 0;
inline qint64 intSayWord = 0, intSayWordPref = 0;
inline qint64 intSayMeaning = 0, intSayMeaningPref = 0;
inline qint64 intSayIgnore = 0, intSayIgnorePref = 0;
inline qint64 intSayWordFrequency = 0, intSayWordFrequencyPref = 0;
inline bool bolDirection = false, bolDirectionPref = false;

// --- The language of the open database.
inline QString pLanguageName;

// --- The settings file's values.
inline qint64 pTop = 0;
inline qint64 pLeft = 0;
inline QString pDefaultDatabase;
inline QString pDefaultDataPath;
inline QString pDatabase;
inline QString pDataPath;
inline QString pKeyGetWords;
inline QString pKeyMixWords;
inline QString pKeyAutomaticMode;
inline QString pKeyManualMode;
inline QString pKeyIWasRight;
inline QString pKeyIWasWrong;
inline QString pKeyPreviousWord;
inline QString pKeyNextWord;

// --- Database handles. db is invalid (QSqlDatabase()) when no connection
// exists; rsFlash is empty until a selection has run.
inline QSqlDatabase db;
inline std::shared_ptr<QSqlQuery> rsFlash;
inline bool bolFlashOpen = false;

// --- The drill session.
inline QList<qint64> arrRandom(2, 0);
inline qint64 intNumberOfWords = 0;
inline qint64 intRandomCounter = 0;
inline QStringList arrWord(1);
inline QString pWhatIsShowing;
inline QList<QList<qint64>> arrSave(2, QList<qint64>(4, 0));
inline qint64 intSavePointer = 0;
inline bool bolDirty = false;
inline QList<QStringList> arrErrors(1, QStringList(3));
inline qint64 intSessionErrors = 0;
inline qint64 intSessionTotal = 0;
inline qint64 intStartingDifficulty = 0;
inline qint64 intStartingSetDifficulty = 0;
inline bool bolChangedDiffManually = false;

// --- Working values and the message holder.
inline qint64 intChpt = 0;
inline qint64 intFreq = 0;
inline QString pMeaning;
inline QString pParts;
inline QString msg;

// --- The settings file (see app/settingsfile.h for its text).
void createAppPreferences();
void getAppPreferences();
void saveAppPreferences(qint64 top, qint64 left);

// The values saveAppPreferences writes for these top and left (a top of 0
// keeps the stored position) and the variables as they stand.
settings::Values appPreferences(qint64 top, qint64 left);

// saveAppPreferences in two steps, for a store that changes the settings file
// together with something else: stage writes the file's new text under its
// temporary name, place puts it in place and gives the menu items its keys.
// Until then the file is as it was; one dropped unplaced leaves no temporary.
class AppPreferencesWrite {
public:
    // False, after the message saveAppPreferences shows, when the file
    // cannot be written.
    bool stage(const settings::Values &values);
    // False, after "Error writing the preferences file (IOException).", when
    // it cannot be put in place; the file is then as it was.
    bool place();

private:
    platform::StagedFile m_file;
    settings::Values m_values;
};

} // namespace globals

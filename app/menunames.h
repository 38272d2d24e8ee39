#pragma once
// The names of the menus and menu items: every place that builds, finds,
// enables or handles an item spells its name from here. Items are found by
// name ignoring case, but each name has one spelling.
namespace menunames {

// The menus.
inline constexpr char mnuFile[] = "mnuFile";
inline constexpr char mnuEdit[] = "mnuEdit";
inline constexpr char mnuCommands[] = "mnuCommands";
inline constexpr char mnuHelp[] = "mnuHelp";

// File.
inline constexpr char mOpendatabase[] = "mOpendatabase";
inline constexpr char mModifycurrentdatabase[] = "mModifycurrentdatabase";
inline constexpr char mImporttextfile[] = "mImporttextfile";
inline constexpr char mExportdatabase[] = "mExportdatabase";
inline constexpr char mSavedPreferences[] = "mSavedPreferences";
inline constexpr char mSessionpreferences[] = "mSessionpreferences";
inline constexpr char mSessioninformation[] = "mSessioninformation";
inline constexpr char mSavechanges[] = "mSavechanges";
inline constexpr char mIgnorechanges[] = "mIgnorechanges";
inline constexpr char mPrint[] = "mPrint";
inline constexpr char mQuit[] = "mQuit";

// Edit (hidden).
inline constexpr char mUndo[] = "mUndo";
inline constexpr char mCut[] = "mCut";
inline constexpr char mCopy[] = "mCopy";
inline constexpr char mPaste[] = "mPaste";
inline constexpr char mClear[] = "mClear";

// Commands.
inline constexpr char mGetwords[] = "mGetwords";
inline constexpr char mMixwords[] = "mMixwords";
inline constexpr char mAutomaticmode[] = "mAutomaticmode";
inline constexpr char mManualmode[] = "mManualmode";
inline constexpr char mIwaswrong[] = "mIwaswrong";
inline constexpr char mIwasright[] = "mIwasright";
inline constexpr char mPreviousword[] = "mPreviousword";
inline constexpr char mNextword[] = "mNextword";

// Help.
inline constexpr char mHelp[] = "mHelp";
inline constexpr char mAbout[] = "mAbout";

} // namespace menunames

#pragma once
// Spell checking for text areas, as a desktop text area has it: misspelled
// words underlined, and suggestions for the word under the mouse at the top of
// the context menu. The words are checked with Hunspell against the
// dictionary of the user's language (<folder>/<language>.dic and .aff, for
// instance en_US); where the locale names no language (C, POSIX), an English
// one, the language of the program's own texts. With no dictionary for the
// language the areas work as before, without checking.
//
// The dictionary is loaded once per program, the first time the event loop
// runs after a text area asked for checking, so a window shows its text before
// the dictionary has been read; the areas are checked again once it is there.
#include <QStringList>

class QMenu;
class QPlainTextEdit;
class QPoint;

namespace platform {

class SpellDictionary {
public:
    virtual ~SpellDictionary() = default;
    // Whether the dictionary can judge the word: its letters are written in
    // the script of the dictionary's language (a Greek word is not judged by
    // an English dictionary) and can be encoded for it.
    virtual bool handles(const QString &word) const = 0;
    virtual bool isCorrect(const QString &word) const = 0;
    virtual QStringList suggestions(const QString &word) const = 0;
};

// The folder and language whose dictionary is used: /usr/share/hunspell and
// the system locale's name unless set otherwise. Setting them forgets a
// dictionary already loaded.
void setSpellLanguage(const QString &folder, const QString &language);

// The dictionary used for a locale's name (such as de_DE, de_DE.UTF-8 or C)
// among the installed ones (names such as en_US, each with its .aff and
// .dic): the locale's own, else another of its language in name order (de_AT
// for de_DE). A locale that names no language (empty, C or POSIX, with or
// without an encoding) takes an English one: en_US, else another English one
// in name order. Empty when none fits; a locale whose language has no
// dictionary gets none, not an English one.
QString chooseDictionary(const QString &locale, const QStringList &installed);

// The loaded dictionary, loading it now if that has not happened yet; null
// when there is none for the language.
SpellDictionary *spellDictionary();

// Turns on checking for the area: a highlighter underlines misspelled words
// and the area's context menu offers suggestions.
void addSpellChecking(QPlainTextEdit *area);

// The context menu the area shows for a click at pos (in the area's viewport
// coordinates): the suggestions for a misspelled word there, each replacing
// it when chosen, then the area's standard menu. The caller owns the menu.
QMenu *spellingMenu(QPlainTextEdit *area, const QPoint &pos);

// The ranges (start, length) of the words of a text that are checked: runs of
// letters, joined by an apostrophe, outside markup tags such as "<br />".
QList<QPair<int, int>> checkedWords(const QString &text);

} // namespace platform

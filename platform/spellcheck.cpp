/*
 * Wraps Hunspell behind SpellDictionary and keeps one program-wide State (folder, language, a
 * loaded flag and the dictionary) that setSpellLanguage clears and spellDictionary fills on its
 * first call. chooseDictionary picks a name among the .dic/.aff pairs found in the folder, and
 * scriptOf gives that dictionary a script to filter words by. checkedWords yields the word ranges
 * outside tags and away from digits. Both SpellHighlighter, to underline, and wordAt with
 * spellingMenu, to offer replacements, judge only those ranges. addSpellChecking ties these to an
 * area: it adds a highlighter, loads the dictionary on the next event-loop turn and then
 * rehighlights, and replaces the context menu.
 */
#include "platform/spellcheck.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QSyntaxHighlighter>
#include <QTextCursor>
#include <QTimer>

#include <hunspell.hxx>

#include <memory>
#include <optional>

namespace platform {

namespace {

// The script a language is written in, as the script of a character; unknown
// when it is not one of these, and then every word is judged.
QChar::Script scriptOf(const QString &language)
{
    // QLocale parses a name such as "el_GR" and reports its script. Only these seven scripts are
    // mapped; any other falls to unknown, so no word is refused for its letters.
    switch (QLocale(language).script()) {
    case QLocale::LatinScript: return QChar::Script_Latin;
    case QLocale::GreekScript: return QChar::Script_Greek;
    case QLocale::CyrillicScript: return QChar::Script_Cyrillic;
    case QLocale::HebrewScript: return QChar::Script_Hebrew;
    case QLocale::ArabicScript: return QChar::Script_Arabic;
    case QLocale::ArmenianScript: return QChar::Script_Armenian;
    case QLocale::GeorgianScript: return QChar::Script_Georgian;
    default: return QChar::Script_Unknown;
    }
}

class HunspellDictionary : public SpellDictionary {
public:
    // The encoding named by the .aff file decides how words cross to Hunspell. A name Qt cannot
    // convert leaves m_encoding empty, and the dictionary then judges nothing.
    HunspellDictionary(const QString &aff, const QString &dic, QChar::Script script)
        : m_hunspell(QFile::encodeName(aff).constData(), QFile::encodeName(dic).constData()),
          m_script(script)
    {
        const QByteArray name = QByteArray::fromStdString(m_hunspell.get_dict_encoding());
        // Spellings such as "utf-8" and "iso-8859-1" normalise to "UTF8" and "ISO88591".
        const QByteArray normalised = name.toUpper().replace("-", "");
        if (normalised == "UTF8")
            m_encoding = QStringConverter::Utf8;
        else if (normalised == "ISO88591")
            m_encoding = QStringConverter::Latin1;
        else
            m_encoding = QStringConverter::encodingForName(name.constData());
    }

    bool handles(const QString &word) const override
    {
        if (word.isEmpty() || !m_encoding)
            return false;
        // Only letters are tested, so apostrophes and combining marks pass, while one Greek letter
        // in an English word refuses the whole word.
        if (m_script != QChar::Script_Unknown)
            for (const QChar c : word)
                if (c.isLetter() && c.script() != m_script)
                    return false;
        // The word must also encode; under a Latin-1 dictionary "Œuvre" is refused, since Œ lies
        // above U+00FF.
        return encode(word).has_value();
    }

    bool isCorrect(const QString &word) const override
    {
        const std::optional<std::string> encoded = encode(word);
        // A word that cannot be encoded counts as correct, so it is never underlined even when a
        // caller skips handles().
        return !encoded || m_hunspell.spell(*encoded);
    }

    QStringList suggestions(const QString &word) const override
    {
        QStringList result;
        const std::optional<std::string> encoded = encode(word);
        if (!encoded)
            return result;
        // Hunspell answers in the dictionary's encoding. Each suggestion is decoded with a fresh
        // decoder; m_encoding is known to be set here because encode succeeded.
        for (const std::string &suggestion : m_hunspell.suggest(*encoded)) {
            QStringDecoder decoder(*m_encoding);
            result << decoder.decode(QByteArrayView(suggestion.data(), qsizetype(suggestion.size())));
        }
        return result;
    }

private:
    std::optional<std::string> encode(const QString &word) const
    {
        if (!m_encoding)
            return std::nullopt;
        // Characters above U+00FF have no Latin-1 byte and are refused before encoding.
        if (*m_encoding == QStringConverter::Latin1) {
            for (const QChar c : word)
                if (c.unicode() > 0xff)
                    return std::nullopt;
        }
        QStringEncoder encoder(*m_encoding);
        const QByteArray bytes = encoder.encode(word);
        // An encoder error makes the word unencodable, which handles() then reports as not judged.
        if (encoder.hasError())
            return std::nullopt;
        return bytes.toStdString();
    }

    // Hunspell's lookups are not const, though they change nothing we see.
    mutable Hunspell m_hunspell;
    // Script_Unknown turns the script filter off.
    QChar::Script m_script;
    // Empty when the dictionary's encoding has no Qt converter.
    std::optional<QStringConverter::Encoding> m_encoding;
};

// Shared by every highlighter and menu. loaded tells "not tried yet" from "tried and found none",
// so a missing dictionary is searched for only once per setting.
struct State {
    QString folder = QStringLiteral("/usr/share/hunspell");
    QString language = QLocale::system().name();
    bool loaded = false;
    std::unique_ptr<SpellDictionary> dictionary;
};

State &state()
{
    static State s;
    return s;
}

// The dictionaries in the folder: the names that have both an .aff and a
// .dic file.
QStringList installedDictionaries(const QString &folder)
{
    const QDir dir(folder);
    QStringList names;
    for (const QString &file : dir.entryList({QStringLiteral("*.dic")}, QDir::Files, QDir::Name)) {
        // chopped(4) drops ".dic"; a file named only ".dic" leaves an empty name and is skipped.
        const QString name = file.chopped(4);
        if (!name.isEmpty() && QFile::exists(dir.filePath(name + QStringLiteral(".aff"))))
            names << name;
    }
    return names;
}

std::unique_ptr<SpellDictionary> loadDictionary(const QString &folder, const QString &language)
{
    const QString name = chooseDictionary(language, installedDictionaries(folder));
    if (name.isEmpty())
        return nullptr;
    const QDir dir(folder);
    // The script comes from the chosen name, not the requested locale: "de_DE.UTF-8" served by
    // "de_AT" filters for Latin.
    return std::make_unique<HunspellDictionary>(dir.filePath(name + QStringLiteral(".aff")),
                                                dir.filePath(name + QStringLiteral(".dic")),
                                                scriptOf(name));
}

class SpellHighlighter : public QSyntaxHighlighter {
public:
    explicit SpellHighlighter(QTextDocument *document) : QSyntaxHighlighter(document) {}

protected:
    void highlightBlock(const QString &text) override
    {
        // Before the dictionary is loaded nothing is judged.
        if (!state().loaded || !state().dictionary)
            return;
        // state() is read directly rather than through spellDictionary(), so laying out text never
        // loads the dictionary; that waits for the timer in addSpellChecking.
        const SpellDictionary &dictionary = *state().dictionary;
        QTextCharFormat misspelled;
        misspelled.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
        misspelled.setUnderlineColor(Qt::red);
        for (const auto &[start, length] : checkedWords(text)) {
            const QString word = text.mid(start, length);
            // handles() comes first, so a word the dictionary cannot judge stays unmarked.
            if (dictionary.handles(word) && !dictionary.isCorrect(word))
                setFormat(start, length, misspelled);
        }
    }
};

// The word of the text at a cursor position, as checkedWords() finds words.
std::optional<QPair<int, int>> wordAt(const QString &block, int position)
{
    // The end is inclusive, so a click just after the last letter still finds the word: a range
    // (4, 5) covers positions 4 to 9.
    for (const auto &range : checkedWords(block))
        if (position >= range.first && position <= range.first + range.second)
            return range;
    return std::nullopt;
}

} // namespace

QString chooseDictionary(const QString &locale, const QStringList &installed)
{
    // Sorting makes the name-order fallbacks independent of the order the folder listed its files
    // in.
    QStringList sorted = installed;
    sorted.sort();
    // The name less its encoding and modifier (de_DE.UTF-8@euro is de_DE).
    const QString name = locale.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    const QString stem = name.section(QLatin1Char('_'), 0, 0);
    const bool namesNoLanguage =
        stem.isEmpty() || stem == QLatin1String("C") || stem == QLatin1String("POSIX");
    // Any dictionary of a language: its bare name or one of its regions.
    const auto ofLanguage = [&sorted](const QString &language) {
        for (const QString &candidate : std::as_const(sorted))
            if (candidate.compare(language, Qt::CaseInsensitive) == 0
                || candidate.startsWith(language + QLatin1Char('_'), Qt::CaseInsensitive))
                return candidate;
        return QString();
    };
    if (namesNoLanguage) {
        // The program's own texts are English.
        if (sorted.contains(QLatin1String("en_US")))
            return QStringLiteral("en_US");
        return ofLanguage(QStringLiteral("en"));
    }
    // The exact match is case-sensitive, unlike ofLanguage. For "de_DE.UTF-8@euro" with {de_AT,
    // en_US} installed, "de_DE" is absent, so stem "de" yields de_AT.
    if (sorted.contains(name))
        return name;
    return ofLanguage(stem);
}

void setSpellLanguage(const QString &folder, const QString &language)
{
    State &s = state();
    s.folder = folder;
    s.language = language;
    // Nothing here rehighlights areas; the next spellDictionary() call reloads.
    s.loaded = false;
    s.dictionary.reset();
}

SpellDictionary *spellDictionary()
{
    State &s = state();
    if (!s.loaded) {
        // The flag is set before loading, so a search that finds nothing is not repeated.
        s.loaded = true;
        s.dictionary = loadDictionary(s.folder, s.language);
    }
    return s.dictionary.get();
}

QList<QPair<int, int>> checkedWords(const QString &text)
{
    static const QRegularExpression tag(QStringLiteral("<[^<>]*>"));
    // Letters and marks, joined by an ASCII or typographic apostrophe, make "don't" one word and
    // keep a trailing apostrophe out of it.
    static const QRegularExpression word(
        QStringLiteral("[\\p{L}\\p{M}]+(?:['\\x{2019}][\\p{L}\\p{M}]+)*"),
        QRegularExpression::UseUnicodePropertiesOption);
    QList<QPair<int, int>> tags;
    for (auto it = tag.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        tags.append({int(m.capturedStart()), int(m.capturedEnd())});
    }
    QList<QPair<int, int>> words;
    // Tags and words both come in text order: the tags that end before a
    // word are behind every later word too.
    qsizetype nextTag = 0;
    for (auto it = word.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const int start = int(m.capturedStart());
        // Trace "say <br/>hi", whose tag spans 4 to 9. "say" at 0 precedes the tag and is kept.
        // "br" at 5 falls inside it and is skipped. At "hi" (9), the tag's end (9) is not after
        // the word's start, so the tag is passed and the word is kept.
        while (nextTag < tags.size() && tags[nextTag].second <= start)
            ++nextTag;
        // Only the word's start is tested against the first tag not yet ended.
        const bool inTag = nextTag < tags.size() && tags[nextTag].first <= start;
        // A word glued to digits (such as "3rd" or "x2") is not judged.
        const bool digitBefore = start > 0 && text[start - 1].isDigit();
        const bool digitAfter = m.capturedEnd() < text.size() && text[m.capturedEnd()].isDigit();
        if (!inTag && !digitBefore && !digitAfter)
            words.append({start, int(m.capturedLength())});
    }
    return words;
}

void addSpellChecking(QPlainTextEdit *area)
{
    auto *highlighter = new SpellHighlighter(area->document());
    // Load the dictionary once the window has shown its text, then judge the
    // text that is there.
    QTimer::singleShot(0, highlighter, [highlighter] {
        // Only the first area's tick reads the files; later ticks find the dictionary already
        // loaded.
        if (spellDictionary())
            highlighter->rehighlight();
    });
    // With a custom policy the area emits the signal instead of showing its own menu.
    area->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(area, &QWidget::customContextMenuRequested, area, [area](const QPoint &pos) {
        QMenu *menu = spellingMenu(area, pos);
        // popup() does not block, so the menu deletes itself once closed.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(area->viewport()->mapToGlobal(pos));
    });
}

QMenu *spellingMenu(QPlainTextEdit *area, const QPoint &pos)
{
    QMenu *menu = area->createStandardContextMenu(pos);
    SpellDictionary *dictionary = spellDictionary();
    // Suggestions edit the text, so a read-only area gets only the standard menu.
    if (!dictionary || area->isReadOnly())
        return menu;
    const QTextCursor at = area->cursorForPosition(pos);
    const QTextBlock block = at.block();
    const std::optional<QPair<int, int>> range = wordAt(block.text(), at.positionInBlock());
    if (!range)
        return menu;
    const QString word = block.text().mid(range->first, range->second);
    if (!dictionary->handles(word) || dictionary->isCorrect(word))
        return menu;

    // Suggestions go above the first standard action; in an empty menu value(0) is null and
    // insertAction appends.
    QAction *first = menu->actions().value(0);
    const QStringList suggestions = dictionary->suggestions(word);
    // The document position is fixed when the menu is built and captured by value.
    const int start = block.position() + range->first;
    const int length = range->second;
    // QPointer makes a trigger after the area is deleted do nothing.
    QPointer<QPlainTextEdit> target(area);
    for (const QString &suggestion : suggestions) {
        auto *action = new QAction(suggestion, menu);
        QObject::connect(action, &QAction::triggered, menu, [target, start, length, suggestion] {
            if (!target)
                return;
            QTextCursor cursor(target->document());
            cursor.setPosition(start);
            cursor.setPosition(start + length, QTextCursor::KeepAnchor);
            cursor.insertText(suggestion);
        });
        menu->insertAction(first, action);
    }
    // A disabled entry shows that the word was judged misspelled even when Hunspell offers
    // nothing.
    if (suggestions.isEmpty()) {
        auto *none = new QAction(QObject::tr("No suggestions"), menu);
        none->setEnabled(false);
        menu->insertAction(first, none);
    }
    menu->insertSeparator(first);
    return menu;
}

} // namespace platform

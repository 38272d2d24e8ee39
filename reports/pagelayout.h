#pragma once
// The two printed lists, the session's error list and the word list of the
// selection, as plain functions that draw onto a page canvas. They read
// nothing from globals: the caller gathers what is printed (see
// printcommands.h for the commands that do).
#include "preferences/savedcriteria.h"

#include <QDateTime>
#include <QList>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

namespace platform {
class PageCanvas;
}

namespace reports {

// The names of the word types switched on, in a fixed order, joined by a
// comma and a blank ("Nouns, Grammar forms"); empty when none is on.
QString typeList(const savedcriteria::Criteria &criteria);

// The criteria block, its lines joined by CR: the difficulty line (after the
// given opening words), the chapter and frequency lines, and a fourth line
// "Word types: ..." only when a type is switched on.
QString criteriaBlock(const QString &difficultyOpening,
                      const savedcriteria::Criteria &criteria);

// The lines a meaning prints on: it is split at every "<br />" mark, found in
// any letter case. The first line is printed even when empty; a later empty
// one is left out.
QStringList meaningLines(const QString &meaning);

// The word as printed: a word that begins with a blank loses it and keeps at
// most the 100 characters after it; any other word prints whole.
QString printedWord(const QString &word);

// Where the meanings stand and how many lines a page holds.
struct Layout {
    qreal meaningX = 200;
    qreal wrapWidth = 350;
    qint64 linesPerPage = 47;
};
// A print size of exactly 10 gives the compact layout.
Layout errorListLayout(qint64 printSize);
Layout wordListLayout(qint64 printSize);

// What both lists share: the fonts, the size, the moment of printing as
// short date and short time texts, and the criteria.
struct PrintSettings {
    QString wordFont;
    QString meaningFont;
    qint64 size = 12;
    QString date;
    QString time;
    savedcriteria::Criteria criteria;
};
// The session's print settings in globals, at the given moment.
PrintSettings sessionPrintSettings(const QDateTime &moment);

// One printed entry: the word and its meaning as stored.
struct Entry {
    QString word;
    QString meaning;
};

// The session figures of the error list.
struct ErrorList {
    qint64 totalWords = 0; // words in the selection
    qint64 checked = 0;    // meanings revealed
    qint64 errors = 0;     // wrong answers recorded
    QList<Entry> misses;   // in answer order
};
// The error list as the session's globals hold it.
ErrorList sessionErrorList();

// Draws the error list and the final page advance.
void drawErrorList(platform::PageCanvas &canvas, const PrintSettings &settings,
                   const ErrorList &list);

// Draws the word list of the given words, reading each by its sequence
// number from db; a number whose row is gone is left out. On a failed read it
// stops at once, without the final page advance, and returns false with the
// engine's words.
bool drawWordList(platform::PageCanvas &canvas, const PrintSettings &settings, QSqlDatabase db,
                  const QList<qint64> &sequences, QString *dbError);

} // namespace reports

#pragma once
// The rules of a tab-separated import line: where each field stands, how it
// is checked and converted, and what a row gets for a field the file lacks.
// A line is UTF-8 text; tabs, quotes and digits are single bytes there, so
// the fields are cut from the bytes without decoding them.
#include "vocabulary/schema.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <array>

namespace lineimport {

// The fields of an import line, in the fixed order they stand in a file.
enum Field {
    Chapter, Type, Frequency, Word, Meaning, GK, PrincipalParts, SoundFile, Counter, Difficulty,
    SetDifficulty
};

// The 1-based position of each field in a line, 0 for a field the file lacks.
using ImportColumnMap = std::array<qint64, 11>;

// The positions for the nine optional fields that a file holds (in the order
// chapter, type, frequency, GK, principal parts, sound file, counter,
// difficulty, set difficulty); word and meaning are always held.
ImportColumnMap columnMap(const std::array<bool, 9> &holds);

// The whole text reads as a decimal number: an optional sign, digits and an
// optional fraction. Blanks, commas, words such as "nan" and empty text fail.
bool isNumeric(QByteArrayView field);

// Removes one leading and then one trailing double quote, each if present.
QByteArrayView removeQuotes(QByteArrayView field);

// The number of characters of valid UTF-8 text.
qint64 characterCount(QByteArrayView utf8);

// Whether bytes are valid UTF-8 (no overlong forms, surrogates or values
// beyond U+10FFFF).
bool isValidUtf8(QByteArrayView bytes);

// What one line gives: a row for flash, or the message(s) that stop the import.
struct LineResult {
    QStringList messages;                      // empty when the line gives a row
    QByteArray line;                           // the values point into it
    std::array<schema::BoundText, 11> values;  // by Field
    qint64 wordLength = 0, meaningLength = 0, partsLength = 0;

    // A value as text; a null QString for NULL.
    QString text(Field field) const;
};

// Checks one line of UTF-8 text (without its line end).
LineResult checkLine(const QByteArray &line, const ImportColumnMap &map, qint64 lineNumber);

} // namespace lineimport

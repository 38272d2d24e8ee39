#pragma once
// Reads a text file line by line in chunks, so memory stays flat however long
// the file is. Lines end at CR LF, LF or a lone CR alike. The file is UTF-8
// (a byte-order mark at the start is skipped) or, when it starts with a
// UTF-16 byte-order mark, UTF-16 in that byte order. Every line is given as
// UTF-8.
#include <QByteArray>
#include <QString>

class QIODevice;

class LineReader {
public:
    explicit LineReader(QIODevice *device);

    // Reads the next line without its line end, as UTF-8. Returns false when
    // the line is not valid text in the file's encoding or holds a NUL (line
    // is then empty).
    // At least one line is read from any file: an empty file gives one empty
    // line.
    bool next(QByteArray *line);
    // True once the last line has been read: a final line end adds no line.
    bool atEnd();
    // True when reading the device failed, which also ends the lines.
    bool readFailed() const { return m_failed; }
    // The encoding's name for messages: "UTF-8" or "UTF-16".
    QString encodingName() const;

private:
    enum class Encoding { Utf8, Utf16LE, Utf16BE };
    // Appends the next chunk of the device to the buffer; false at its end.
    bool fill();
    char16_t unitAt(qsizetype at) const;
    // The first line end at or after from; without one, the end of the last
    // whole code unit in the buffer.
    qsizetype findLineEnd(qsizetype from) const;
    bool toUtf8(qsizetype from, qsizetype to, QByteArray *line) const;

    QIODevice *m_device;
    QByteArray m_buffer;
    qsizetype m_pos = 0;
    int m_unit = 1; // bytes per code unit
    Encoding m_encoding = Encoding::Utf8;
    bool m_started = false;
    bool m_readOne = false;
    bool m_eof = false;
    bool m_failed = false;
};

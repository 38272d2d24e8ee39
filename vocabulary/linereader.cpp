#include "vocabulary/linereader.h"

#include "vocabulary/lineimport.h"

#include <QIODevice>

namespace {
constexpr qint64 kChunk = 1 << 16;
}

LineReader::LineReader(QIODevice *device) : m_device(device) {}

bool LineReader::fill()
{
    if (m_eof)
        return false;
    // Drop what has been consumed before the buffer grows.
    if (m_pos > 0) {
        m_buffer.remove(0, m_pos);
        m_pos = 0;
    }
    const qsizetype old = m_buffer.size();
    m_buffer.resize(old + kChunk);
    const qint64 got = m_device->read(m_buffer.data() + old, kChunk);
    if (got <= 0) {
        m_buffer.resize(old);
        m_eof = true;
        m_failed = got < 0;
        return false;
    }
    m_buffer.resize(old + got);
    return true;
}

char16_t LineReader::unitAt(qsizetype at) const
{
    const auto byte = [this](qsizetype i) { return char16_t(uchar(m_buffer[i])); };
    switch (m_encoding) {
    case Encoding::Utf16LE:
        return char16_t(byte(at) | (byte(at + 1) << 8));
    case Encoding::Utf16BE:
        return char16_t((byte(at) << 8) | byte(at + 1));
    case Encoding::Utf8:
        break;
    }
    return byte(at);
}

qsizetype LineReader::findLineEnd(qsizetype from) const
{
    const qsizetype size = m_buffer.size();
    if (m_unit == 1) {
        const char *data = m_buffer.constData();
        while (from < size && data[from] != '\n' && data[from] != '\r')
            ++from;
        return from;
    }
    while (from + m_unit <= size) {
        const char16_t unit = unitAt(from);
        if (unit == u'\n' || unit == u'\r')
            return from;
        from += m_unit;
    }
    // A read may end inside a unit: the search goes on from the start of
    // that unit once more bytes have come, so it keeps to whole units.
    return from;
}

bool LineReader::toUtf8(qsizetype from, qsizetype to, QByteArray *line) const
{
    // A NUL is no character of text: a file holding one is binary, or
    // UTF-16 without its byte-order mark, and its lines would be stored as
    // garbage.
    if (m_encoding == Encoding::Utf8) {
        *line = m_buffer.sliced(from, to - from);
        return lineimport::isValidUtf8(*line) && !line->contains('\0');
    }
    // Qt's UTF-16 decoder lets an odd byte and unpaired surrogates pass.
    if ((to - from) % 2 != 0)
        return false;
    QString text((to - from) / 2, Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i)
        text[i] = QChar(unitAt(from + 2 * i));
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isNull())
            return false;
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate())
            ++i;
        else if (text[i].isSurrogate())
            return false;
    }
    *line = text.toUtf8();
    return true;
}

bool LineReader::next(QByteArray *line)
{
    if (!m_started) {
        m_started = true;
        while (m_buffer.size() < 3 && fill()) {
        }
        if (m_buffer.startsWith("\xEF\xBB\xBF")) {
            m_pos = 3;
        } else if (m_buffer.startsWith("\xFF\xFE")) {
            m_encoding = Encoding::Utf16LE;
            m_unit = 2;
            m_pos = 2;
        } else if (m_buffer.startsWith("\xFE\xFF")) {
            m_encoding = Encoding::Utf16BE;
            m_unit = 2;
            m_pos = 2;
        }
    }
    m_readOne = true;
    // Find the line end, reading further chunks until one shows up.
    qsizetype end = findLineEnd(m_pos);
    while (end + m_unit > m_buffer.size()) {
        const qsizetype offset = end - m_pos;
        if (!fill()) {
            end = m_buffer.size();
            break;
        }
        end = findLineEnd(m_pos + offset);
    }
    const bool valid = toUtf8(m_pos, end, line);
    if (!valid)
        line->clear();
    m_pos = end;
    if (m_pos + m_unit <= m_buffer.size()) {
        const bool cr = unitAt(m_pos) == u'\r';
        m_pos += m_unit;
        // A CR followed by LF is one line end, also across two chunks (and
        // a read may give less than the next whole unit).
        while (cr && m_pos + m_unit > m_buffer.size() && fill()) {
        }
        if (cr && m_pos + m_unit <= m_buffer.size() && unitAt(m_pos) == u'\n')
            m_pos += m_unit;
    }
    return valid;
}

bool LineReader::atEnd()
{
    if (!m_readOne)
        return false;
    if (m_pos < m_buffer.size())
        return false;
    return !fill();
}

QString LineReader::encodingName() const
{
    return m_encoding == Encoding::Utf8 ? QStringLiteral("UTF-8") : QStringLiteral("UTF-16");
}

#pragma once
// A read-only device over bytes that hands them over a few at a time, as a
// pipe may: line ends and multi-byte characters then fall across reads.
#include <QByteArray>
#include <QIODevice>
#include <algorithm>

class ShortReads : public QIODevice {
public:
    // piece: the most bytes one read gives; 0 for no limit.
    ShortReads(const QByteArray &bytes, qint64 piece) : m_bytes(bytes), m_piece(piece)
    {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        qint64 count = std::min(maxSize, qint64(m_bytes.size()) - m_at);
        if (m_piece > 0)
            count = std::min(count, m_piece);
        std::copy_n(m_bytes.constData() + m_at, count, data);
        m_at += count;
        return count;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_bytes;
    qint64 m_piece;
    qint64 m_at = 0;
};

#include "app/textutil.h"

#include <charconv>
#include <cmath>
#include <string>

namespace text {

qint64 toInteger(const QString &input, qint64 low, qint64 high)
{
    const auto clamp = [low, high](qint64 value) {
        return value < low ? low : (value > high ? high : value);
    };

    // Take the longest prefix shaped like a decimal number, in ASCII only.
    int i = 0;
    const int n = int(input.size());
    while (i < n && (input[i] == QLatin1Char(' ') || input[i] == QLatin1Char('\t')))
        ++i;
    std::string number;
    if (i < n && (input[i] == QLatin1Char('-') || input[i] == QLatin1Char('+'))) {
        if (input[i] == QLatin1Char('-'))
            number += '-';
        ++i;
    }
    const auto isDigit = [&](int at) {
        return at < n && input[at] >= QLatin1Char('0') && input[at] <= QLatin1Char('9');
    };
    bool digits = false;
    while (isDigit(i)) {
        number += char(input[i].unicode());
        digits = true;
        ++i;
    }
    if (i < n && input[i] == QLatin1Char('.') && isDigit(i + 1)) {
        number += '.';
        ++i;
        while (isDigit(i)) {
            number += char(input[i].unicode());
            digits = true;
            ++i;
        }
    }
    if (!digits)
        return clamp(0);
    if (i < n && (input[i] == QLatin1Char('e') || input[i] == QLatin1Char('E'))) {
        int j = i + 1;
        std::string exponent = "e";
        if (j < n && (input[j] == QLatin1Char('-') || input[j] == QLatin1Char('+'))) {
            exponent += char(input[j].unicode());
            ++j;
        }
        if (isDigit(j)) {
            while (isDigit(j)) {
                exponent += char(input[j].unicode());
                ++j;
            }
            number += exponent;
        }
    }

    const bool negative = !number.empty() && number[0] == '-';
    // Whole numbers that fit are read exactly, without going through double.
    if (number.find_first_of(".e") == std::string::npos) {
        qint64 whole = 0;
        auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), whole);
        Q_UNUSED(ptr);
        if (ec == std::errc())
            return clamp(whole);
        return negative ? low : high; // too many digits for 64 bits
    }
    double value = 0;
    auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    Q_UNUSED(ptr);
    if (ec == std::errc::result_out_of_range) {
        // Overflow saturates; an underflow such as 1e-400 is as good as zero.
        const bool huge = number.find("e-") == std::string::npos;
        if (!huge)
            return clamp(0);
        return negative ? low : high;
    }
    if (ec != std::errc() || std::isnan(value))
        return clamp(0);
    value = std::trunc(value);
    // 2^63 is exactly representable; anything at or beyond it saturates.
    if (value >= 9223372036854775808.0)
        return high;
    if (value < -9223372036854775808.0)
        return low;
    return clamp(qint64(value));
}

QList<QByteArray> splitLines(const QByteArray &bytes)
{
    QList<QByteArray> lines;
    qsizetype start = 0;
    const qsizetype n = bytes.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char c = bytes[i];
        if (c == '\r' || c == '\n') {
            lines.append(bytes.mid(start, i - start));
            if (c == '\r' && i + 1 < n && bytes[i + 1] == '\n')
                ++i;
            start = i + 1;
        }
    }
    if (start < n)
        lines.append(bytes.mid(start));
    return lines;
}

} // namespace text

#include "app/textutil.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace text {

namespace {

// Whether a number that a double cannot hold (digits, an optional fraction
// and exponent) lies beyond its range rather than below it: whether its first
// significant digit, moved by the exponent, stands at or above the units place.
bool isHuge(const std::string &number)
{
    const size_t e = std::min(number.find('e'), number.size());
    const size_t point = std::min(number.find('.'), e);
    const size_t first = number.find_first_of("123456789");
    if (first >= e)
        return false; // zero
    // The power of ten of the first significant digit, before the exponent.
    const long long place = first < point ? (long long)(point - first) - 1
                                          : -(long long)(first - point);
    long long exponent = 0;
    bool negative = false;
    for (size_t i = e + 1; i < number.size(); ++i) {
        if (number[i] == '-')
            negative = true;
        else if (number[i] >= '0' && number[i] <= '9')
            exponent = std::min(exponent * 10 + (number[i] - '0'), 1'000'000'000'000LL);
    }
    return place + (negative ? -exponent : exponent) >= 0;
}

} // namespace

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
        if (!isHuge(number))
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

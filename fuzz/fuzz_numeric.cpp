// Fuzzes text::toInteger, the numeric helper that every number typed, stored
// or read from a file goes through. Besides surviving any text, its result
// must agree with the exact whole part of the number, worked out here digit by
// digit without floating point, and a clamped call must equal clamping the
// unclamped result.
#include "app/textutil.h"
#include "fuzzcheck.h"
#include "fuzzinput.h"

#include <QString>
#include <algorithm>
#include <limits>
#include <string>

namespace {

using Wide = __int128;
constexpr qint64 kMin = std::numeric_limits<qint64>::min();
constexpr qint64 kMax = std::numeric_limits<qint64>::max();

struct Exact {
    qint64 value = 0;
    bool viaDouble = false; // a fraction or an exponent was read
};

// The number a text begins with (blanks, sign, digits, a fraction of at least
// one digit, an exponent of at least one digit), cut toward zero and
// saturated to 64 bits, computed exactly.
Exact exactValue(const QString &s)
{
    const qsizetype n = s.size();
    qsizetype i = 0;
    const auto isDigit = [&](qsizetype at) {
        return at < n && s[at].unicode() >= u'0' && s[at].unicode() <= u'9';
    };
    while (i < n && (s[i] == u' ' || s[i] == u'\t'))
        ++i;
    bool negative = false;
    if (i < n && (s[i] == u'-' || s[i] == u'+')) {
        negative = s[i] == u'-';
        ++i;
    }
    std::string digits;
    long long fractionDigits = 0;
    while (isDigit(i))
        digits += char(s[i++].unicode());
    if (i < n && s[i] == u'.' && isDigit(i + 1)) {
        ++i;
        while (isDigit(i)) {
            digits += char(s[i++].unicode());
            ++fractionDigits;
        }
    }
    Exact exact;
    if (digits.empty())
        return exact;
    long long exponent = 0;
    if (i < n && (s[i] == u'e' || s[i] == u'E')) {
        qsizetype j = i + 1;
        bool exponentNegative = false;
        if (j < n && (s[j] == u'-' || s[j] == u'+')) {
            exponentNegative = s[j] == u'-';
            ++j;
        }
        if (isDigit(j)) {
            exact.viaDouble = true;
            while (isDigit(j))
                exponent = std::min<long long>(exponent * 10 + (s[j++].unicode() - u'0'),
                                               1'000'000'000);
            if (exponentNegative)
                exponent = -exponent;
        }
    }
    exact.viaDouble = exact.viaDouble || fractionDigits > 0;

    const size_t firstNonZero = digits.find_first_not_of('0');
    if (firstNonZero == std::string::npos)
        return exact; // zero
    digits.erase(0, firstNonZero);
    // The value is digits * 10^shift; its whole part has wholeDigits digits.
    const long long shift = exponent - fractionDigits;
    const long long wholeDigits = (long long)digits.size() + shift;
    if (wholeDigits <= 0)
        return exact;
    if (wholeDigits > 19) {
        exact.value = negative ? kMin : kMax;
        return exact;
    }
    Wide whole = 0;
    for (long long k = 0; k < wholeDigits; ++k)
        whole = whole * 10 + (k < (long long)digits.size() ? digits[size_t(k)] - '0' : 0);
    if (negative)
        whole = -whole;
    exact.value = qint64(std::clamp<Wide>(whole, kMin, kMax));
    return exact;
}

Wide magnitude(Wide value) { return value < 0 ? -value : value; }

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzedDataProvider provider(data, size);
    const bool utf16 = provider.ConsumeBool();
    qint64 low = provider.ConsumeIntegral<qint64>();
    qint64 high = provider.ConsumeIntegral<qint64>();
    if (low > high)
        std::swap(low, high);
    const QString input = consumeText(provider, utf16);

    const qint64 value = text::toInteger(input);
    FUZZ_CHECK(text::toInteger(input, low, high) == std::clamp(value, low, high));

    const Exact exact = exactValue(input);
    if (!exact.viaDouble) {
        FUZZ_CHECK(value == exact.value);
    } else {
        // Read through a double: off by the double's rounding at most, plus
        // one where the rounding crosses a whole number.
        const Wide difference = magnitude(Wide(value) - Wide(exact.value));
        FUZZ_CHECK(difference <= 1 + (magnitude(exact.value) >> 52));
    }
    return 0;
}

#pragma once

// The value of a real's text once its separators are checked and its ends
// trimmed: "." as the point, the words Inf and Nan, at most 19 significant
// digits counted.

#include "nearestdouble.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <string_view>
#include <utility>

namespace tavrano::detail {

inline bool SameLetters(std::string_view text, std::string_view lowerWord)
{
    if (text.size() != lowerWord.size())
        return false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
        if (c != lowerWord[i])
            return false;
    }
    return true;
}

inline bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Eight ASCII digits in one little-endian word, first digit lowest.
inline bool AreEightDigits(uint64_t chunk)
{
    return ((chunk & 0xF0F0F0F0F0F0F0F0u)
               | (((chunk + 0x0606060606060606u) & 0xF0F0F0F0F0F0F0F0u) >> 4))
        == 0x3333333333333333u;
}

inline uint64_t EightDigitsValue(uint64_t chunk)
{
    chunk -= 0x3030303030303030u;
    // Pairs of digits in every other byte, then the four pairs combined.
    chunk = chunk * 10 + (chunk >> 8);
    const uint64_t mask = 0x000000FF000000FFu;
    chunk = ((chunk & mask) * (100 + (1'000'000ull << 32))
                + ((chunk >> 16) & mask) * (1 + (10'000ull << 32)))
        >> 32;
    return chunk & 0xFFFFFFFFu;
}

// Appends the digits from p on to the mantissa, eight at a time where it
// can; past 19 significant digits the mantissa wraps and is not used.
[[gnu::always_inline]] inline const char* ReadDigits(
    const char* p, const char* end, uint64_t& mantissa)
{
    // A local copy, since a store through the reference could change *p.
    uint64_t value = mantissa;
    if constexpr (std::endian::native == std::endian::little) {
        while (end - p >= 8) {
            uint64_t chunk;
            std::memcpy(&chunk, p, 8);
            if (!AreEightDigits(chunk))
                break;
            value = value * 100'000'000 + EightDigitsValue(chunk);
            p += 8;
        }
    }
    for (; p != end && IsDigit(*p); ++p)
        value = value * 10 + static_cast<uint64_t>(*p - '0');
    mantissa = value;
    return p;
}

inline const char* SkipZeros(const char* p, const char* end)
{
    while (p != end && *p == '0')
        ++p;
    return p;
}

// The significant digits of a mantissa: those of the integer part from its
// first one that is not zero, then those of the fraction (from its first
// one that is not zero when the integer part has none).
struct Significant {
    std::string_view whole;
    std::string_view fraction;
    size_t size() const { return whole.size() + fraction.size(); }
    char operator[](size_t i) const
    {
        return i < whole.size() ? whole[i] : fraction[i - whole.size()];
    }
};

// More than 19 significant digits: the first 19, the rest rounded into the
// 19th with halves to even, as a mantissa and the power of ten it lacks.
inline std::pair<uint64_t, int> RoundedTo19(const Significant& digits)
{
    uint64_t mantissa = 0;
    for (size_t i = 0; i < 19; ++i)
        mantissa = mantissa * 10 + static_cast<uint64_t>(digits[i] - '0');
    const char next = digits[19];
    bool nonZeroAfter = false;
    for (size_t i = 20; i < digits.size() && !nonZeroAfter; ++i)
        nonZeroAfter = digits[i] != '0';
    // A carry out of 19 nines gives 10^19, which still fits.
    if (next > '5' || (next == '5' && (nonZeroAfter || mantissa % 2 == 1)))
        ++mantissa;
    return { mantissa, static_cast<int>(digits.size()) - 19 };
}

// The value of a trimmed text with "." as the point, or nothing when it is
// not a number.
[[gnu::always_inline]] inline std::optional<double> ReadReal(std::string_view text)
{
    const char* p = text.data();
    const char* const end = p + text.size();
    bool negative = false;
    if (p != end && (*p == '+' || *p == '-'))
        negative = *p++ == '-';
    if (p == end)
        return std::nullopt;
    if (*p != '.' && !IsDigit(*p) && *p != 'E' && *p != 'e') {
        const std::string_view word(p, static_cast<size_t>(end - p));
        if (SameLetters(word, "inf"))
            return negative ? -std::numeric_limits<double>::infinity()
                            : std::numeric_limits<double>::infinity();
        if (SameLetters(word, "nan"))
            return std::numeric_limits<double>::quiet_NaN();
        return std::nullopt;
    }

    // Every digit goes into the mantissa; it is exact while there are at
    // most 19 significant ones, and read again otherwise.
    const char* const number = p;
    uint64_t mantissa = 0;
    const char* const wholeStart = SkipZeros(p, end);
    p = ReadDigits(wholeStart, end, mantissa);
    const std::string_view whole(wholeStart, static_cast<size_t>(p - wholeStart));
    std::string_view fraction;
    int fractionDigits = 0;
    if (p != end && *p == '.') {
        const char* const fractionStart = ++p;
        const char* const significant = whole.empty() ? SkipZeros(p, end) : p;
        p = ReadDigits(significant, end, mantissa);
        fractionDigits = static_cast<int>(p - fractionStart);
        fraction = std::string_view(significant, static_cast<size_t>(p - significant));
    }

    int exponent = 0;
    if (p != end && (*p == 'E' || *p == 'e')) {
        if (++p == end)
            return std::nullopt;
        bool negativeExponent = false;
        if (*p == '+' || *p == '-')
            negativeExponent = *p++ == '-';
        // Any exponent beyond this bound already leaves the double range.
        for (; p != end && IsDigit(*p); ++p)
            exponent = std::min(exponent * 10 + (*p - '0'), 100'000);
        if (negativeExponent)
            exponent = -exponent;
    }
    if (p != end)
        return std::nullopt;

    const Significant digits { whole, fraction };
    if (digits.size() == 0)
        return negative ? -0.0 : 0.0;
    double magnitude;
    if (digits.size() <= 19) {
        magnitude = NearestDouble(mantissa, exponent - fractionDigits,
            std::string_view(number, static_cast<size_t>(end - number)));
    } else {
        const auto [rounded, scale] = RoundedTo19(digits);
        const int power = exponent + scale - fractionDigits;
        char composed[48];
        char* out = std::to_chars(composed, composed + 24, rounded).ptr;
        *out++ = 'e';
        out = std::to_chars(out, composed + sizeof composed, power).ptr;
        magnitude = NearestDouble(
            rounded, power, std::string_view(composed, static_cast<size_t>(out - composed)));
    }
    return negative ? -magnitude : magnitude;
}

} // namespace tavrano::detail

// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The grammar of the two parses written out a second time, in the plainest
// way, so that the fuzz targets can tell a wrong acceptance from a right one.
// The value of an accepted real comes from strtod, which rounds correctly.

#include "numberformat.h"

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace tavrano::fuzz {

// Reads a text as a real or as a 32-bit integer by plain left-to-right scans and returns nullopt
// for a text outside the grammar. The real parser unifies the separators, trims, collects digits,
// point position and exponent, and hands strtod one normal form of at most nineteen digits. The
// integer parser picks a base from the prefix, gathers a 64-bit magnitude and then reports the low
// 32 bits and whether they are exact. Neither keeps state: the separators come in as an argument,
// and the integer parser does not need them.
inline bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Significant digits rounded to 19 with halves to even, as the parse does
// before it converts to the nearest double.
inline std::string NineteenDigits(std::string digits, long& pointAt)
{
    if (digits.size() <= 19)
        return digits;
    std::string rest = digits.substr(19);
    digits.resize(19);
    // An exact half goes up only if the last kept digit is odd: 7 followed by 5 becomes 8, 4
    // followed by 5 stays, and 4 followed by 501 becomes 5.
    bool up = rest[0] > '5'
        || (rest[0] == '5'
            && (rest.find_first_not_of('0', 1) != std::string::npos
                || (digits[18] - '0') % 2 == 1));
    if (up) {
        int i = 18;
        while (i >= 0 && digits[i] == '9')
            digits[i--] = '0';
        if (i >= 0) {
            ++digits[i];
        } else {
            // All nineteen digits were 9, so the carry makes 0.99...9 into 1, written as 0.1 with
            // the point one place further right.
            digits = "1";
            ++pointAt;
        }
    }
    return digits;
}

inline std::optional<double> ModelParseNumber(std::string_view input, NumberFormat format)
{
    std::string text(input);
    // Separators are checked on the untrimmed text. A stray point must be refused before the
    // decimal separator becomes a point, or the two could not be told apart.
    if (format.thousandsSeparator != format.decimalSeparator
        && text.find(format.thousandsSeparator) != std::string::npos)
        return std::nullopt;
    if (format.decimalSeparator != '.' && text.find('.') != std::string::npos)
        return std::nullopt;
    // Only the first separator is replaced. A second one stops the digit scan and fails the end
    // check, as in "1,2,3".
    if (size_t at = text.find(format.decimalSeparator); at != std::string::npos)
        text[at] = '.';
    size_t first = 0, last = text.size();
    // The cast keeps bytes above 127 from looking negative and being trimmed as control
    // characters.
    while (first < last && static_cast<unsigned char>(text[first]) <= 32)
        ++first;
    while (last > first && static_cast<unsigned char>(text[last - 1]) <= 32)
        --last;
    text = text.substr(first, last - first);
    // The limit applies after trimming, unlike in ModelParseInteger, where blanks count too.
    if (text.size() > 255)
        return std::nullopt;

    size_t pos = 0;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
        negative = text[pos++] == '-';
    if (pos == text.size())
        return std::nullopt;
    char next = text[pos];
    // A point or an exponent mark may come first, so "." and "E5" pass with no digits and read as
    // zero.
    if (next != '.' && !IsDigit(next) && next != 'E' && next != 'e') {
        std::string word = text.substr(pos);
        for (char& c : word)
            c = char(std::tolower(static_cast<unsigned char>(c)));
        if (word == "inf")
            return negative ? -std::numeric_limits<double>::infinity()
                            : std::numeric_limits<double>::infinity();
        if (word == "nan")
            return std::numeric_limits<double>::quiet_NaN();
        return std::nullopt;
    }

    // Digits from both sides of the point go into one string, and pointAt counts those before it:
    // "012.50" gives "01250" and 3.
    std::string digits;
    long pointAt = 0;
    while (pos < text.size() && IsDigit(text[pos])) {
        digits += text[pos++];
        ++pointAt;
    }
    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        while (pos < text.size() && IsDigit(text[pos]))
            digits += text[pos++];
    }
    long exponent = 0;
    if (pos < text.size() && (text[pos] == 'E' || text[pos] == 'e')) {
        // A bare "1E" is refused, but a sign with no digits after it leaves the exponent at 0, so
        // "1E+" reads as 1.
        if (++pos == text.size())
            return std::nullopt;
        bool negativeExponent = false;
        if (text[pos] == '+' || text[pos] == '-')
            negativeExponent = text[pos++] == '-';
        while (pos < text.size() && IsDigit(text[pos])) {
            // The cap keeps the exponent below a million, so it cannot overflow, while later
            // digits are still consumed. With at most 255 characters the point cannot bring such
            // an exponent back into range.
            if (exponent < 100000)
                exponent = exponent * 10 + (text[pos] - '0');
            ++pos;
        }
        if (negativeExponent)
            exponent = -exponent;
    }
    if (pos != text.size())
        return std::nullopt;

    // Zero leaves early with its sign kept, since there is no first significant digit to cut at.
    size_t firstSignificant = digits.find_first_not_of('0');
    if (firstSignificant == std::string::npos)
        return negative ? -0.0 : 0.0;
    // Continuing "012.50": one leading zero goes, pointAt falls to 2, the digits become "125", and
    // "0.125e2" is 12.5.
    pointAt -= long(firstSignificant);
    digits = digits.substr(firstSignificant);
    digits.erase(digits.find_last_not_of('0') + 1);
    digits = NineteenDigits(digits, pointAt);
    std::string normal = "0." + digits + "e" + std::to_string(pointAt + exponent);
    double magnitude = std::strtod(normal.c_str(), nullptr);
    return negative ? -magnitude : magnitude;
}

// A parsed integer: exact when it fits in 32 bits (after the two's-complement
// reading of the other bases); otherwise the program may either keep the low
// 32 bits or reject the text, and value is what keeping them gives.
struct IntegerReading {
    bool exact = true;
    int32_t value = 0;
};

inline int DigitValue(char c)
{
    if (IsDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    // 99 is above every base, so one comparison refuses both foreign characters and digits too
    // large for the base.
    return 99;
}

inline std::optional<IntegerReading> ModelParseInteger(std::string_view text)
{
    if (text.size() > 255)
        return std::nullopt;
    size_t pos = 0;
    while (pos < text.size() && (text[pos] == ' ' || text[pos] == '\t'))
        ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
        negative = text[pos++] == '-';
    int base = 10;
    if (pos < text.size()) {
        char c = text[pos];
        // The prefix follows the sign, so "-$10" is -16. A leading 0 without x stays decimal.
        if (c == '$' || c == 'x' || c == 'X') {
            base = 16, ++pos;
        } else if (c == '0' && pos + 1 < text.size()
            && (text[pos + 1] == 'x' || text[pos + 1] == 'X')) {
            base = 16, pos += 2;
        } else if (c == '%') {
            base = 2, ++pos;
        } else if (c == '&') {
            base = 8, ++pos;
        }
    }
    if (pos == text.size())
        return std::nullopt;
    uint64_t magnitude = 0;
    for (; pos < text.size(); ++pos) {
        unsigned digit = unsigned(DigitValue(text[pos]));
        if (digit >= unsigned(base))
            return std::nullopt;
        // Tests before multiplying, so the magnitude never wraps past 64 bits.
        if (magnitude > (std::numeric_limits<uint64_t>::max() - digit) / unsigned(base))
            return std::nullopt;
        magnitude = magnitude * unsigned(base) + digit;
    }
    // Decimal texts must fit a signed 64-bit integer, while the other bases may use all 64 bits.
    if (base == 10 && magnitude > (negative ? 0x8000000000000000ull : 0x7FFFFFFFFFFFFFFFull))
        return std::nullopt;

    uint64_t bits = magnitude;
    // Negating in unsigned arithmetic is defined even for a magnitude of 2^63.
    if (negative)
        bits = ~bits + 1;
    IntegerReading reading;
    reading.value = int32_t(uint32_t(bits));
    // "$FFFFFFFF" is exact and reads as -1. Decimal 4294967295 has the same low bits but is not
    // exact.
    if (base != 10 && !negative)
        reading.exact = magnitude <= 0xFFFFFFFFu;
    else if (negative)
        reading.exact = magnitude <= 0x80000000u;
    else
        reading.exact = magnitude <= 0x7FFFFFFFu;
    return reading;
}

} // namespace tavrano::fuzz

// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "parsenumber.h"

#include "doubleprecision.h"
#include "failure.h"
#include "numberformat.h"
#include "translation.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <limits>
#include <optional>
#include <string>

namespace tavrano {

namespace {

    // Of the significant digits only this many count.
    constexpr int kMaxDigits = 19;

    bool IsDigit(char c)
    {
        return c >= '0' && c <= '9';
    }

    bool SameLetters(std::string_view text, std::string_view lowerWord)
    {
        return std::equal(text.begin(), text.end(), lowerWord.begin(), lowerWord.end(),
            [](char c, char lower) { return (c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c) == lower; });
    }

    // A number of the grammar as its significant digits (no leading zero)
    // times a power of ten.
    struct Decimal {
        char digits[256];
        int count = 0;
        int power = 0;
    };

    // Rounds digits past the 19th into the 19th, halves to even; the power
    // grows by the digits dropped.
    void RoundTo19Digits(Decimal& number)
    {
        if (number.count <= kMaxDigits)
            return;
        const char next = number.digits[kMaxDigits];
        const bool restAboveZero = std::any_of(number.digits + kMaxDigits + 1,
            number.digits + number.count, [](char c) { return c != '0'; });
        const bool odd = (number.digits[kMaxDigits - 1] - '0') % 2 == 1;
        number.power += number.count - kMaxDigits;
        number.count = kMaxDigits;
        if (next < '5' || (next == '5' && !restAboveZero && !odd))
            return;
        int i = kMaxDigits - 1;
        while (i >= 0 && number.digits[i] == '9')
            --i;
        if (i < 0) {
            // Nineteen nines became 10^19.
            number.digits[0] = '1';
            number.count = 1;
            number.power += kMaxDigits;
            return;
        }
        ++number.digits[i];
        number.count = i + 1;
        number.power += kMaxDigits - 1 - i;
    }

    // The nearest double to the digits times the power of ten, halves to
    // even; too large gives infinity and too small zero.
    double NearestDouble(const Decimal& number)
    {
        // The standard library's reading may multiply by a power of ten.
        const DoublePrecision precision;
        char text[48];
        std::memcpy(text, number.digits, static_cast<size_t>(number.count));
        char* end = text + number.count;
        *end++ = 'e';
        end = std::to_chars(end, text + sizeof text, number.power).ptr;
        double value = 0;
        if (std::from_chars(text, end, value).ec == std::errc::result_out_of_range) {
            // The first digit's power of ten tells which end of the range was left.
            value = number.count + number.power > 0 ? std::numeric_limits<double>::infinity() : 0.0;
        }
        return value;
    }

    // Takes a "+" or "-" off the start of the text; true for "-".
    bool TakeSign(std::string_view& text)
    {
        const bool negative = text.starts_with('-');
        if (negative || text.starts_with('+'))
            text.remove_prefix(1);
        return negative;
    }

    // The value of a trimmed text with "." as the point, or nothing when it
    // is not a number.
    std::optional<double> ReadReal(std::string_view text)
    {
        const bool negative = TakeSign(text);
        if (text.empty())
            return std::nullopt;
        const char first = text.front();
        if (first != '.' && !IsDigit(first) && first != 'E' && first != 'e') {
            if (SameLetters(text, "inf"))
                return negative ? -std::numeric_limits<double>::infinity()
                                : std::numeric_limits<double>::infinity();
            if (SameLetters(text, "nan"))
                return std::numeric_limits<double>::quiet_NaN();
            return std::nullopt;
        }

        // Every digit after the point lowers the power by one; zeros before
        // the first significant digit are not kept.
        Decimal number;
        bool afterPoint = false;
        size_t i = 0;
        for (; i < text.size(); ++i) {
            const char c = text[i];
            if (c == '.' && !afterPoint) {
                afterPoint = true;
            } else if (IsDigit(c)) {
                if (c != '0' || number.count > 0)
                    number.digits[number.count++] = c;
                if (afterPoint)
                    --number.power;
            } else {
                break;
            }
        }

        // At least one character follows the "E"; digits missing after its
        // sign count as the exponent 0.
        text.remove_prefix(i);
        if (text.starts_with('E') || text.starts_with('e')) {
            text.remove_prefix(1);
            if (text.empty())
                return std::nullopt;
            const bool negativeExponent = TakeSign(text);
            // Any exponent beyond this bound already leaves the double range.
            int exponent = 0;
            for (; !text.empty() && IsDigit(text.front()); text.remove_prefix(1))
                exponent = std::min(exponent * 10 + (text.front() - '0'), 100'000);
            number.power += negativeExponent ? -exponent : exponent;
        }
        if (!text.empty())
            return std::nullopt;

        if (number.count == 0)
            return negative ? -0.0 : 0.0;
        RoundTo19Digits(number);
        const double magnitude = NearestDouble(number);
        return negative ? -magnitude : magnitude;
    }

} // namespace

double ParseNumber(std::string_view text)
{
    const NumberFormat format = CurrentNumberFormat();
    const auto invalid
        //: The error box's message for a typed answer that is not a number; %1 the text as typed.
        = [text] {
              return Failure(Arg(Translate("Failure", "\"%1\" is an invalid float"), { text }));
          };
    if (format.thousandsSeparator != format.decimalSeparator
        && text.find(format.thousandsSeparator) != std::string_view::npos)
        throw invalid();
    if (format.decimalSeparator != '.' && text.find('.') != std::string_view::npos)
        throw invalid();

    // The first decimal separator reads as the point, before the ends are
    // trimmed. A "." needs neither replacing nor guarding from the trim.
    const size_t point = format.decimalSeparator == '.' ? std::string_view::npos
                                                        : text.find(format.decimalSeparator);
    const auto isBlank = [text, point](size_t i) {
        return i != point && static_cast<unsigned char>(text[i]) <= 32;
    };
    size_t begin = 0;
    size_t end = text.size();
    while (begin < end && isBlank(begin))
        ++begin;
    while (end > begin && isBlank(end - 1))
        --end;
    if (end - begin > 255)
        throw invalid();
    std::string_view trimmed = text.substr(begin, end - begin);
    char replaced[255];
    if (point != std::string_view::npos) {
        std::memcpy(replaced, trimmed.data(), trimmed.size());
        replaced[point - begin] = '.';
        trimmed = std::string_view(replaced, trimmed.size());
    }

    const std::optional<double> value = ReadReal(trimmed);
    if (!value)
        throw invalid();
    return *value;
}

} // namespace tavrano

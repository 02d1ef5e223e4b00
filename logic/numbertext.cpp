// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "numbertext.h"

#include "doubleprecision.h"
#include "failure.h"
#include "numberformat.h"
#include "translation.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace tavrano {

namespace {

    //: The error box's message when a typed value cannot be rounded, such as "Inf".
    const char* const kInvalidOperation
        = TAVRANO_TRANSLATE_NOOP("Failure", "Invalid floating point operation");
    //: The error box's message when a typed value is too large to be rounded.
    const char* const kOverflow = TAVRANO_TRANSLATE_NOOP("Failure", "Floating point overflow");

    // The significant digits of a magnitude, most significant first, and the
    // decimal exponent of the first one.
    struct Digits {
        char digit[17];
        int exponent;
    };

    // The exact value of a finite magnitude above zero rounded to 17
    // significant digits with halves to even, which is what std::to_chars
    // writes with 16 decimals in the scientific form; then those 17 digits
    // rounded to `count` (2 to 15) with halves away from zero.
    Digits RoundedDigits(double magnitude, int count)
    {
        // d.dddddddddddddddde±xx, with two or three digits of the exponent.
        char text[32];
        const char* end
            = std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific, 16)
                  .ptr;
        Digits digits;
        digits.digit[0] = text[0];
        std::memcpy(digits.digit + 1, text + 2, 16);
        std::from_chars(text + 20, end, digits.exponent);
        if (text[19] == '-')
            digits.exponent = -digits.exponent;

        if (digits.digit[count] >= '5') {
            int i = count - 1;
            while (i >= 0 && digits.digit[i] == '9')
                digits.digit[i--] = '0';
            if (i >= 0) {
                ++digits.digit[i];
            } else {
                // 9.99... became 10.0...: one digit more before the point.
                digits.digit[0] = '1';
                ++digits.exponent;
            }
        }
        return digits;
    }

    // The number of digits left once trailing zeros are dropped, at least `keep`.
    int SignificantCount(const Digits& digits, int count, int keep)
    {
        while (count > keep && digits.digit[count - 1] == '0')
            --count;
        return count;
    }

    char* WriteExponentDigits(char* out, int exponent)
    {
        return std::to_chars(out, out + 8, exponent < 0 ? -exponent : exponent).ptr;
    }

} // namespace

double RPower(double x, int32_t n)
{
    const DoublePrecision precision;
    double b = 1.0;
    const int64_t count = n < 0 ? -int64_t { n } : int64_t { n };
    for (int64_t i = 0; i < count; ++i)
        b = b * x;
    if (n < 0)
        b = 1.0 / b;
    return b;
}

// The floating-point failures are explicit tests of the value and of the
// product, so the processor's flags and traps never matter.
std::string RFormat(double value, int32_t decimals)
{
    const DoublePrecision precision;
    if (std::isnan(value))
        throw Failure(Translate("Failure", kInvalidOperation));
    if (value == 0)
        return "0";
    if (decimals < 0)
        return {};
    const double scale = RPower(10.0, decimals);
    if (std::isinf(scale))
        throw Failure(Translate("Failure", kOverflow));
    const double product = scale * value;
    if (std::isinf(product) && !std::isinf(value))
        throw Failure(Translate("Failure", kOverflow));
    if (!(product >= -0x1p63 && product < 0x1p63))
        throw Failure(Translate("Failure", kInvalidOperation));
    // Halves to even in the default rounding mode, which the program never changes.
    const auto rounded = static_cast<int64_t>(std::nearbyint(product));
    const double shortened = static_cast<double>(rounded) / scale;
    if (1.0 / scale > std::fabs(shortened))
        return ExponentText(value, decimals);
    return NumberText(shortened);
}

std::string NumberText(double value)
{
    if (std::isnan(value))
        return "Nan";
    if (std::isinf(value))
        return value < 0 ? "-Inf" : "+Inf";
    if (value == 0)
        return std::signbit(value) ? "-0" : "0";

    const char separator = CurrentNumberFormat().decimalSeparator;
    const Digits digits = RoundedDigits(std::fabs(value), 15);
    const int e = digits.exponent;
    char text[32];
    char* out = text;
    if (value < 0)
        *out++ = '-';
    if (e >= 0 && e <= 14) {
        const int count = SignificantCount(digits, 15, e + 1);
        std::memcpy(out, digits.digit, static_cast<size_t>(e + 1));
        out += e + 1;
        if (count > e + 1) {
            *out++ = separator;
            std::memcpy(out, digits.digit + e + 1, static_cast<size_t>(count - e - 1));
            out += count - e - 1;
        }
    } else if (e < 0 && e >= -5) {
        const int count = SignificantCount(digits, 15, 1);
        *out++ = '0';
        *out++ = separator;
        for (int i = 0; i < -e - 1; ++i)
            *out++ = '0';
        std::memcpy(out, digits.digit, static_cast<size_t>(count));
        out += count;
    } else {
        const int count = SignificantCount(digits, 15, 1);
        *out++ = digits.digit[0];
        if (count > 1) {
            *out++ = separator;
            std::memcpy(out, digits.digit + 1, static_cast<size_t>(count - 1));
            out += count - 1;
        }
        *out++ = 'E';
        if (e < 0)
            *out++ = '-';
        out = WriteExponentDigits(out, e);
    }
    return std::string(text, out);
}

std::string ExponentText(double value, int32_t digits)
{
    if (!std::isfinite(value))
        return NumberText(value);
    const int count = digits < 2 ? 2 : digits > 15 ? 15 : digits;
    const Digits rounded = RoundedDigits(std::fabs(value), count);
    char text[32];
    char* out = text;
    if (std::signbit(value))
        *out++ = '-';
    *out++ = rounded.digit[0];
    *out++ = CurrentNumberFormat().decimalSeparator;
    std::memcpy(out, rounded.digit + 1, static_cast<size_t>(count - 1));
    out += count - 1;
    if (rounded.exponent != 0) {
        *out++ = 'E';
        *out++ = rounded.exponent < 0 ? '-' : '+';
        out = WriteExponentDigits(out, rounded.exponent);
    }
    return std::string(text, out);
}

std::string IntegerText(int64_t value)
{
    char text[24];
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

} // namespace tavrano

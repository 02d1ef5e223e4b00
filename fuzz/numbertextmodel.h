// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A second, independent way to the texts of a real: the decimal digits come
// from the C library's correctly rounded printf instead of std::to_chars,
// which the program uses, so the two can be compared on any double.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace tavrano::fuzz {

struct SignificantDigits {
    std::string digits; // exactly n digits, the first one not 0
    int exponent = 0; // magnitude = d1.d2...dn x 10^exponent
};

// 17 significant digits with halves to even, then n with halves away from zero.
inline SignificantDigits RoundedDigits(double magnitude, int n)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.16e", magnitude);
    std::string seventeen;
    seventeen += text[0];
    seventeen.append(text + 2, 16);
    int exponent = std::atoi(text + 19);

    std::string digits = seventeen.substr(0, n);
    if (seventeen[n] >= '5') {
        int i = n - 1;
        while (i >= 0 && digits[i] == '9')
            digits[i--] = '0';
        if (i >= 0) {
            ++digits[i];
        } else {
            digits.insert(digits.begin(), '1');
            digits.pop_back();
            ++exponent;
        }
    }
    return { digits, exponent };
}

inline std::string WithoutTrailingZeros(std::string digits)
{
    while (!digits.empty() && digits.back() == '0')
        digits.pop_back();
    return digits;
}

inline std::string ModelNumberText(double value, char separator)
{
    if (std::isnan(value))
        return "Nan";
    if (std::isinf(value))
        return value > 0 ? "+Inf" : "-Inf";
    std::string sign = std::signbit(value) ? "-" : "";
    if (value == 0)
        return sign + "0";

    SignificantDigits d = RoundedDigits(std::fabs(value), 15);
    int e = d.exponent;
    std::string whole, fraction;
    std::string exponent;
    if (e >= -5 && e <= 14) {
        if (e >= 0) {
            whole = d.digits.substr(0, e + 1);
            fraction = d.digits.substr(e + 1);
        } else {
            whole = "0";
            fraction = std::string(-e - 1, '0') + d.digits;
        }
    } else {
        whole = d.digits.substr(0, 1);
        fraction = d.digits.substr(1);
        exponent = "E" + std::string(e < 0 ? "-" : "") + std::to_string(std::abs(e));
    }
    fraction = WithoutTrailingZeros(fraction);
    return sign + whole + (fraction.empty() ? "" : separator + fraction) + exponent;
}

// For finite values other than zero.
inline std::string ModelExponentText(double value, int digits, char separator)
{
    int n = digits < 2 ? 2 : digits > 15 ? 15 : digits;
    SignificantDigits d = RoundedDigits(std::fabs(value), n);
    std::string text = std::signbit(value) ? "-" : "";
    text += d.digits.substr(0, 1);
    text += separator;
    text += d.digits.substr(1);
    if (d.exponent != 0)
        text
            += "E" + std::string(d.exponent < 0 ? "-" : "+") + std::to_string(std::abs(d.exponent));
    return text;
}

struct FormatOutcome {
    std::optional<std::string> text;
    std::string failure; // the message when there is no text
};

// RFormat for 0 to 6 decimals, or fewer than 0.
inline FormatOutcome ModelRFormat(double value, int decimals, char separator)
{
    if (std::isnan(value))
        return { {}, "Invalid floating point operation" };
    if (value == 0)
        return { "0", {} };
    if (decimals < 0)
        return { "", {} };
    double scale = 1;
    for (int i = 0; i < decimals; ++i)
        scale *= 10;
    double s = scale * value;
    if (std::isinf(s) && std::isfinite(value))
        return { {}, "Floating point overflow" };
    if (!std::isfinite(s) || s >= 0x1p63 || s < -0x1p63)
        return { {}, "Invalid floating point operation" };
    double k = std::nearbyint(s);
    double f = k / scale;
    if (1.0 / scale > std::fabs(f))
        return { ModelExponentText(value, decimals, separator), {} };
    return { ModelNumberText(f, separator), {} };
}

// What every text of a finite real promises, whatever its digits: only
// digits, one leading minus, one decimal separator of the current setting,
// an exponent whose sign alone may be a plus, and at most 15 significant digits.
inline std::optional<std::string> BrokenShape(const std::string& text, char separator)
{
    int significant = 0, separators = 0;
    bool leading = true, inExponent = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '+' || c == '-') {
            if (!(i == 0 && c == '-') && !(i > 0 && text[i - 1] == 'E'))
                return c == '+' ? "a plus sign outside the exponent"
                                : "a minus sign inside the number";
        } else if (c == separator) {
            if (inExponent || ++separators > 1)
                return "a second or misplaced decimal separator";
        } else if (c == 'E') {
            if (inExponent)
                return "a second exponent";
            inExponent = true;
        } else if (c >= '0' && c <= '9') {
            if (c != '0')
                leading = false;
            if (!leading && !inExponent)
                ++significant;
        } else {
            return "a character that is no digit, sign, separator or exponent mark";
        }
    }
    if (significant > 15)
        return "more than 15 significant digits";
    return std::nullopt;
}

} // namespace tavrano::fuzz

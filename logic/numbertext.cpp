#include "numbertext.h"

#include "decimaldigits.h"
#include "readreal.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <optional>

namespace tavrano {

namespace {

    NumberFormat gNumberFormat;

    const char* const kInvalidOperation = "Invalid floating point operation";
    const char* const kOverflow = "Floating point overflow";

    using detail::Digits;
    using detail::ReadReal;
    using detail::RoundedDigits;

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

    int DigitValue(char c)
    {
        if (c >= '0' && c <= '9')
            return c - '0';
        if (c >= 'A' && c <= 'F')
            return c - 'A' + 10;
        if (c >= 'a' && c <= 'f')
            return c - 'a' + 10;
        return 99;
    }

    std::optional<int32_t> ReadInteger(std::string_view text)
    {
        size_t i = 0;
        const size_t size = text.size();
        while (i < size && (text[i] == ' ' || text[i] == '\t'))
            ++i;
        bool negative = false;
        if (i < size && (text[i] == '+' || text[i] == '-'))
            negative = text[i++] == '-';
        unsigned base = 10;
        if (i < size) {
            const char c = text[i];
            if (c == '$' || c == 'x' || c == 'X') {
                base = 16;
                ++i;
            } else if (c == '0' && i + 1 < size && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
                base = 16;
                i += 2;
            } else if (c == '%') {
                base = 2;
                ++i;
            } else if (c == '&') {
                base = 8;
                ++i;
            }
        }
        // Only values of 32 bits are taken: a decimal one in the signed range,
        // any other as a two's-complement pattern, or its negation up to 2^31.
        const uint64_t limit = base == 10 ? (negative ? 0x8000'0000u : 0x7FFF'FFFFu)
                                          : (negative ? 0x8000'0000u : 0xFFFF'FFFFu);
        bool anyDigit = false;
        uint64_t value = 0;
        for (; i < size; ++i) {
            const int digit = DigitValue(text[i]);
            if (static_cast<unsigned>(digit) >= base)
                return std::nullopt;
            value = value * base + static_cast<unsigned>(digit);
            if (value > limit)
                return std::nullopt;
            anyDigit = true;
        }
        if (!anyDigit)
            return std::nullopt;
        if (negative)
            return static_cast<int32_t>(-static_cast<int64_t>(value));
        return static_cast<int32_t>(static_cast<uint32_t>(value));
    }

    bool IsSpaceLike(char32_t c)
    {
        return c == U' ' || c == U'\u00A0' || c == U'\u2002' || c == U'\u2003' || c == U'\u2009'
            || c == U'\u202F';
    }

} // namespace

NumberFormat CurrentNumberFormat()
{
    return gNumberFormat;
}

void SetNumberFormat(NumberFormat format)
{
    gNumberFormat = format;
}

char ReduceSeparator(std::u32string_view localeText, char defaultSeparator)
{
    // Room for three characters: a longer string cannot be read at all.
    if (localeText.empty() || localeText.size() > 3)
        return defaultSeparator;
    char32_t c = localeText.back();
    for (size_t i = 0; i + 1 < localeText.size(); ++i) {
        if (!IsSpaceLike(localeText[i])) {
            c = localeText[i];
            break;
        }
    }
    if (c < 0x80)
        return static_cast<char>(c);
    if (IsSpaceLike(c))
        return ' ';
    switch (c) {
    case U'\u00B7':
        return '.';
    case U'\u02D9':
    case U'\u066C':
    case U'\u2396':
        return '\'';
    case U'\u066B':
        return ',';
    case U'\u2014':
        return '-';
    default:
        return defaultSeparator;
    }
}

double RPower(double x, int32_t n)
{
    double b = 1.0;
    const int64_t count = n < 0 ? -int64_t { n } : int64_t { n };
    for (int64_t i = 0; i < count; ++i)
        b = b * x;
    if (n < 0)
        b = 1.0 / b;
    return b;
}

std::string RFormat(double value, int32_t decimals)
{
    if (std::isnan(value))
        throw Failure(kInvalidOperation);
    if (value == 0)
        return "0";
    if (decimals < 0)
        return {};
    const double scale = RPower(10.0, decimals);
    if (std::isinf(scale))
        throw Failure(kOverflow);
    const double product = scale * value;
    if (std::isinf(product) && !std::isinf(value))
        throw Failure(kOverflow);
    if (!(product >= -0x1p63 && product < 0x1p63))
        throw Failure(kInvalidOperation);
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

    const char separator = gNumberFormat.decimalSeparator;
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
    *out++ = gNumberFormat.decimalSeparator;
    std::memcpy(out, rounded.digit + 1, static_cast<size_t>(count - 1));
    out += count - 1;
    if (rounded.exponent != 0) {
        *out++ = 'E';
        *out++ = rounded.exponent < 0 ? '-' : '+';
        out = WriteExponentDigits(out, rounded.exponent);
    }
    return std::string(text, out);
}

double ParseNumber(std::string_view text)
{
    const NumberFormat format = gNumberFormat;
    const auto invalid
        = [text] { return Failure('"' + std::string(text) + "\" is an invalid float"); };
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

int32_t ParseInteger(std::string_view text)
{
    const std::optional<int32_t> value = text.size() > 255 ? std::nullopt : ReadInteger(text);
    if (!value)
        throw Failure('"' + std::string(text) + "\" is an invalid integer");
    return *value;
}

std::string IntegerText(int64_t value)
{
    char text[24];
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

} // namespace tavrano

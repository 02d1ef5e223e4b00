#include "numbertext.h"

#include "nearestdouble.h"
#include "powersoften.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <utility>

namespace tavrano {

namespace {

    NumberFormat gNumberFormat;

    const char* const kInvalidOperation = "Invalid floating point operation";
    const char* const kOverflow = "Floating point overflow";

    // The significant digits of a magnitude, most significant first, and the
    // decimal exponent of the first one.
    struct Digits {
        char digit[17];
        int exponent;
    };

    // Reads std::to_chars's scientific text with 16 decimals, d.dddddddddddddddde±xx,
    // into the digits.
    void ReadScientific(const char* text, const char* end, Digits& digits)
    {
        digits.digit[0] = text[0];
        std::memcpy(digits.digit + 1, text + 2, 16);
        int exponent = 0;
        for (const char* p = text + 20; p != end; ++p)
            exponent = exponent * 10 + (*p - '0');
        digits.exponent = text[19] == '-' ? -exponent : exponent;
    }

    // Rounds the digits to `count`, up when `roundUp`, down otherwise.
    void RoundDigits(Digits& digits, int count, bool roundUp)
    {
        if (!roundUp)
            return;
        int i = count - 1;
        while (i >= 0 && digits.digit[i] == '9')
            digits.digit[i--] = '0';
        if (i >= 0) {
            ++digits.digit[i];
        } else {
            digits.digit[0] = '1';
            ++digits.exponent;
        }
    }

    constexpr uint64_t kPowersOfTen[] = { 1, 10, 100, 1'000, 10'000, 100'000, 1'000'000, 10'000'000,
        100'000'000, 1'000'000'000, 10'000'000'000, 100'000'000'000, 1'000'000'000'000,
        10'000'000'000'000, 100'000'000'000'000, 1'000'000'000'000'000, 10'000'000'000'000'000,
        100'000'000'000'000'000 };

    using detail::u128;

    // mantissa × 2^binary × 10^p, split at the point into the whole part and
    // whether the rest rounds it up with halves to even. Exact for p from 0 to
    // 27; otherwise through the power of ten to 128 bits, and nothing when the
    // rest lies too near a half to tell.
    bool ScaleByPowerOfTen(uint64_t mantissa, int binary, int p, u128& whole, bool& roundUp)
    {
        u128 product;
        int shift;
        int error;
        if (p >= 0 && p <= detail::kMaxExactFive) {
            // mantissa × 5^p × 2^(binary + p).
            product = u128 { mantissa } * detail::kPowersOfFive.power[p];
            shift = binary + p;
            error = 0;
        } else {
            if (p < detail::kMinPowerOfTen || p > detail::kMaxPowerOfTen)
                return false;
            // The product lies in [product, product + 2) × 2^shift: the low 64
            // bits are dropped and the power is short by less than two units.
            const detail::PowerOfTen& power = detail::PowersOfTen()[p - detail::kMinPowerOfTen];
            const u128 high = u128 { mantissa } * static_cast<uint64_t>(power.mantissa >> 64);
            const u128 low = u128 { mantissa } * static_cast<uint64_t>(power.mantissa);
            product = high + (low >> 64);
            shift = binary + power.binary + 64;
            error = 4;
        }
        roundUp = false;
        if (shift >= 0) {
            whole = product << shift;
            return error == 0;
        }
        if (shift <= -128)
            return false;
        whole = product >> -shift;
        const u128 rest = product - (whole << -shift);
        const u128 half = u128 { 1 } << (-shift - 1);
        if (error != 0 && rest + error >= half && rest <= half + error)
            return false;
        roundUp = rest > half || (rest == half && (whole & 1) == 1);
        return true;
    }

    // The 17 significant digits of a normal magnitude as an integer, and the
    // decimal exponent of the first, from 128-bit integers; nothing for a
    // subnormal or the rare magnitude that they cannot decide.
    std::optional<std::pair<uint64_t, int>> SeventeenDigits(double magnitude)
    {
        const uint64_t bits = std::bit_cast<uint64_t>(magnitude);
        const int biased = static_cast<int>(bits >> 52);
        if (biased == 0 || biased == 2047)
            return std::nullopt;
        // magnitude = mantissa × 2^binary exactly.
        const uint64_t mantissa = (bits & ((uint64_t { 1 } << 52) - 1)) | uint64_t { 1 } << 52;
        const int binary = biased - 1075;
        // floor(log10(2) × (binary + 52)), or one less than the decimal exponent.
        int e = ((binary + 52) * 78913) >> 18;
        for (int attempt = 0; attempt < 2; ++attempt) {
            u128 whole;
            bool roundUp;
            if (!ScaleByPowerOfTen(mantissa, binary, 16 - e, whole, roundUp))
                return std::nullopt;
            if (whole < kPowersOfTen[16]) {
                --e;
                continue;
            }
            if (whole >= kPowersOfTen[17]) {
                ++e;
                continue;
            }
            uint64_t digits = static_cast<uint64_t>(whole) + roundUp;
            if (digits == kPowersOfTen[17]) {
                digits = kPowersOfTen[16];
                ++e;
            }
            return std::pair { digits, e };
        }
        return std::nullopt;
    }

    // The exact value rounded to 17 significant digits with halves to even,
    // then those 17 digits rounded to `count` (2 to 15) with halves away from
    // zero.
    Digits RoundedDigits(double magnitude, int count)
    {
        Digits result;
        if (const auto seventeen = SeventeenDigits(magnitude)) {
            const uint64_t unit = kPowersOfTen[17 - count];
            uint64_t rounded = (seventeen->first + unit / 2) / unit;
            result.exponent = seventeen->second;
            if (rounded == kPowersOfTen[count]) {
                rounded /= 10;
                ++result.exponent;
            }
            std::to_chars(result.digit, result.digit + count, rounded);
            return result;
        }
        // d.dddddddddddddddde±xx: the 17 digits rounded from the exact value.
        char text[32];
        const char* end
            = std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific, 16)
                  .ptr;
        ReadScientific(text, end, result);
        RoundDigits(result, count, result.digit[count] >= '5');
        return result;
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

    bool SameLetters(std::string_view text, std::string_view lowerWord)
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

    bool IsDigit(char c)
    {
        return c >= '0' && c <= '9';
    }

    // Eight ASCII digits in one little-endian word, first digit lowest.
    bool AreEightDigits(uint64_t chunk)
    {
        return ((chunk & 0xF0F0F0F0F0F0F0F0u)
                   | (((chunk + 0x0606060606060606u) & 0xF0F0F0F0F0F0F0F0u) >> 4))
            == 0x3333333333333333u;
    }

    uint64_t EightDigitsValue(uint64_t chunk)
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

    const char* SkipZeros(const char* p, const char* end)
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
    std::pair<uint64_t, int> RoundedTo19(const Significant& digits)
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
    std::optional<double> ReadReal(std::string_view text)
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
            magnitude = detail::NearestDouble(mantissa, exponent - fractionDigits,
                std::string_view(number, static_cast<size_t>(end - number)));
        } else {
            const auto [rounded, scale] = RoundedTo19(digits);
            const int power = exponent + scale - fractionDigits;
            char composed[48];
            char* out = std::to_chars(composed, composed + 24, rounded).ptr;
            *out++ = 'e';
            out = std::to_chars(out, composed + sizeof composed, power).ptr;
            magnitude = detail::NearestDouble(
                rounded, power, std::string_view(composed, static_cast<size_t>(out - composed)));
        }
        return negative ? -magnitude : magnitude;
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

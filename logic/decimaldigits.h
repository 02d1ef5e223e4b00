#pragma once

// The significant decimal digits of a double, as the number texts show them:
// the exact value rounded to 17 digits, then to fewer.

#include "powersoften.h"

#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <optional>
#include <utility>

namespace tavrano::detail {

// The significant digits of a magnitude, most significant first, and the
// decimal exponent of the first one.
struct Digits {
    char digit[17];
    int exponent;
};

// Reads std::to_chars's scientific text with 16 decimals, d.dddddddddddddddde±xx,
// into the digits.
inline void ReadScientific(const char* text, const char* end, Digits& digits)
{
    digits.digit[0] = text[0];
    std::memcpy(digits.digit + 1, text + 2, 16);
    int exponent = 0;
    for (const char* p = text + 20; p != end; ++p)
        exponent = exponent * 10 + (*p - '0');
    digits.exponent = text[19] == '-' ? -exponent : exponent;
}

// Rounds the digits to `count`, up when `roundUp`, down otherwise.
inline void RoundDigits(Digits& digits, int count, bool roundUp)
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

// mantissa × 2^binary × 10^p, split at the point into the whole part and
// whether the rest rounds it up with halves to even. Exact for p from 0 to
// 27; otherwise through the power of ten to 128 bits, and nothing when the
// rest lies too near a half to tell.
inline bool ScaleByPowerOfTen(uint64_t mantissa, int binary, int p, u128& whole, bool& roundUp)
{
    u128 product;
    int shift;
    int error;
    if (p >= 0 && p <= kMaxExactFive) {
        // mantissa × 5^p × 2^(binary + p).
        product = u128 { mantissa } * kPowersOfFive.power[p];
        shift = binary + p;
        error = 0;
    } else {
        if (p < kMinPowerOfTen || p > kMaxPowerOfTen)
            return false;
        // The product lies in [product, product + 2) × 2^shift: the low 64
        // bits are dropped and the power is short by less than two units.
        const PowerOfTen& power = PowersOfTen()[p - kMinPowerOfTen];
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
inline std::optional<std::pair<uint64_t, int>> SeventeenDigits(double magnitude)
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
inline Digits RoundedDigits(double magnitude, int count)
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
        = std::to_chars(text, text + sizeof text, magnitude, std::chars_format::scientific, 16).ptr;
    ReadScientific(text, end, result);
    RoundDigits(result, count, result.digit[count] >= '5');
    return result;
}

} // namespace tavrano::detail

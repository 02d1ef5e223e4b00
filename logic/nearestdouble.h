#pragma once

// The double nearest to a decimal mantissa times a power of ten, halves to
// even, for the parse of a real. Most answers take one of the two exact paths;
// others go through a power of ten to 128 bits, and the few that it cannot
// decide through the standard library.

#include "powersoften.h"

#include <bit>
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

namespace tavrano::detail {

constexpr double kExactPowersOfTen[] = { 1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10,
    1e11, 1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22 };

// 2^k for a k that keeps the result a normal double.
inline double PowerOfTwo(int k)
{
    return std::bit_cast<double>(static_cast<uint64_t>(1023 + k) << 52);
}

// mantissa × 10^exponent for |exponent| <= kMaxExactFive, from exact 128-bit
// integers and one correctly rounded conversion.
inline double NearestDoubleByIntegers(uint64_t mantissa, int exponent)
{
    if (exponent >= 0) {
        const u128 product = u128 { mantissa } * kPowersOfFive.power[exponent];
        return static_cast<double>(product) * PowerOfTwo(exponent);
    }
    // The quotient keeps at least 64 bits; a remainder becomes a sticky bit
    // below them, so the one rounding of the conversion is the correct one.
    const int k = -exponent;
    const int shift = std::countl_zero(mantissa);
    const uint64_t divisor = kPowersOfFive.power[k];
    const u128 numerator = u128 { mantissa << shift } << 64;
    const u128 quotient = numerator / divisor;
    const bool remainder = numerator - quotient * divisor != 0;
    const u128 withSticky = quotient << 1 | u128 { remainder };
    return static_cast<double>(withSticky) * PowerOfTwo(-65 - shift - k);
}

// mantissa × 10^exponent through the power of ten to 128 bits, for exponents
// within the table; nothing when the product lies too near a half between two
// doubles to tell, or the result is not a normal double.
inline std::optional<double> NearestDoubleByTable(uint64_t mantissa, int exponent)
{
    const PowerOfTen& power = PowersOfTen()[exponent - kMinPowerOfTen];
    const int shift = std::countl_zero(mantissa);
    const uint64_t normalised = mantissa << shift;
    const u128 high = u128 { normalised } * static_cast<uint64_t>(power.mantissa >> 64);
    const u128 low = u128 { normalised } * static_cast<uint64_t>(power.mantissa);
    // The value lies in [top, top + 3) × 2^(power.binary - shift + 64): the low
    // 64 bits are dropped and the power is short by less than two units.
    const u128 top = high + (low >> 64);
    const int dropped = (top >> 127) != 0 ? 75 : 74;
    uint64_t result = static_cast<uint64_t>(top >> dropped);
    const u128 rest = top & ((u128 { 1 } << dropped) - 1);
    const u128 half = u128 { 1 } << (dropped - 1);
    if (rest + 4 >= half && rest <= half + 4)
        return std::nullopt;
    int binary = power.binary - shift + 64 + dropped;
    if (rest > half && ++result == uint64_t { 1 } << 53) {
        result >>= 1;
        ++binary;
    }
    const int biased = binary + 52 + 1023;
    if (biased <= 0 || biased >= 2047)
        return std::nullopt;
    return std::bit_cast<double>(
        static_cast<uint64_t>(biased) << 52 | (result & ((uint64_t { 1 } << 52) - 1)));
}

// mantissa × 10^exponent with mantissa > 0. `text` is the same number in a form
// std::from_chars reads, used only for subnormals, overflows and values too
// near a half.
inline double NearestDouble(uint64_t mantissa, int exponent, std::string_view text)
{
    // Both factors exact, so the one rounding of the product or quotient is the
    // correct one.
    if (mantissa <= uint64_t { 1 } << 53 && exponent >= -22 && exponent <= 22) {
        const double m = static_cast<double>(mantissa);
        return exponent >= 0 ? m * kExactPowersOfTen[exponent] : m / kExactPowersOfTen[-exponent];
    }
    if (exponent >= -kMaxExactFive && exponent <= kMaxExactFive)
        return NearestDoubleByIntegers(mantissa, exponent);
    // Below 10^-331 or above 10^350 whatever the 19 digits are.
    if (exponent > kMaxPowerOfTen)
        return std::numeric_limits<double>::infinity();
    if (exponent < kMinPowerOfTen)
        return 0.0;
    if (const std::optional<double> value = NearestDoubleByTable(mantissa, exponent))
        return *value;
    double value = 0.0;
    // Out of range is reported, with the value untouched, only for results that
    // round to zero or beyond the largest double; subnormals come back.
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec
        == std::errc::result_out_of_range)
        value = exponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    return value;
}

} // namespace tavrano::detail

#pragma once

// Powers of ten far from 10^0 as 128-bit mantissas, for conversions between
// decimal and binary that stay in 128-bit integers.

#include <array>
#include <bit>
#include <cstdint>

namespace tavrano::detail {

__extension__ typedef unsigned __int128 u128;

// 5^0 to 5^27, the powers of five below 2^64.
constexpr int kMaxExactFive = 27;
constexpr auto kPowersOfFive = [] {
    struct {
        uint64_t power[kMaxExactFive + 1];
    } table {};
    table.power[0] = 1;
    for (int i = 1; i <= kMaxExactFive; ++i)
        table.power[i] = table.power[i - 1] * 5;
    return table;
}();

constexpr int kMinPowerOfTen = -350;
constexpr int kMaxPowerOfTen = 350;

// 10^q lies in [mantissa, mantissa + 2) × 2^binary, with the mantissa's top
// bit set.
struct PowerOfTen {
    u128 mantissa;
    int binary;
};

namespace powersoften {

    // A number of 64-bit limbs, the lowest first.
    constexpr int kLimbs = 18;
    using Big = std::array<uint64_t, kLimbs>;

    constexpr int BitLength(const Big& big)
    {
        for (int i = kLimbs - 1; i >= 0; --i)
            if (big[i] != 0)
                return 64 * i + 64 - std::countl_zero(big[i]);
        return 0;
    }

    // The 128 bits below bit `top` (exclusive), zeros below the number's end.
    constexpr u128 Top128(const Big& big, int top)
    {
        u128 result = 0;
        for (int bit = top - 1; bit >= top - 128; --bit) {
            const bool set = bit >= 0 && ((big[bit / 64] >> (bit % 64)) & 1) != 0;
            result = result << 1 | u128 { set };
        }
        return result;
    }

} // namespace powersoften

// 5^q exactly for q >= 0; floor(2^1088 / 5^n) for 10^-n, where flooring twice
// is flooring once, so each step divides the last by five.
inline const std::array<PowerOfTen, kMaxPowerOfTen - kMinPowerOfTen + 1>& PowersOfTen()
{
    using namespace powersoften;
    static const auto table = [] {
        std::array<PowerOfTen, kMaxPowerOfTen - kMinPowerOfTen + 1> result {};
        Big five {};
        five[0] = 1;
        for (int q = 0; q <= kMaxPowerOfTen; ++q) {
            const int length = BitLength(five);
            result[q - kMinPowerOfTen] = { Top128(five, length), q + length - 128 };
            uint64_t carry = 0;
            for (uint64_t& limb : five) {
                const u128 product = u128 { limb } * 5 + carry;
                limb = static_cast<uint64_t>(product);
                carry = static_cast<uint64_t>(product >> 64);
            }
        }
        constexpr int kScale = 1088;
        Big inverse {};
        inverse[kScale / 64] = uint64_t { 1 } << (kScale % 64);
        for (int n = 1; n <= -kMinPowerOfTen; ++n) {
            uint64_t rest = 0;
            for (int i = kLimbs - 1; i >= 0; --i) {
                const u128 dividend = u128 { rest } << 64 | inverse[i];
                inverse[i] = static_cast<uint64_t>(dividend / 5);
                rest = static_cast<uint64_t>(dividend % 5);
            }
            const int length = BitLength(inverse);
            result[-n - kMinPowerOfTen] = { Top128(inverse, length), -n - kScale + length - 128 };
        }
        return result;
    }();
    return table;
}

} // namespace tavrano::detail

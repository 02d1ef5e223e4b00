// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "numbertext.h"

#include "numbertesting.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace tavrano {
namespace {

    using namespace testing;

    constexpr double kInf = std::numeric_limits<double>::infinity();
    constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

    struct Shown {
        double value;
        const char* numberText;
        const char* twoDecimals;
    };

    // The worked values: the general text and the text rounded to two decimals.
    const Shown kWorked[] = {
        { 12, "12", "12" },
        { 75, "75", "75" },
        { 0.07, "0.07", "0.07" },
        { 0.41, "0.41", "0.41" },
        { 0.29, "0.29", "0.29" },
        { 10 * 3.141592653589793, "31.4159265358979", "31.42" },
        { 24 * 3.141592653589793, "75.398223686155", "75.4" },
        { 200.0 / 3, "66.6666666666667", "66.67" },
        { 1.0 / 3, "0.333333333333333", "0.33" },
        { 0.1 + 0.2, "0.3", "0.3" },
        { 100, "100", "100" },
        { 0.125, "0.125", "0.12" },
        { 0.785, "0.785", "0.78" },
        { 0.135, "0.135", "0.14" },
        { 0.015, "0.015", "0.02" },
        // The smallest value that keeps the plain form: it rounds to exactly one
        // hundredth, which is not below one hundredth.
        { 0.01, "0.01", "0.01" },
        { -0.01, "-0.01", "-0.01" },
        { 0.00995, "0.00995", "0.01" },
        { 2.675, "2.675", "2.68" },
        { 1.005, "1.005", "1" },
        { 0.004, "0.004", "4.0E-3" },
        { -0.003, "-0.003", "-3.0E-3" },
        { 0.005, "0.005", "5.0E-3" },
        { 0, "0", "0" },
        { 0.000001, "1E-6", "1.0E-6" },
        { 1.5e-7, "1.5E-7", "1.5E-7" },
        { 123456789012345, "123456789012345", "123456789012345" },
        { 1e15, "1E15", "1E15" },
        { 9e16, "9E16", "9E16" },
        // Products of the value and 100 that lie exactly on a half go to the even neighbour.
        { 75.405, "75.405", "75.4" },
        { -2.5 / 100, "-0.025", "-0.02" },
        // Scores: 4 of 6, 1 of 6, 7 of 10 and 1 of 8 right.
        { 400.0 / 6, "66.6666666666667", "66.67" },
        { 100.0 / 6, "16.6666666666667", "16.67" },
        { 70, "70", "70" },
        { 12.5, "12.5", "12.5" },
    };

    TEST(NumberText, WorkedValuesWithBothSeparators)
    {
        const ScopedNumberFormat separators;
        for (const Shown& c : kWorked) {
            SetNumberFormat(kDot);
            EXPECT_EQ(NumberText(c.value), c.numberText) << c.value;
            SetNumberFormat(kComma);
            EXPECT_EQ(NumberText(c.value), WithComma(c.numberText)) << c.value;
        }
    }

    TEST(RFormat, WorkedValuesWithBothSeparators)
    {
        const ScopedNumberFormat separators;
        for (const Shown& c : kWorked) {
            SetNumberFormat(kDot);
            EXPECT_EQ(RFormat(c.value, 2), c.twoDecimals) << c.value;
            SetNumberFormat(kComma);
            EXPECT_EQ(RFormat(c.value, 2), WithComma(c.twoDecimals)) << c.value;
        }
    }

    TEST(NumberText, Forms)
    {
        const ScopedNumberFormat separators;
        const struct {
            double value;
            const char* text;
        } cases[] = {
            { kNan, "Nan" },
            { kInf, "+Inf" },
            { -kInf, "-Inf" },
            { -0.0, "-0" },
            { -1234.5, "-1234.5" },
            // The plain form runs from 0.00001 to 15 digits before the separator.
            { 0.00001, "0.00001" },
            { 0.0000123, "0.0000123" },
            { 999999999999999, "999999999999999" },
            { 1e100, "1E100" },
            { 1.5e-300, "1.5E-300" },
            { 5e-324, "4.94065645841247E-324" },
            { 1.7976931348623157e308, "1.79769313486232E308" },
            // A carry over all fifteen digits raises the exponent, here into the plain form ...
            { 9.9999999999999999e-6, "0.00001" },
            // ... and here out of it.
            { 999999999999999.9, "1E15" },
            // The 17 digits end in 50, which goes away from zero although the exact value
            // lies below the half: rounding the exact value straight to 15 digits gives
            // 31.4609861406317 and 0.208843113272319.
            { 31.46098614063175, "31.4609861406318" },
            { 0.2088431132723195, "0.20884311327232" },
        };
        for (const auto& c : cases)
            EXPECT_EQ(NumberText(c.value), c.text) << c.value;
    }

    TEST(ExponentText, Forms)
    {
        const ScopedNumberFormat separators;
        const struct {
            double value;
            int digits;
            const char* text;
        } cases[] = {
            { 0.004, 2, "4.0E-3" },
            { -0.003, 2, "-3.0E-3" },
            { 0.0049, 2, "4.9E-3" },
            { 0.00499, 2, "5.0E-3" },
            { 0.005, 2, "5.0E-3" },
            { 0.00001, 2, "1.0E-5" },
            { 0.0996, 2, "1.0E-1" },
            { 1234.5, 3, "1.23E+3" },
            { 1.5, 2, "1.5" },
            // The count of digits is kept between 2 and 15.
            { 1234.5, 0, "1.2E+3" },
            { 1234.5, -7, "1.2E+3" },
            { 1234.5, 20, "1.23450000000000E+3" },
        };
        for (const auto& c : cases)
            EXPECT_EQ(ExponentText(c.value, c.digits), c.text) << c.value << " " << c.digits;
        SetNumberFormat(kComma);
        EXPECT_EQ(ExponentText(0.004, 2), "4,0E-3");
    }

    // ExponentText(value, n) by its definition: the exact value to 17 digits with
    // halves to even (std::to_chars gives exactly that), then to n digits with
    // halves away from zero.
    std::string ExponentTextByDefinition(double value, int n)
    {
        char text[40];
        char* end = std::to_chars(
            text, text + sizeof text, std::fabs(value), std::chars_format::scientific, 16)
                        .ptr;
        std::string digits(1, text[0]);
        digits.append(text + 2, 16);
        int exponent = std::stoi(std::string(text + 19, end));
        digits.resize(n + 1);
        if (digits[n] >= '5') {
            int i = n - 1;
            while (i >= 0 && digits[i] == '9')
                digits[i--] = '0';
            if (i < 0) {
                digits[0] = '1';
                ++exponent;
            } else {
                ++digits[i];
            }
        }
        std::string result = value < 0 ? "-" : "";
        result.append(digits, 0, 1).append(".").append(digits, 1, n - 1);
        if (exponent != 0)
            result += (exponent < 0 ? "E-" : "E+") + std::to_string(std::abs(exponent));
        return result;
    }

    TEST(ExponentText, DigitsOfAnyDouble)
    {
        const ScopedNumberFormat separators;
        std::mt19937_64 random(15);
        std::vector<double> values;
        for (int i = 0; i < 40000; ++i) {
            // Any bit pattern, and values over the range the exercise shows.
            double value = std::bit_cast<double>(random());
            if (std::isfinite(value))
                values.push_back(value);
            values.push_back(std::exp(std::uniform_real_distribution<double>(-30, 45)(random)));
            // Values next to a half of the 15th or of a shorter last digit.
            const std::string half = std::to_string(random() % 1'000'000'000'000'000u) + "5e"
                + std::to_string(static_cast<int>(random() % 40) - 30);
            std::from_chars(half.data(), half.data() + half.size(), value);
            values.push_back(value);
            values.push_back(std::nextafter(value, 0.0));
            values.push_back(std::nextafter(value, kInf));
        }
        for (const double power : { 1e-12, 1e-11, 1e-5, 1.0, 1e15, 1e16, 1e17, 1e18 }) {
            values.push_back(power);
            values.push_back(std::nextafter(power, 0.0));
            values.push_back(std::nextafter(power, kInf));
        }
        for (const double value : values)
            for (const int n : { 2, 3, 14, 15 })
                ASSERT_EQ(ExponentText(value, n), ExponentTextByDefinition(value, n))
                    << std::hexfloat << value << " " << n;
    }

    TEST(RFormat, OtherDecimalCounts)
    {
        const ScopedNumberFormat separators;
        EXPECT_EQ(RFormat(-0.0, 2), "0");
        EXPECT_EQ(RFormat(0.0, -1), "0");
        EXPECT_EQ(RFormat(123.456, -1), "");
        EXPECT_EQ(RFormat(2.5, 0), "2");
        EXPECT_EQ(RFormat(3.5, 0), "4");
        EXPECT_EQ(RFormat(0.4, 0), "4.0E-1");
        EXPECT_EQ(RFormat(0.12345, 3), "0.123");
        EXPECT_EQ(RFormat(0.0004, 3), "4.00E-4");
        // The exponent text is of the value itself, with the decimal count as its digits.
        EXPECT_EQ(RFormat(0.0000423456, 4), "4.235E-5");
    }

    TEST(RFormat, Failures)
    {
        const ScopedNumberFormat separators;
        const std::string invalid = "Invalid floating point operation";
        const std::string overflow = "Floating point overflow";
        const struct {
            double value;
            int decimals;
            const std::string& message;
        } cases[] = {
            { kNan, 2, invalid },
            { kNan, -1, invalid },
            { kInf, 2, invalid },
            { -kInf, 2, invalid },
            { 9.3e16, 2, invalid },
            { -9.3e16, 2, invalid },
            // 2^63 / 100: the product is 2^63 itself, one past the 64-bit range.
            { 92233720368547758.08, 2, invalid },
            { 1.79e306, 2, invalid },
            { 1.8e306, 2, overflow },
            { -1e308, 2, overflow },
            // The power of ten itself leaves the double range.
            { 1.0, 309, overflow },
        };
        for (const auto& c : cases)
            EXPECT_EQ(FailureOf([&] { RFormat(c.value, c.decimals); }), c.message)
                << c.value << " " << c.decimals;

        // The lowest of the 64-bit range is still in it.
        EXPECT_EQ(RFormat(-92233720368547758.08, 2), "-9.22337203685478E16");
        EXPECT_EQ(RFormat(92233720368547740.0, 2), "9.22337203685477E16");
    }

    TEST(RPower, MultipliesRepeatedly)
    {
        EXPECT_EQ(RPower(10, 2), 100.0);
        EXPECT_EQ(RPower(10, -2), 1.0 / 100);
        EXPECT_EQ(RPower(10, 0), 1.0);
        EXPECT_EQ(RPower(-2, 3), -8.0);
        // Repeated multiplication, not the correctly rounded power.
        EXPECT_EQ(RPower(10, 25), 9.9999999999999988e24);
        EXPECT_NE(RPower(10, 25), 1e25);
        EXPECT_EQ(RPower(10, 400), kInf);
    }

    TEST(IntegerText, DecimalDigitsAndSign)
    {
        EXPECT_EQ(IntegerText(0), "0");
        EXPECT_EQ(IntegerText(-5), "-5");
        EXPECT_EQ(IntegerText(1234567), "1234567");
        EXPECT_EQ(IntegerText(INT64_MIN), "-9223372036854775808");
        EXPECT_EQ(IntegerText(INT64_MAX), "9223372036854775807");
    }

} // namespace
} // namespace tavrano

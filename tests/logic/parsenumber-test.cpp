// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "parsenumber.h"

#include "doubleprecision.h"
#include "numbertesting.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

namespace tavrano {
namespace {

    using namespace std::string_literals;
    using namespace testing;

    constexpr double kInf = std::numeric_limits<double>::infinity();
    // Bytes above 127 are not blanks, even where char is signed.
    const char* const kNoBreakSpace12 = "\xA0"
                                        "12";

    std::string InvalidFloat(std::string_view text)
    {
        return Quoted(text, " is an invalid float");
    }

    struct Parsed {
        const char* text;
        double value;
    };

    // Texts that read the same with either separator setting, once "." is written as ",".
    const Parsed kParsed[] = {
        { "75.4", 75.4 },
        { "  75.4\t", 75.4 },
        { "+12", 12 },
        { "-0.5", -0.5 },
        { "1e3", 1000 },
        { "1E+3", 1000 },
        { "2.5e-2", 0.025 },
        { "1E+", 1 },
        { "1e-", 1 },
        { ".", 0 },
        { "E5", 0 },
        { "-.", -0.0 },
        { ".5", 0.5 },
        { "5.", 5 },
        { "000.000", 0 },
        { "0.0000000000000000000000000123", 1.23e-26 },
        { "INF", kInf },
        { "-inf", -kInf },
        { "+iNf", kInf },
        { "1e400", kInf },
        { "-1e400", -kInf },
        { "1e-400", 0 },
        { "-1e-400", -0.0 },
        { "1.7976931348623158e308", 1.7976931348623157e308 },
        { "1.7976931348623159e308", kInf },
        // Subnormals are kept, and only values below half the smallest one read as zero.
        { "4.9406564584124654e-324", 5e-324 },
        { "2.4703282292062328e-324", 5e-324 },
        { "2.4703282292062327e-324", 0 },
        { "1e-320", 1e-320 },
        { "2.2250738585072011e-308", 2.2250738585072011e-308 },
        // Only the first 19 significant digits count; the rest are first rounded into the
        // 19th. Here that makes an exact tie between two doubles, which goes to the even
        // one, 2^63, where the correctly rounded reading would be 2^63 + 2048.
        { "9223372036854776832.4", 9223372036854775808.0 },
        { "9223372036854776832.5", 9223372036854775808.0 },
        { "9223372036854776832.50001", 9223372036854777856.0 },
        { "922337203685477683.25e1", 9223372036854775808.0 },
        { "0.00009223372036854776832499e23", 9223372036854775808.0 },
        { "99999999999999999995", 1e20 },
    };

    TEST(ParseNumber, ReadsWithBothSeparators)
    {
        const ScopedNumberFormat separators;
        for (const Parsed& c : kParsed) {
            SetNumberFormat(kDot);
            const double dot = ParseNumber(c.text);
            SetNumberFormat(kComma);
            const double comma = ParseNumber(WithComma(c.text));
            for (const double value : { dot, comma }) {
                EXPECT_EQ(value, c.value) << c.text;
                EXPECT_EQ(std::signbit(value), std::signbit(c.value)) << c.text;
            }
        }
        SetNumberFormat(kDot);
        EXPECT_TRUE(std::isnan(ParseNumber("nan")));
        EXPECT_TRUE(std::isnan(ParseNumber("-NaN")));
    }

    TEST(ParseNumber, FailuresQuoteTheText)
    {
        const ScopedNumberFormat separators;
        const char* const texts[]
            = { "", "   ", "-", "+", "1E", "1e+3e", "1..2", "1.2.3", "Infinity", "in", "nan1",
                  "--1", "1-", "0x10", "1 2", "12,", kNoBreakSpace12, "1\xC3\xA9", "\xFF" };
        for (const char* text : texts)
            EXPECT_EQ(FailureOf([&] { ParseNumber(text); }), InvalidFloat(text));
    }

    TEST(ParseNumber, SeparatorsDecideWhatReads)
    {
        const ScopedNumberFormat separators;
        const struct {
            NumberFormat format;
            const char* text;
            bool parses;
        } cases[] = {
            { kDot, "75,4", false },
            { kComma, "75,4", true },
            { kComma, "75.4", false },
            { NumberFormat { ',', ' ' }, "75.4", false },
            { NumberFormat { ',', ' ' }, " 75,4", false },
            { NumberFormat { ',', ' ' }, "75,4", true },
            // A second decimal separator stays and is not a point.
            { kComma, "1,2,3", false },
            // With equal separators the text is not scanned for a thousands separator.
            { NumberFormat { ',', ',' }, "1,5", true },
        };
        for (const auto& c : cases) {
            SetNumberFormat(c.format);
            EXPECT_EQ(FailureOf([&] { ParseNumber(c.text); }).empty(), c.parses)
                << c.text << " with " << c.format.decimalSeparator;
        }
    }

    // Whatever a field holds, the parse ends soon with a value or a failure.
    TEST(ParseNumber, EndsOnAnyBytes)
    {
        const ScopedNumberFormat separators;
        const std::string megabyte(1 << 20, '7');
        EXPECT_EQ(FailureOf([&] { ParseNumber(megabyte); }), InvalidFloat(megabyte));
        const std::string longExponent = "1e" + std::string(1000, '9');
        EXPECT_EQ(FailureOf([&] { ParseNumber(longExponent); }), InvalidFloat(longExponent));
        // Blanks around a number do not count toward the length.
        const std::string blanks(1 << 20, ' ');
        EXPECT_EQ(ParseNumber(blanks + "12" + blanks), 12);
        EXPECT_EQ(ParseNumber(std::string(255, '1')), 1111111111111111111e236);
        EXPECT_FALSE(FailureOf([] { ParseNumber(std::string(256, '1')); }).empty());
        // An exponent as long as the length allows.
        EXPECT_EQ(ParseNumber("1e" + std::string(250, '9')), kInf);
        EXPECT_EQ(ParseNumber("1e-" + std::string(250, '9')), 0);
        EXPECT_EQ(ParseNumber("0e" + std::string(250, '9')), 0);
        EXPECT_EQ(ParseNumber("0." + std::string(240, '0') + "1e250"), 1e9);
        // A NUL byte is trimmed at the ends like a blank and is not a digit inside.
        EXPECT_EQ(ParseNumber("\0\0"
                              "12\0"s),
            12);
        const std::string withNul = "1\0"
                                    "2"s;
        EXPECT_EQ(FailureOf([&] { ParseNumber(withNul); }), InvalidFloat(withNul));
    }

    // For up to 19 significant digits the reading is the correctly rounded double,
    // across the whole range of exponents.
    TEST(ParseNumber, ShortTextsReadAsTheNearestDouble)
    {
        const ScopedNumberFormat separators;
        std::mt19937_64 random(20260101);
        uint64_t powerOfTen[20] = { 1 };
        for (int i = 1; i < 20; ++i)
            powerOfTen[i] = powerOfTen[i - 1] * 10;
        for (int i = 0; i < 400000; ++i) {
            // 1 to 19 digits; every other exponent near zero, where most answers lie.
            const uint64_t digits = random() % powerOfTen[1 + random() % 19];
            const int exponent = i % 2 == 0 ? static_cast<int>(random() % 700) - 350
                                            : static_cast<int>(random() % 81) - 40;
            const std::string text = std::to_string(digits) + "e" + std::to_string(exponent);
            double expected = 0;
            // The library's reading multiplies by a power of ten, which on
            // x87 arithmetic is rounded twice unless the precision is a
            // double's (doubleprecision-test shows that it is).
            const DoublePrecision precision;
            if (std::from_chars(text.data(), text.data() + text.size(), expected).ec
                != std::errc {})
                expected = exponent > 0 ? kInf : 0.0;
            ASSERT_EQ(ParseNumber(text), expected) << text;
        }
    }

} // namespace
} // namespace tavrano

// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "parseinteger.h"

#include "numbertesting.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace tavrano {
namespace {

    using namespace std::string_literals;
    using namespace testing;

    // Checks which texts read as a 32-bit integer and what message the others raise. One table
    // pairs accepted texts with their values, covering signs, leading blanks and the base
    // prefixes. The other lists rejected texts, and each must fail with a message that quotes it
    // unchanged, which this helper builds. Both tables sit close to the limits of the range, so a
    // change to the overflow checks shows up here.
    std::string InvalidInteger(std::string_view text)
    {
        return Quoted(text, " is an invalid integer");
    }

    TEST(ParseInteger, ReadsEveryBase)
    {
        // The prefix sets the base, after any sign: $1F is 1 * 16 + 15 = 31, &17 is 8 + 7 = 15 and
        // -$10 is -16.
        const struct {
            const char* text;
            int32_t value;
        } cases[] = {
            { "12", 12 },
            { "+12", 12 },
            { " 12", 12 },
            { "\t 12", 12 },
            { "0012", 12 },
            { "-12", -12 },
            { "$1F", 31 },
            { "0x1F", 31 },
            { "0X1f", 31 },
            { "x1F", 31 },
            { "X1f", 31 },
            { "%101", 5 },
            { "&17", 15 },
            { "-$10", -16 },
            // The skipped leading zeros count as the digit.
            { "0", 0 },
            { "-0", 0 },
            { "000", 0 },
            { "$0", 0 },
            { "0x00", 0 },
            // The signed 32-bit range in base 10 ...
            { "2147483647", 2147483647 },
            { "-2147483648", INT32_MIN },
            { "000002147483647", 2147483647 },
            // ... and 32-bit patterns in the other bases, or their negation up to 2^31.
            { "$FFFFFFFF", -1 },
            { "$80000000", INT32_MIN },
            { "$7FFFFFFF", INT32_MAX },
            { "-$80000000", INT32_MIN },
            { "-$7FFFFFFF", -INT32_MAX },
            { "%11111111111111111111111111111111", -1 },
            { "&37777777777", -1 },
        };
        for (const auto& c : cases)
            EXPECT_EQ(ParseInteger(c.text), c.value) << c.text;
    }

    TEST(ParseInteger, FailuresQuoteTheText)
    {
        // Strings rather than char pointers, so that the text with a NUL keeps its third
        // character. Several rows are just past 32 bits: %1 with 32 zeros and &40000000000 are
        // both 2^32, and 4294967306 is 2^32 + 10, which would read as 10 if it wrapped.
        const std::string texts[] = {
            "",
            " ",
            "-",
            "+",
            "$",
            "0x",
            "-0x",
            "%",
            "12 ",
            " 12 ",
            "1e3",
            "12.0",
            "1,000",
            "--1",
            "+-1",
            "$-1",
            "1F",
            "%102",
            "&18",
            "\n12",
            "\xFF",
            "12\0"s,
            // Outside 32 bits, however many leading zeros.
            "2147483648",
            "-2147483649",
            "3000000000",
            "4294967306",
            "$100000000",
            "-$80000001",
            std::string("%1").append(32, '0'),
            "&40000000000",
            "99999999999999999999999999",
            std::string("$").append(300, '0').append("1"),
            std::string(256, '0'),
            std::string(1 << 20, '1'),
        };
        // FailureOf returns "" when nothing is thrown, which never equals the expected message, so
        // a text that parses fails the test.
        for (const std::string& text : texts)
            EXPECT_EQ(FailureOf([&] { ParseInteger(text); }), InvalidInteger(text)) << text;
        // With the row of 256 zeros above, this fixes the length limit: 255 characters still read,
        // one more does not, although the value is 0 either way.
        EXPECT_EQ(ParseInteger(std::string(255, '0')), 0);
    }

} // namespace
} // namespace tavrano

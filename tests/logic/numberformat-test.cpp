// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "numberformat.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

namespace tavrano {
namespace {

    // Checks the separators in force at the start and how a locale's separator text is reduced to
    // one character. The first test reads the shared setting without setting it, so it holds only
    // while tests run earlier in the same process put back what they changed. The second runs a
    // table of texts, with '#' as the fallback.
    TEST(NumberFormat, StartsWithPointAndComma)
    {
        EXPECT_EQ(CurrentNumberFormat().decimalSeparator, '.');
        EXPECT_EQ(CurrentNumberFormat().thousandsSeparator, ',');
    }

    TEST(ReduceSeparator, ToOneCharacter)
    {
        // A row expecting '#' has no usable character: two spaces and U+20AC select the euro sign,
        // which has no mapping.
        const struct {
            std::u32string_view locale;
            char separator;
        } cases[] = {
            { U"", '#' },
            { U",", ',' },
            { U"'", '\'' },
            { U"\u00A0", ' ' },
            { U"\u2002", ' ' },
            { U"\u2003", ' ' },
            { U"\u2009", ' ' },
            { U"\u202F", ' ' },
            { U"\u00B7", '.' },
            { U"\u02D9", '\'' },
            { U"\u066C", '\'' },
            { U"\u2396", '\'' },
            { U"\u066B", ',' },
            { U"\u2014", '-' },
            { U"\u20AC", '#' },
            { U"\u2013", '#' },
            // Of several, the first that is not space-like, else the last.
            { U" ,", ',' },
            { U"\u00A0\u066B", ',' },
            { U".\u00A0", '.' },
            { U"\u00A0\u2009 ", ' ' },
            { U"  \u20AC", '#' },
            { U"ab", 'a' },
            // Longer than three cannot be read.
            { U"abcd", '#' },
        };
        // The first code point identifies a failing row; an empty view has no element 0 to read.
        for (const auto& c : cases)
            EXPECT_EQ(ReduceSeparator(c.locale, '#'), c.separator)
                << static_cast<uint32_t>(c.locale.empty() ? 0 : c.locale[0]);
    }

} // namespace
} // namespace tavrano

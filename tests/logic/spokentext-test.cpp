// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "spokentext.h"

#include "numbertesting.h"
#include "numbertext.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace tavrano {
namespace {

    using testing::kComma;
    using testing::kDot;
    using testing::ScopedNumberFormat;
    using testing::WithComma;

    // Texts as the window shows them under the point, and under a comma
    // locale with "," in place of ".". An English voice reads the point and
    // each digit after it; the comma it would pass over in silence ("0,05"
    // is "zero zero five"), so it is said as a word, and the digits after it
    // one by one, so that no zero is lost: the pupil hears what to type.
    TEST(SpokenNumber, HearsTheDecimalSeparatorThatIsTyped)
    {
        const struct {
            const char* shown;
            const char* underPoint;
            const char* underComma;
        } cases[] = {
            { "12", "12", "12" },
            { "0.5", "0.5", "0 comma 5" },
            { "0.05", "0.05", "0 comma 0 5" },
            { "50.27", "50.27", "50 comma 2 7" },
            { "106.81", "106.81", "106 comma 8 1" },
            { "75.398223686155", "75.398223686155", "75 comma 3 9 8 2 2 3 6 8 6 1 5 5" },
            { "-0.003", "minus 0.003", "minus 0 comma 0 0 3" },
            { "-0", "minus 0", "minus 0" },
            { "4.0E-3", "4.0 times 10 to the power of minus 3",
                "4 comma 0 times 10 to the power of minus 3" },
            { "-3.0E-3", "minus 3.0 times 10 to the power of minus 3",
                "minus 3 comma 0 times 10 to the power of minus 3" },
            { "1E15", "1 times 10 to the power of 15", "1 times 10 to the power of 15" },
            { "1.23E+3", "1.23 times 10 to the power of 3",
                "1 comma 2 3 times 10 to the power of 3" },
            { "1e3", "1 times 10 to the power of 3", "1 times 10 to the power of 3" },
            { "+Inf", "plus infinity", "plus infinity" },
            { "-Inf", "minus infinity", "minus infinity" },
            { "Nan", "not a number", "not a number" },
        };
        const ScopedNumberFormat separators;
        for (const auto& c : cases) {
            SetNumberFormat(kDot);
            EXPECT_EQ(SpokenNumber(c.shown), c.underPoint) << c.shown;
            SetNumberFormat(kComma);
            EXPECT_EQ(SpokenNumber(WithComma(c.shown)), c.underComma) << WithComma(c.shown);
        }
    }

    // The texts the window shows do speak as the table says.
    TEST(SpokenNumber, SpeaksTheNumberTexts)
    {
        const ScopedNumberFormat separators(kComma);
        EXPECT_EQ(SpokenNumber(NumberText(0.16)), "0 comma 1 6");
        EXPECT_EQ(
            SpokenNumber(RFormat(-0.004, 2)), "minus 4 comma 0 times 10 to the power of minus 3");
        EXPECT_EQ(SpokenNumber(NumberText(1e-6)), "1 times 10 to the power of minus 6");
    }

    // What is no number text under the separator in use is heard as it stands.
    TEST(SpokenNumber, SpeaksAnyOtherTextCharacterByCharacter)
    {
        const struct {
            NumberFormat format;
            const char* text;
            const char* spoken;
        } cases[] = {
            { kDot, "50,27", "5, 0, comma, 2, 7" },
            { kComma, "0.5", "0, point, 5" },
            { kComma, "12,,3", "1, 2, comma, comma, 3" },
            { kDot, "1.", "1, point" },
            { kDot, ".5", "point, 5" },
            { kDot, "1E", "1, capital e" },
            { kDot, "--1", "minus, minus, 1" },
            { kDot, " 12", "space, 1, 2" },
            { kDot, "-Nan", "minus, capital n, a, n" },
            { kDot, "", "empty" },
        };
        for (const auto& c : cases) {
            const ScopedNumberFormat separators(c.format);
            EXPECT_EQ(SpokenNumber(c.text), c.spoken) << '"' << c.text << '"';
        }
    }

    TEST(SpokenCharacters, NamesEveryCharacter)
    {
        const struct {
            const char* text;
            const char* spoken;
        } cases[] = {
            { "12,,3", "1, 2, comma, comma, 3" },
            { "\"Inf\"", "quote, capital i, n, f, quote" },
            { " -1.5\t", "space, minus, 1, point, 5, tab" },
            { "1e3'", "1, e, 3, apostrophe" },
            { "a+b", "a, plus, b" },
            // Pasted from elsewhere: spaces and signs a voice would pass over or misread.
            { "3\u00A0000", "3, no break space, 0, 0, 0" },
            { "\u22125\u00B7", "minus sign, 5, middle dot" },
            { "\u200B7", "zero width space, 7" },
            { "\uFF17\u0667", "fullwidth digit 7, Arabic Indic digit 7" },
            // A character the program has no name for is still said to be there.
            { "caf\u00E9", "c, a, f, character \u00E9" },
            { "\x1B", "control character 27" },
            // Bytes that are no UTF-8 character, and a sequence cut short.
            { "\xFF"
              "1",
                "invalid byte, 1" },
            { "\xE2\x88", "invalid byte, invalid byte" },
            { "\xC0\xAF", "invalid byte, invalid byte" },
            { "", "empty" },
        };
        for (const auto& c : cases)
            EXPECT_EQ(SpokenCharacters(c.text), c.spoken) << '"' << c.text << '"';
        EXPECT_EQ(SpokenCharacters(std::string_view("1\0002", 3)), "1, null character, 2");
    }

    // A name is said as it stands: a sign in it would be named again by the
    // speech server ("less dash than sign").
    TEST(SpokenCharacters, NamesAreWords)
    {
        std::string every;
        for (int c = 0; c < 0x80; ++c)
            every += static_cast<char>(c);
        for (const char* other :
            { "\u00A0", "\u00AD", "\u00B2", "\u00BD", "\u00D7", "\u03C0", "\u066B", "\u200B",
                "\u200E", "\u2011", "\u2013", "\u2019", "\u2212", "\u202F", "\uFEFF", "\uFF0C" })
            every += other;
        for (char c : SpokenCharacters(every)) {
            const bool word = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')
                || (c >= '0' && c <= '9') || c == ' ' || c == ',';
            EXPECT_TRUE(word) << "'" << c << "' in " << SpokenCharacters(every);
        }
    }

    TEST(SpokenCharacters, CountsWhatItDoesNotSay)
    {
        const std::string limit(kSpokenCharactersLimit, '7');
        std::string said;
        for (size_t i = 0; i < kSpokenCharactersLimit; ++i)
            said += i ? ", 7" : "7";
        EXPECT_EQ(SpokenCharacters(limit), said);
        EXPECT_EQ(SpokenCharacters(limit + "7"), said + ", and 1 more character");
        // Characters are counted, not bytes: each of these takes two.
        std::string pasted;
        for (int i = 0; i < 1000; ++i)
            pasted += "\u00B7";
        const std::string spoken = SpokenCharacters(pasted);
        EXPECT_TRUE(spoken.ends_with("middle dot, and 960 more characters")) << spoken;
    }

} // namespace
} // namespace tavrano

#include "failure.h"
#include "numberformat.h"
#include "numbertext.h"
#include "parseinteger.h"
#include "parsenumber.h"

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

    using namespace std::string_literals;

    constexpr double kInf = std::numeric_limits<double>::infinity();
    constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
    const NumberFormat kDot { '.', ',' };
    const NumberFormat kComma { ',', '.' };
    // Bytes above 127 are not blanks, even where char is signed.
    const char* const kNoBreakSpace12 = "\xA0"
                                        "12";

    // Every test starts from the default separators and leaves them as it found them.
    class NumberTextTest : public ::testing::Test {
    protected:
        void SetUp() override { SetNumberFormat(kDot); }
        void TearDown() override { SetNumberFormat(saved); }

    private:
        NumberFormat saved = CurrentNumberFormat();
    };

    // The whole message a failure carries, NUL characters included, or "" when there is none.
    template <typename F> std::string FailureOf(F&& call)
    {
        try {
            call();
        } catch (const Failure& failure) {
            return failure.Message();
        }
        return "";
    }

    // The messages that quote a text which is not a number.
    std::string Quoted(std::string_view text, std::string_view rest)
    {
        std::string message = "\"";
        message.append(text).append("\"").append(rest);
        return message;
    }
    std::string InvalidFloat(std::string_view text)
    {
        return Quoted(text, " is an invalid float");
    }
    std::string InvalidInteger(std::string_view text)
    {
        return Quoted(text, " is an invalid integer");
    }

    // The text with every "." turned into ",", as the same value reads with "," as separator.
    std::string WithComma(std::string text)
    {
        for (char& c : text)
            if (c == '.')
                c = ',';
        return text;
    }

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

    TEST_F(NumberTextTest, WorkedValuesWithBothSeparators)
    {
        for (const Shown& c : kWorked) {
            SetNumberFormat(kDot);
            EXPECT_EQ(NumberText(c.value), c.numberText) << c.value;
            EXPECT_EQ(RFormat(c.value, 2), c.twoDecimals) << c.value;
            SetNumberFormat(kComma);
            EXPECT_EQ(NumberText(c.value), WithComma(c.numberText)) << c.value;
            EXPECT_EQ(RFormat(c.value, 2), WithComma(c.twoDecimals)) << c.value;
        }
    }

    TEST_F(NumberTextTest, NumberTextForms)
    {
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

    TEST_F(NumberTextTest, ExponentText)
    {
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

    TEST_F(NumberTextTest, DigitsOfAnyDouble)
    {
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

    TEST_F(NumberTextTest, RFormatWithOtherDecimalCounts)
    {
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

    TEST_F(NumberTextTest, RFormatFailures)
    {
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

    TEST_F(NumberTextTest, RPower)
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

    TEST_F(NumberTextTest, ParsesWithBothSeparators)
    {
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

    TEST_F(NumberTextTest, ParseFailuresQuoteTheText)
    {
        const char* const texts[]
            = { "", "   ", "-", "+", "1E", "1e+3e", "1..2", "1.2.3", "Infinity", "in", "nan1",
                  "--1", "1-", "0x10", "1 2", "12,", kNoBreakSpace12, "1\xC3\xA9", "\xFF" };
        for (const char* text : texts)
            EXPECT_EQ(FailureOf([&] { ParseNumber(text); }), InvalidFloat(text));
    }

    TEST_F(NumberTextTest, SeparatorsDecideWhatParses)
    {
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
    TEST_F(NumberTextTest, ParsesAnyBytes)
    {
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
    TEST_F(NumberTextTest, ShortTextsReadAsTheNearestDouble)
    {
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
            if (std::from_chars(text.data(), text.data() + text.size(), expected).ec
                != std::errc {})
                expected = exponent > 0 ? kInf : 0.0;
            ASSERT_EQ(ParseNumber(text), expected) << text;
        }
    }

    TEST_F(NumberTextTest, ParsesIntegers)
    {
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

    TEST_F(NumberTextTest, IntegerFailuresQuoteTheText)
    {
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
        for (const std::string& text : texts)
            EXPECT_EQ(FailureOf([&] { ParseInteger(text); }), InvalidInteger(text)) << text;
        EXPECT_EQ(ParseInteger(std::string(255, '0')), 0);
    }

    TEST_F(NumberTextTest, IntegerText)
    {
        EXPECT_EQ(IntegerText(0), "0");
        EXPECT_EQ(IntegerText(-5), "-5");
        EXPECT_EQ(IntegerText(1234567), "1234567");
        EXPECT_EQ(IntegerText(INT64_MIN), "-9223372036854775808");
        EXPECT_EQ(IntegerText(INT64_MAX), "9223372036854775807");
    }

    TEST(ReduceSeparator, ToOneCharacter)
    {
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
        for (const auto& c : cases)
            EXPECT_EQ(ReduceSeparator(c.locale, '#'), c.separator)
                << static_cast<uint32_t>(c.locale.empty() ? 0 : c.locale[0]);
    }

} // namespace
} // namespace tavrano

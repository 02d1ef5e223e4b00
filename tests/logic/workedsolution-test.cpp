// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "workedsolution.h"

#include "numberformat.h"
#include "numbertesting.h"
#include "numbertext.h"
#include "questiondraws.h"
#include "questiontesting.h"
#include "recordingview.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavrano {
namespace {

    using testing::Draws;
    using testing::Generate;
    using testing::kComma;
    using testing::kDot;
    using testing::ScopedNumberFormat;

    // Ties an answerable field to the member of TQuestion that holds its value and to the texts a
    // line must carry for it. Both checks read the value as q.*answerable.correct, so one table
    // serves all fields.
    struct Answerable {
        Field field;
        double TQuestion::*correct;
        const char* symbol;
        // As written after the value; the last step must equal the value's text, a blank and this
        // unit, as in "7.4 m/s²".
        const char* unit;
        // In words, and in words after the number 1.
        const char* spokenUnit;
        // Expected in speech when the value's text is exactly "1". Hertz has the same word in both
        // forms.
        const char* spokenUnitOfOne;
    };

    // The mass is left out on purpose: it is given in every question and has no worked line.
    constexpr std::array<Answerable, 9> kAnswerable { {
        { Field::edRadius, &TQuestion::rRadius, "r", "m", "metres", "metre" },
        { Field::edCircumference, &TQuestion::rCircumference, "C", "m", "metres", "metre" },
        { Field::edPeriod, &TQuestion::rPeriod, "T", "s", "seconds", "second" },
        { Field::edFrequency, &TQuestion::rFrequency, "f", "Hz", "hertz", "hertz" },
        { Field::edVelocityA, &TQuestion::rVelocityA, "ω", "rad/s", "radians per second",
            "radian per second" },
        { Field::edVelocityT, &TQuestion::rVelocityT, "v", "m/s", "metres per second",
            "metre per second" },
        { Field::edForceC, &TQuestion::rForceC, "F", "N", "newtons", "newton" },
        { Field::edAcceleration, &TQuestion::rAcceleration, "a", "m/s²",
            "metres per second squared", "metre per second squared" },
        { Field::edEnergy, &TQuestion::rEnergy, "E", "J", "joules", "joule" },
    } };

    // The units as the window writes them, which speech must not be left with;
    // "m" is not among them, being also the mass's symbol.
    constexpr std::string_view kUnitSymbols[]
        = { "s", "Hz", "rad/s", "m/s", "N", "m/s²", "J", "kg" };

    // True for the two of the nine answerable fields that the question gives: one of radius and
    // circumference, and one of the four rotation values. The other seven are answered.
    bool IsGiven(const TQuestion& question, Field field)
    {
        // Indexed by iRotationGiven: 0 is the period, 1 the frequency, 2 the angular and 3 the
        // tangential velocity. GivenTexts and PinnedName list them in the same order, so a change
        // to one must be made in all three.
        constexpr std::array kRotation { Field::edPeriod, Field::edFrequency, Field::edVelocityA,
            Field::edVelocityT };
        Field circle = question.iCircleGiven > 0 ? Field::edRadius : Field::edCircumference;
        // at() throws for an index beyond the four, and a negative one becomes huge in size_t and
        // throws as well.
        return field == circle || field == kRotation.at(size_t(question.iRotationGiven));
    }

    // The texts of the three given fields, as the window shows them.
    std::vector<std::string> GivenTexts(const TQuestion& q)
    {
        const std::array<double, 4> rotation { q.rPeriod, q.rFrequency, q.rVelocityA,
            q.rVelocityT };
        // These are texts, not values, because Fault compares them with the numbers exactly as the
        // line writes them, separator included.
        return { NumberText(q.iCircleGiven > 0 ? q.rRadius : q.rCircumference),
            NumberText(rotation.at(size_t(q.iRotationGiven))), NumberText(q.rMass) };
    }

    // Returns one part more than there are separators, so a line without any comes back whole and
    // two separators in a row leave an empty part between them. The separator must not be empty,
    // or the search would never move on.
    std::vector<std::string> Split(const std::string& line, std::string_view separator)
    {
        std::vector<std::string> parts;
        size_t from = 0;
        for (size_t at; (at = line.find(separator, from)) != std::string::npos;
             from = at + separator.size())
            parts.push_back(line.substr(from, at - from));
        parts.push_back(line.substr(from));
        return parts;
    }

    // Reads arithmetic written with numbers, π, ½, · or nothing for
    // multiplication, /, +, -, ², √(...) and parentheses; it keeps the
    // numbers it met.
    class Evaluator {
    public:
        // Keeps a view, not a copy: the text must outlive the evaluator. In Fault it lives in the
        // vector of parts.
        Evaluator(std::string_view text, char decimalSeparator)
            : text_(text)
            , separator_(decimalSeparator)
        {
        }

        // Good for one call, since the position is not set back. The grammar is a descent from Sum
        // through Product and Power to Primary, each level binding tighter than the one before.
        std::optional<double> Value()
        {
            double value = Sum();
            // Text left over is an error too: "2)" reads as 2 but stops before the parenthesis,
            // and under a comma "0.14" stops before the point.
            if (failed_ || at_ != text_.size())
                return std::nullopt;
            return value;
        }

        // Filled in reading order with the texts as they stand, so "0,14" keeps its comma and can
        // be found among the given texts.
        std::vector<std::string> numbers;

    private:
        // Moves on only when the token is next. The comparison and the step are in bytes, so signs
        // of several bytes such as "π" and "√" work like "+".
        bool Take(std::string_view token)
        {
            if (text_.substr(at_, token.size()) != token)
                return false;
            at_ += token.size();
            return true;
        }

        // Looks ahead without consuming, so that Product can see a multiplication written with no
        // sign, as between 4 and π. A minus is not counted, or "2-1" would become a product
        // instead of a difference.
        bool StartsFactor() const
        {
            if (at_ >= text_.size())
                return false;
            char c = text_[at_];
            std::string_view rest = text_.substr(at_);
            return (c >= '0' && c <= '9') || c == '(' || rest.starts_with("π")
                || rest.starts_with("½") || rest.starts_with("√");
        }

        // Works from left to right, so "5-2-1" is 2.
        double Sum()
        {
            double value = Product();
            for (;;) {
                if (Take("+"))
                    value += Product();
                else if (Take("-"))
                    value -= Product();
                else
                    return value;
            }
        }

        // A factor with no sign before it ranks like "·" and "/", from left to right: "2π·151/5²"
        // is 2π·151 divided by 25, or 37.95. A denominator of several factors therefore needs
        // parentheses: "½·2·0.44²·63²/(4π²)" gives 19.46, but without them the π² would multiply.
        double Product()
        {
            double value = Power();
            for (;;) {
                if (Take("·"))
                    value *= Power();
                else if (Take("/"))
                    value /= Power();
                else if (StartsFactor())
                    value *= Power();
                else
                    return value;
            }
        }

        // The square applies to the one factor before it, so "4π²" is 4·π² and not (4π)².
        double Power()
        {
            double value = Primary();
            while (Take("²"))
                value *= value;
            return value;
        }

        double Primary()
        {
            // The minus takes the whole power after it: "-2²" is -4.
            if (Take("-"))
                return -Power();
            if (Take("π"))
                return std::numbers::pi;
            if (Take("½"))
                return 0.5;
            if (Take("√")) {
                // A missing parenthesis marks the failure and reading goes on; Value then drops
                // whatever number comes out. This cannot loop forever, as Sum and Product go round
                // again only after a sign or before a factor that will be consumed.
                if (!Take("("))
                    failed_ = true;
                // The root of a negative sum is NaN, which the comparison in Fault turns into a
                // fault.
                double value = std::sqrt(Sum());
                if (!Take(")"))
                    failed_ = true;
                return value;
            }
            if (Take("(")) {
                double value = Sum();
                if (!Take(")"))
                    failed_ = true;
                return value;
            }
            return Number();
        }

        double Number()
        {
            size_t start = at_;
            // Takes separators greedily, so "1.2.3" is one number here and fails below, where the
            // conversion stops at the second point.
            while (at_ < text_.size()
                && ((text_[at_] >= '0' && text_[at_] <= '9') || text_[at_] == separator_))
                ++at_;
            std::string number(text_.substr(start, at_ - start));
            // Reached when an operand is missing, as after the "·" in "2·".
            if (number.empty()) {
                failed_ = true;
                return 0;
            }
            numbers.push_back(number);
            // std::from_chars knows only the point, whatever the locale, so a copy is converted
            // and the text in numbers stays as written.
            std::string plain = number;
            for (char& c : plain)
                if (c == separator_)
                    c = '.';
            double value = 0;
            auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), value);
            if (error != std::errc() || end != plain.data() + plain.size())
                failed_ = true;
            return value;
        }

        std::string_view text_;
        size_t at_ = 0;
        char separator_;
        // Once set it stays set, so an error deep inside parentheses still reaches Value.
        bool failed_ = false;
    };

    // What is wrong with the line of an answered field, or nothing.
    std::optional<std::string> Fault(const TQuestion& q, const Answerable& answerable)
    {
        std::string line = WorkedSolution(q, answerable.field);
        std::vector<std::string> parts = Split(line, " = ");
        // At least the symbol, a formula, the formula with numbers, and the result. The check must
        // come first: the steps below index from the end of the parts.
        if (parts.size() < 4)
            return "too few steps: " + line;
        if (parts.front() != answerable.symbol)
            return "does not begin with its symbol: " + line;
        double correct = q.*answerable.correct;
        if (parts.back() != RFormat(correct, 2) + " " + answerable.unit)
            return "does not end with the field's text and unit: " + line;

        // The last step but one holds the numbers put in, as "4π²·12/8²" before "7.4 m/s²". The
        // evaluator must read the separator the line was written with.
        Evaluator evaluator(parts[parts.size() - 2], CurrentNumberFormat().decimalSeparator);
        std::optional<double> value = evaluator.Value();
        if (!value)
            return "the numbers do not read: " + line;
        // Written as a negated "less than" so that NaN counts as a fault; "greater or equal" would
        // let it through.
        if (!(std::abs(*value - correct) < 0.005))
            return "the numbers give " + std::to_string(*value) + ": " + line;
        std::vector<std::string> given = GivenTexts(q);
        bool usesGiven = false;
        for (const std::string& number : evaluator.numbers) {
            bool isGiven = std::find(given.begin(), given.end(), number) != given.end();
            usesGiven = usesGiven || isGiven;
            // 1, 2 and 4 belong to the formulas, as in 1/f, 2π and 4π². Any other number must be a
            // given text, so a line that slips in a rounded intermediate result is caught.
            if (!isGiven && number != "1" && number != "2" && number != "4")
                return "uses the number " + number + ": " + line;
        }
        // A given that happens to be 1, 2 or 4 counts as used, because the givens are looked up
        // first.
        if (!usesGiven)
            return "uses no given value: " + line;
        return std::nullopt;
    }

    // Plain ASCII digits, independent of the locale: the bytes of "²" or "½" do not count, so
    // exponents and halves never enter the lists of numbers.
    bool IsDigit(char c)
    {
        return c >= '0' && c <= '9';
    }

    // The numbers of a line in their order, each with a point as its separator.
    std::vector<std::string> NumbersIn(std::string_view line, char separator)
    {
        // "2π·6·0,14 = 5,28 m/s" with a comma gives 2, 6, 0.14 and 5.28. A separator belongs to a
        // number only with a digit on both sides.
        std::vector<std::string> numbers;
        for (size_t i = 0; i < line.size(); ++i) {
            if (!IsDigit(line[i]))
                continue;
            std::string number;
            for (; i < line.size(); ++i) {
                if (IsDigit(line[i]))
                    number += line[i];
                else if (line[i] == separator && i + 1 < line.size() && IsDigit(line[i + 1]))
                    number += '.';
                else
                    break;
            }
            numbers.push_back(number);
        }
        return numbers;
    }

    // A spoken line with its numbers as written with a point: "0 comma 1 4"
    // is heard as 0.14, the digits after the comma one by one.
    std::string WithPoints(std::string_view spoken)
    {
        // The word with its blanks; inside this function the name hides the number format kComma.
        constexpr std::string_view kComma = " comma ";
        std::string line;
        while (!spoken.empty()) {
            const size_t comma = spoken.find(kComma);
            // A "comma" with no digit before it is no decimal comma. It is copied up to and
            // including its first blank, so that the next search cannot find the same one again.
            if (comma == std::string_view::npos || comma == 0 || !IsDigit(spoken[comma - 1])) {
                line += spoken.substr(
                    0, comma == std::string_view::npos ? spoken.size() : comma + 1);
                spoken.remove_prefix(comma == std::string_view::npos ? spoken.size() : comma + 1);
                continue;
            }
            // In "0 comma 1 4 equals", "0" and a point are written, then the loop adds 1 and 4,
            // giving "0.14" with " equals" still to be read.
            line += spoken.substr(0, comma);
            line += '.';
            spoken.remove_prefix(comma + kComma.size());
            // Single digits, one space apart.
            while (!spoken.empty() && IsDigit(spoken[0])
                && (spoken.size() == 1 || !IsDigit(spoken[1]))) {
                line += spoken[0];
                // Another digit follows only if it stands alone after one blank. Then digit and
                // blank are dropped together; otherwise the blank stays, to part the number from
                // the next word.
                const bool more = spoken.size() > 2 && spoken[1] == ' ' && IsDigit(spoken[2])
                    && (spoken.size() == 3 || !IsDigit(spoken[3]));
                spoken.remove_prefix(more ? 2 : 1);
            }
        }
        return line;
    }

    // What is wrong with the spoken line of an answered field, or nothing.
    std::optional<std::string> SpokenFault(const TQuestion& q, const Answerable& answerable)
    {
        const std::string written = WorkedSolution(q, answerable.field);
        const std::string spoken = SpokenWorkedSolution(q, answerable.field);
        const std::string said = ": \"" + spoken + "\" for \"" + written + "\"";
        // Same numbers, same order, same count. Under a point WithPoints finds no "comma" and
        // leaves the line as it is.
        if (NumbersIn(WithPoints(spoken), '.')
            != NumbersIn(written, CurrentNumberFormat().decimalSeparator))
            return "other numbers" + said;
        if (Split(spoken, " equals ").size() != Split(written, " = ").size())
            return "other steps" + said;
        for (size_t i = 0; i < spoken.size(); ++i) {
            const char c = spoken[i];
            // For a point at the very end, spoken[i + 1] is the string's terminating null, which
            // is no digit, so such a point is a fault.
            const bool point
                = c == '.' && i > 0 && IsDigit(spoken[i - 1]) && IsDigit(spoken[i + 1]);
            // The cast matters: std::isalnum is undefined for a negative char, which a byte of "π"
            // or "²" may be.
            if (!std::isalnum(static_cast<unsigned char>(c)) && c != ' ' && !point)
                return "a sign is left" + said;
        }
        // Whole words are compared, so the "s" in "squared" is no unit.
        for (const std::string& word : Split(spoken, " "))
            for (std::string_view symbol : kUnitSymbols)
                if (word == symbol)
                    return "a unit is left as its symbol" + said;
        // The text decides, not the double, because the text is what is spoken: a value that
        // rounds to "1" takes the singular.
        const std::string value = RFormat(q.*answerable.correct, 2);
        const char* unit = value == "1" ? answerable.spokenUnitOfOne : answerable.spokenUnit;
        if (!spoken.ends_with(" " + std::string(unit)))
            return "does not end with the unit in words" + said;
        return std::nullopt;
    }

    using Check = std::optional<std::string> (*)(const TQuestion&, const Answerable&);

    // The check on every answered field of every question the generator can
    // make; the first ten faults are reported.
    void CheckEveryAnsweredField(Check check)
    {
        int faults = 0;
        QuestionDraws d;
        // The bounds come from the generator's own counts, so draws added there are covered here
        // without a change.
        for (d.radius = 0; d.radius < kDrawCounts.radius; ++d.radius)
            for (d.circle = 0; d.circle < kDrawCounts.circle; ++d.circle)
                for (d.period = 0; d.period < kDrawCounts.period; ++d.period)
                    for (d.rotation = 0; d.rotation < kDrawCounts.rotation; ++d.rotation)
                        for (d.mass = 0; d.mass < kDrawCounts.mass; ++d.mass) {
                            TQuestion q = Generate(d);
                            for (const Answerable& answerable : kAnswerable) {
                                if (IsGiven(q, answerable.field))
                                    continue;
                                std::optional<std::string> fault = check(q, answerable);
                                // The count goes up for every fault, and only the printing stops
                                // after ten; the total appears in the expectation at the end.
                                if (fault && ++faults <= 10)
                                    ADD_FAILURE() << *fault;
                            }
                        }
        EXPECT_EQ(faults, 0);
    }

    // Runs both sweeps once under the point and once under the comma.
    class EveryQuestion : public ::testing::TestWithParam<NumberFormat> {
    protected:
        // A member, so the format is in place before the test body starts; GoogleTest sets the
        // parameter before it constructs the fixture.
        const ScopedNumberFormat separators_ { GetParam() };
    };

    TEST_P(EveryQuestion, WorksOutEachAnsweredFieldFromTheGivenNumbers)
    {
        CheckEveryAnsweredField(Fault);
    }

    TEST_P(EveryQuestion, SpeaksEachLineInWordsWithTheSameNumbers)
    {
        CheckEveryAnsweredField(SpokenFault);
    }

    INSTANTIATE_TEST_SUITE_P(
        WorkedSolution, EveryQuestion, ::testing::Values(kDot, kComma), [](const auto& info) {
            // Test names take no punctuation, so the separator is spelled out.
            return info.param.decimalSeparator == ',' ? "WithComma" : "WithPoint";
        });

    // The draws are radius, circle, period, rotation and mass; here the radius and the period are
    // the givens.
    TEST(WorkedSolution, GivenFieldsTheMassAndTheEvaluationLineHaveNone)
    {
        TQuestion q = Generate(Draws(12, 1, 8, 0, 5));
        for (Field field : { Field::edRadius, Field::edPeriod, Field::edMass, Field::edEval }) {
            EXPECT_EQ(WorkedSolution(q, field), "") << int(field);
            EXPECT_EQ(SpokenWorkedSolution(q, field), "") << int(field);
        }
    }

    // One question, field and format with the exact line expected, written or spoken. The line
    // works from the givens as displayed, not from the draws: with a period drawn as 16 but the
    // velocity given as 5, the period comes out as 2π·13/5 = 16.34.
    struct Pinned {
        QuestionDraws draws;
        Field field;
        NumberFormat format;
        const char* line;
    };

    class PinnedLine : public ::testing::TestWithParam<Pinned> { };

    TEST_P(PinnedLine, ReadsAsWritten)
    {
        const Pinned& c = GetParam();
        // Must stand before the solution is made, as the line takes its separator from the current
        // format.
        const ScopedNumberFormat separators(c.format);
        EXPECT_EQ(WorkedSolution(Generate(c.draws), c.field), c.line);
    }

    // Named after the two givens and the field, as RadiusPeriodToAcceleration.
    std::string PinnedName(const ::testing::TestParamInfo<Pinned>& info)
    {
        // Indexed by the rotation draw, in the order IsGiven uses.
        constexpr const char* kRotation[]
            = { "Period", "Frequency", "AngularVelocity", "TangentialVelocity" };
        const Pinned& c = info.param;
        // Drops the "ed" from the field's name. Names must differ within a suite, so two cases
        // with the same givens and field would clash even if their numbers or formats differ.
        return std::string(c.draws.circle > 0 ? "Radius" : "Circumference")
            + kRotation[c.draws.rotation] + "To" + testing::FieldName(c.field).substr(2);
    }

    // One question of each pair of givens.
    INSTANTIATE_TEST_SUITE_P(WorkedSolution, PinnedLine,
        ::testing::Values(Pinned { Draws(12, 1, 8, 0, 5), Field::edAcceleration, kDot,
                              "a = ω²·r = 4π²·r/T² = 4π²·12/8² = 7.4 m/s²" },
            Pinned { Draws(6, 1, 7, 1, 3), Field::edVelocityT, kComma,
                "v = ω·r = 2π·r·f = 2π·6·0,14 = 5,28 m/s" },
            Pinned { Draws(20, 1, 9, 2, 10), Field::edEnergy, kDot,
                "E = ½·m·v² = ½·m·ω²·r² = ½·10·0.69²·20² = 952.2 J" },
            Pinned { Draws(13, 1, 16, 3, 1), Field::edPeriod, kDot,
                "T = 1/f = 2π·r/v = 2π·13/5 = 16.34 s" },
            Pinned { Draws(24, 0, 5, 0, 7), Field::edAcceleration, kDot,
                "a = ω²·r = 2π·C/T² = 2π·151/5² = 37.95 m/s²" },
            Pinned { Draws(6, 0, 20, 1, 11), Field::edForceC, kComma,
                "F = m·a = 2π·m·C·f² = 2π·11·38·0,05² = 6,57 N" },
            Pinned { Draws(10, 0, 14, 2, 2), Field::edEnergy, kDot,
                "E = ½·m·v² = ½·m·ω²·C²/(4π²) = ½·2·0.44²·63²/(4π²) = 19.46 J" },
            Pinned { Draws(10, 0, 14, 3, 1), Field::edVelocityA, kDot,
                "ω = 2π/T = 2π·v/C = 2π·4/63 = 0.4 rad/s" }),
        PinnedName);

    // A suite of its own, because GoogleTest runs every test of a suite with all its parameters:
    // sharing PinnedLine would hold written lines against speech.
    class PinnedSpokenLine : public ::testing::TestWithParam<Pinned> { };

    TEST_P(PinnedSpokenLine, ReadsAsWritten)
    {
        const Pinned& c = GetParam();
        const ScopedNumberFormat separators(c.format);
        EXPECT_EQ(SpokenWorkedSolution(Generate(c.draws), c.field), c.line);
    }

    // Products said between numbers only, a denominator to the end, the
    // decimal comma said with the digits after it one by one, and "a" by the
    // letter's name.
    INSTANTIATE_TEST_SUITE_P(WorkedSolution, PinnedSpokenLine,
        ::testing::Values(
            Pinned { Draws(20, 1, 9, 2, 10), Field::edEnergy, kDot,
                "E equals one half m v squared equals one half m omega squared r squared equals "
                "one half times 10 times 0.69 squared times 20 squared equals 952.2 joules" },
            Pinned { Draws(6, 1, 7, 1, 3), Field::edVelocityT, kComma,
                "v equals omega r equals 2 pi r f equals 2 pi times 6 times 0 comma 1 4 equals 5 "
                "comma 2 8 metres per second" },
            Pinned { Draws(10, 0, 14, 2, 2), Field::edEnergy, kDot,
                "E equals one half m v squared equals one half m omega squared C squared divided "
                "by 4 pi squared equals one half times 2 times 0.44 squared times 63 squared "
                "divided by 4 pi squared equals 19.46 joules" },
            Pinned { Draws(12, 1, 8, 0, 5), Field::edAcceleration, kComma,
                "acceleration equals omega squared r equals 4 pi squared r divided by T squared "
                "equals 4 "
                "pi squared times 12 divided by 8 squared equals 7 comma 4 metres per second "
                "squared" }),
        PinnedName);

} // namespace
} // namespace tavrano

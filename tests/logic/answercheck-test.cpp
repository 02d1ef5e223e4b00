// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "answercheck.h"

#include "failure.h"
#include "recordingview.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace tavrano {
namespace {

    using testing::RecordingView;
    using Calls = std::vector<std::string>;

    struct Case {
        const char* name;
        double correct, answer;
        Calls calls; // empty: right
    };

    class MarkAnswerTest : public ::testing::TestWithParam<Case> { };

    TEST_P(MarkAnswerTest, MarksOnlyAWrongAnswer)
    {
        const Case& c = GetParam();
        RecordingView view;
        view[Field::edForceC] = { "typed", false, true, clDefault, "", "" };
        const Verdict verdict
            = MarkAnswer(MakeAnswerTexts(c.correct, c.answer), view, Field::edForceC);
        EXPECT_EQ(view.calls, c.calls);
        EXPECT_EQ(verdict, c.calls.empty() ? Verdict::Right : Verdict::Wrong);
    }

    constexpr double k24Pi = 75.39822368615503;

    INSTANTIATE_TEST_SUITE_P(MarkAnswer, MarkAnswerTest,
        ::testing::Values(
            // Every answer that rounds to 75.40 is right, 75.405 by its half to even.
            Case { "Rounded", k24Pi, 75.4, {} }, Case { "FromBelow", k24Pi, 75.395, {} },
            Case { "FromAbove", k24Pi, 75.404, {} }, Case { "HalfToEven", k24Pi, 75.405, {} },
            Case {
                "OneHundredthOff", k24Pi, 75.41, { "text edForceC 75.4", "color edForceC red" } },
            Case { "Empty", k24Pi, 0, { "text edForceC 75.4", "color edForceC red" } },
            Case { "CorrectValueOnAHalf", 0.125, 0.13,
                { "text edForceC 0.12", "color edForceC red" } },
            // Nearer the correct value than half a hundredth, and still wrong:
            // it rounds to another two-decimal text.
            Case { "NearButRoundedBelow", k24Pi, 75.394,
                { "text edForceC 75.4", "color edForceC red" } },
            Case { "NearButRoundedAbove", 0.1249, 0.1251,
                { "text edForceC 0.12", "color edForceC red" } },
            // An answer that rounds to zero never matches a two-decimal text.
            Case { "RoundsToZero", 0.04, 0.004, { "text edForceC 0.04", "color edForceC red" } }),
        [](const auto& info) { return info.param.name; });

    TEST(MakeAnswerTexts, AnAnswerThatCannotBeFormattedFailsBeforeTheField)
    {
        for (double answer : { std::numeric_limits<double>::infinity(),
                 std::numeric_limits<double>::quiet_NaN(), 1e300 })
            EXPECT_THROW(MakeAnswerTexts(12, answer), Failure) << answer;
    }

} // namespace
} // namespace tavrano

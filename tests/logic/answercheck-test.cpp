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
        Verdict before;
        Calls calls; // empty: right
    };

    class CheckAnswerTest : public ::testing::TestWithParam<Case> { };

    TEST_P(CheckAnswerTest, MarksOnlyAWrongAnswer)
    {
        const Case& c = GetParam();
        RecordingView view;
        view[Field::edForceC] = { "typed", false, true, clDefault, "" };
        Verdict verdict = c.before;
        MarkAnswer(MakeAnswerTexts(c.correct, c.answer), view, Field::edForceC, verdict);
        EXPECT_EQ(view.calls, c.calls);
        EXPECT_EQ(verdict, c.calls.empty() ? c.before : Verdict::Wrong);
    }

    constexpr double k24Pi = 75.39822368615503;

    INSTANTIATE_TEST_SUITE_P(CheckAnswer, CheckAnswerTest,
        ::testing::Values(
            // Every answer that rounds to 75.40 is right, 75.405 by its half to even.
            Case { "Rounded", k24Pi, 75.4, Verdict::Right, {} },
            Case { "FromBelow", k24Pi, 75.395, Verdict::Right, {} },
            Case { "FromAbove", k24Pi, 75.404, Verdict::Right, {} },
            Case { "HalfToEven", k24Pi, 75.405, Verdict::Right, {} },
            // A right answer leaves an earlier wrong verdict alone.
            Case { "AfterAWrongOne", k24Pi, 75.4, Verdict::Wrong, {} },
            Case { "OneHundredthOff", k24Pi, 75.41, Verdict::Right,
                { "text edForceC 75.4", "color edForceC red" } },
            Case {
                "Empty", k24Pi, 0, Verdict::Wrong, { "text edForceC 75.4", "color edForceC red" } },
            Case { "CorrectValueOnAHalf", 0.125, 0.13, Verdict::Right,
                { "text edForceC 0.12", "color edForceC red" } },
            // An answer that rounds to zero never matches a two-decimal text.
            Case { "RoundsToZero", 0.04, 0.004, Verdict::Right,
                { "text edForceC 0.04", "color edForceC red" } }),
        [](const auto& info) { return info.param.name; });

    TEST(CheckAnswer, AnAnswerThatCannotBeFormattedChangesNothing)
    {
        for (double answer : { std::numeric_limits<double>::infinity(),
                 std::numeric_limits<double>::quiet_NaN(), 1e300 }) {
            RecordingView view;
            Verdict verdict = Verdict::Right;
            EXPECT_THROW(
                MarkAnswer(MakeAnswerTexts(12, answer), view, Field::edRadius, verdict), Failure)
                << answer;
            EXPECT_TRUE(view.calls.empty());
            EXPECT_EQ(verdict, Verdict::Right);
        }
    }

} // namespace
} // namespace tavrano

// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The exercise through 100,000 questions, answered with everything a pupil
// can type: after every press the window is in one of the four states, the
// counters agree with the verdicts seen, and only Failure leaves a handler.

#include "evaluationoracle.h"
#include "exercise.h"
#include "failure.h"
#include "numberformat.h"
#include "numbertext.h"
#include "windowstateview.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <vector>

using namespace tavrano;
using namespace tavrano::soak;

namespace {

// Drives an exercise through a long random run and compares it as it goes with a small model of
// its own. The test loop mixes new exercises and changes of the question count with pairs of
// PresentQuestion and AnswerQuestion, whose steps keep expected up to date for ExpectState to
// compare with the window. Pupil supplies the texts, and the evaluation oracle judges the answer
// presses. A failed ASSERT leaves only the helper it is in, so the loop wraps its calls in
// ASSERT_NO_FATAL_FAILURE to stop the test as well.
enum class Press { Start, Answer, Question, Done };

// A disabled button still reads "Answer", since the last evaluation leaves the caption alone.
bool IsOneOfTheFourStates(const WindowState& window)
{
    return (window.enabled
               && (window.caption == "Start" || window.caption == "Answer"
                   || window.caption == "Question"))
        || (!window.enabled && window.caption == "Answer");
}

// What one handler let out: nothing, a Failure's message, or another exception.
struct HandlerExit {
    std::optional<std::string> failure;
    bool foreign = false;
};

HandlerExit RunHandler(const std::function<void()>& handler)
{
    try {
        handler();
    } catch (const Failure& failure) {
        return { failure.Message(), false };
    } catch (...) {
        return { {}, true };
    }
    return {};
}

class Pupil {
public:
    // A fixed seed repeats the same run, at least with the same standard library, as the
    // distribution's algorithm is left to the implementation.
    explicit Pupil(uint32_t seed)
        : random_(seed)
    {
    }

    // Both bounds are inclusive, hence n - 1; n must be at least 1.
    int Draw(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

    // One answer for a field with the given correct value; mayFail allows the
    // texts that make the press fail.
    std::string Answer(double correct, bool mayFail)
    {
        static const std::vector<std::string> garbage { "abc", "12a", "1.2.3", "--5", "+", "E",
            "1E", "0x10", "Infinity", "5 5", "\xC2\xBD", "\xD9\xA1\xD9\xA2", "1e5x", "\x01",
            "Inf Nan" };
        static const std::vector<std::string> huge { "1e300", "1e17", "-9.3e16", "1e400", "9e16",
            "1e-300", "123456789012345678901234567890", "-1e308" };
        static const std::vector<std::string> infinities { "Inf", "-INF", "+inf", "Nan", "NAN",
            "nan" };
        // Kinds 0 to 4 are the ones Mend may get, and 5 to 9 come only with mayFail. A new text
        // that can fail therefore needs a number from 5 on and a higher upper count.
        int kind = Draw(mayFail ? 10 : 5);
        switch (kind) {
        case 0:
            return RFormat(correct, 2);
        case 1:
            return NumberText(correct);
        case 2:
            return " \t" + RFormat(correct, 2) + "  ";
        case 3:
            // At least 1 too high, so it stays wrong after rounding: 5.28 becomes 6.28 to 105.28.
            return RFormat(correct + 1 + Draw(100), 2);
        case 4:
            return "";
        case 5:
            return std::string(1 + Draw(3), ' ');
        case 6:
            return garbage[Draw(int(garbage.size()))];
        case 7:
            return huge[Draw(int(huge.size()))];
        case 8:
            return infinities[Draw(int(infinities.size()))];
        default:
            return "-" + RFormat(correct, 2);
        }
    }

private:
    std::mt19937 random_;
};

class ExerciseSoak : public ::testing::Test {
protected:
    WindowStateView view;
    // Must be declared after the view, as members are built in declaration order and this one
    // takes the view.
    Exercise exercise { view };
    Pupil pupil { 20240601 };
    Press expected = Press::Start;
    // Right questions of the current exercise, set back by New; rightQuestions runs on over the
    // whole test.
    int32_t rightSeen = 0;
    int64_t presses = 0, failedPresses = 0, rightQuestions = 0;

    // The state the press leads to must be the one that the caption shows.
    void ExpectState(const char* after)
    {
        ASSERT_TRUE(IsOneOfTheFourStates(view.window))
            << after << ": caption \"" << view.window.caption << "\", enabled "
            << view.window.enabled;
        // The button is asked first, because a finished exercise shows the caption "Answer" too.
        // The assertion above rules out other captions, which would end up as Question here.
        Press shown = !view.window.enabled    ? Press::Done
            : view.window.caption == "Start"  ? Press::Start
            : view.window.caption == "Answer" ? Press::Answer
                                              : Press::Question;
        ASSERT_EQ(int(shown), int(expected)) << after;
        ASSERT_EQ(exercise.iCorrect(), rightSeen) << after << ": the count of right questions";
    }

    void New()
    {
        // About half of the new exercises swap the separators. The test loop calls New only
        // between questions, so no answer is typed under one format and read under the other.
        if (pupil.Draw(2) == 0)
            SetNumberFormat(CurrentNumberFormat().decimalSeparator == '.'
                    ? NumberFormat { ',', '.' }
                    : NumberFormat { '.', ',' });
        HandlerExit exit = RunHandler([&] { exercise.mExerciseNewClick(); });
        ASSERT_FALSE(exit.foreign || exit.failure) << "New failed";
        expected = Press::Start;
        rightSeen = 0;
        ASSERT_NO_FATAL_FAILURE(ExpectState("New"));
        ASSERT_EQ(exercise.iQuestion(), 0);
    }

    // The option dialog answered with a count, an empty text, Cancel or a
    // text that is no integer; the exercise in progress keeps its count.
    void ChangeQuestionCount()
    {
        static const std::vector<std::optional<std::string>> answers { "5", "7", "10", "12", "3",
            "0", "-7", "", std::nullopt, "x", "6 " };
        view.nextAnswer = answers[pupil.Draw(int(answers.size()))];
        int32_t before = exercise.iQuestionsNext(), inProgress = exercise.iQuestions();
        HandlerExit exit = RunHandler([&] { exercise.mOptionsQuestionsClick(); });
        ASSERT_FALSE(exit.foreign) << "an exception other than Failure left the option command";
        ASSERT_EQ(exercise.iQuestions(), inProgress);
        // A failure or an empty text must leave the next count alone. Otherwise the count must end
        // at 5 or more, so 3, 0 or -7 may not be taken as they are; Cancel is held to the same
        // bound.
        if (exit.failure || (view.nextAnswer && view.nextAnswer->empty()))
            ASSERT_EQ(exercise.iQuestionsNext(), before) << view.nextAnswer.value_or("Cancel");
        else
            ASSERT_GE(exercise.iQuestionsNext(), 5);
    }

    void PresentQuestion()
    {
        HandlerExit exit = RunHandler([&] { exercise.btExerciseClick(); });
        ++presses;
        ASSERT_FALSE(exit.foreign || exit.failure) << "presenting a question failed";
        expected = Press::Answer;
        ASSERT_NO_FATAL_FAILURE(ExpectState("presenting a question"));
    }

    // Fills the fields that are not given, then presses "Answer", mending one
    // offending field after each failed press until the evaluation goes through.
    void AnswerQuestion()
    {
        const TQuestion& question = exercise.CurrentQuestion();
        // About two of five questions get the correct text in each open field; with kinds drawn
        // per field, a wholly right question would be rare.
        bool allRight = pupil.Draw(5) < 2;
        for (const ComparedField& compared : kComparedFields) {
            if (!view.window[compared.field].readOnly)
                view.window[compared.field].text = allRight
                    ? RFormat(question.*compared.correct, 2)
                    : pupil.Answer(question.*compared.correct, true);
        }
        // A failed press mends one field with a text that should not fail again, so nine mends at
        // most are needed and 20 attempts leave room.
        for (int attempt = 0;; ++attempt) {
            ASSERT_LT(attempt, 20) << "the evaluation never went through";
            // Made before the press, which replaces the wrong texts it depends on; PressAnswer
            // makes its own and does not hand it back.
            Prediction prediction = PredictEvaluation(question, view.window);
            Counters counters = CountersOf(exercise);
            std::optional<std::string> broken = PressAnswer(exercise, view);
            ++presses;
            ASSERT_FALSE(broken) << *broken << " (question " << counters.question << ")";
            if (prediction.failure) {
                ++failedPresses;
                ASSERT_NO_FATAL_FAILURE(ExpectState("a failed evaluation"));
                Mend(question, prediction);
                continue;
            }
            if (prediction.right) {
                ++rightSeen;
                ++rightQuestions;
            }
            expected = counters.question < counters.questions ? Press::Question : Press::Done;
            ASSERT_NO_FATAL_FAILURE(ExpectState("an evaluation"));
            return;
        }
    }

    // Gives the field the failure came from a text that does not fail.
    void Mend(const TQuestion& question, const Prediction& prediction)
    {
        if (prediction.compared >= kComparedFields.size())
            FAIL() << "no field is named for the failure " << *prediction.failure;
        const ComparedField& compared = kComparedFields[prediction.compared];
        // The new text may still be a wrong answer; it only must not fail.
        view.window[compared.field].text = pupil.Answer(question.*compared.correct, false);
    }
};

TEST_F(ExerciseSoak, HundredThousandQuestionsKeepTheStateAndTheCounts)
{
    constexpr int64_t kQuestions = 100000;
    auto start = std::chrono::steady_clock::now();
    exercise.FormCreate(7);
    ASSERT_NO_FATAL_FAILURE(ExpectState("window creation"));

    for (int64_t asked = 0; asked < kQuestions;) {
        if (pupil.Draw(50) == 0) {
            ASSERT_NO_FATAL_FAILURE(ChangeQuestionCount());
        }
        // A finished exercise has its button disabled, so New is the way on. Otherwise about one
        // turn in 200 starts afresh, often giving up an exercise midway; such a turn does not add
        // to asked.
        if (expected == Press::Done || pupil.Draw(200) == 0) {
            ASSERT_NO_FATAL_FAILURE(New());
            continue;
        }
        ASSERT_NO_FATAL_FAILURE(PresentQuestion());
        ++asked;
        ASSERT_NO_FATAL_FAILURE(AnswerQuestion());
    }

    double seconds
        = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%lld questions, %lld presses (%lld failed), %lld answered fully right, "
                "%d summaries, %.2f s\n",
        (long long)kQuestions, (long long)presses, (long long)failedPresses,
        (long long)rightQuestions, view.informationCount, seconds);
}

} // namespace

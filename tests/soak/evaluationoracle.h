// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What one press of "Answer" must do to the window and the counters, worked
// out from the nine texts before the press; and the check of the outcome.

#include "exercise.h"
#include "failure.h"
#include "numbertext.h"
#include "parsenumber.h"
#include "windowstateview.h"
#include "workedsolution.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace tavrano::soak {

// Works out from the nine texts what a press of the button must do and holds the real press
// against it. PressAnswer copies the window and the counters, has PredictEvaluation make its
// prediction, runs the handler, and gives both sides to CheckEvaluation, which names the first
// difference or returns nothing. The prediction must come before the press, because the press
// overwrites the wrong answers it is made from. Places in the prediction are places in
// kComparedFields, whose order decides which failure comes first.
struct ComparedField {
    Field field;
    double TQuestion::*correct;
};

// The order in which the fields are read, and then compared.
inline constexpr std::array<ComparedField, 9> kComparedFields { {
    { Field::edRadius, &TQuestion::rRadius },
    { Field::edCircumference, &TQuestion::rCircumference },
    { Field::edPeriod, &TQuestion::rPeriod },
    { Field::edFrequency, &TQuestion::rFrequency },
    { Field::edVelocityA, &TQuestion::rVelocityA },
    { Field::edVelocityT, &TQuestion::rVelocityT },
    { Field::edForceC, &TQuestion::rForceC },
    { Field::edAcceleration, &TQuestion::rAcceleration },
    { Field::edEnergy, &TQuestion::rEnergy },
} };

struct Counters {
    int32_t question = 0, questions = 0, correct = 0;
    bool operator==(const Counters&) const = default;
};

inline Counters CountersOf(const Exercise& exercise)
{
    return { exercise.iQuestion(), exercise.iQuestions(), exercise.iCorrect() };
}

// The failure must be looked at first: after one, right may still be true and wrong may be half
// filled, so neither means anything.
struct Prediction {
    std::optional<std::string> failure; // the message; then nothing at all changes
    // The field the failure comes from, as its place in kComparedFields: its
    // text does not parse, or its value cannot be formatted to be compared.
    // 9 when nothing fails.
    size_t compared = 9;
    std::array<bool, 9> wrong {};
    bool right = true;
};

// The texts are all parsed before the first comparison, so unreadable text in the energy field is
// reported ahead of a radius that reads well but cannot be formatted.
inline Prediction PredictEvaluation(const TQuestion& question, const WindowState& window)
{
    Prediction prediction;
    std::array<double, 9> answers {};
    for (size_t i = 0; i < 9; ++i) {
        const std::string& text = window[kComparedFields[i].field].text;
        // An empty field keeps its initial 0 and is compared as such, so it is wrong unless the
        // correct value also shows as 0. Spaces are not empty and go to ParseNumber.
        if (text.empty())
            continue;
        try {
            answers[i] = ParseNumber(text);
        } catch (const Failure& failure) {
            prediction.failure = failure.Message();
            prediction.compared = i;
            return prediction;
        }
    }
    for (size_t i = 0; i < 9; ++i) {
        try {
            // Both sides are rounded to text, so typing 16.336 for a correct value shown as 16.34
            // is right.
            prediction.wrong[i]
                = RFormat(answers[i], 2) != RFormat(question.*kComparedFields[i].correct, 2);
        } catch (const Failure& failure) {
            prediction.failure = failure.Message();
            prediction.compared = i;
            return prediction;
        }
        if (prediction.wrong[i])
            prediction.right = false;
    }
    return prediction;
}

inline std::string Verdict(bool right)
{
    return right ? "All answers are correct." : "One or more of your answers are false!";
}

inline std::string SummaryText(Counters c)
{
    // The product is taken in 64 bits, as 100 times a large 32-bit count could overflow. 2 correct
    // of 7 give 200/7, shown as 28.57; questions must not be 0.
    double score = double(int64_t(c.correct) * 100) / double(c.questions);
    return "Exercise done. From " + IntegerText(c.questions) + " questions, you answered "
        + IntegerText(c.correct) + " correctly. Your score for this exercise: " + RFormat(score, 2)
        + "%.";
}

struct Outcome {
    WindowState window;
    Counters counters;
    std::optional<std::string> failure;
    int informationCount = 0;
    std::string information;
};

// The first broken promise, or nothing when the press did what it must.
inline std::optional<std::string> CheckEvaluation(const TQuestion& question,
    const WindowState& before, Counters counters, const Prediction& prediction,
    const Outcome& after, int informationBefore)
{
    if (after.failure != prediction.failure)
        return "the press failed with " + after.failure.value_or("nothing") + " instead of "
            + prediction.failure.value_or("nothing");
    if (prediction.failure) {
        if (after.window != before)
            return "a failed press changed the window";
        if (after.counters != counters)
            return "a failed press changed the counters";
        return std::nullopt;
    }

    // Starting from a copy of the window before the press means that whatever is not changed below
    // must have stayed the same, such as a right answer's text with its spaces.
    WindowState expected = before;
    for (size_t i = 0; i < kComparedFields.size(); ++i) {
        if (prediction.wrong[i]) {
            FieldState& field = expected[kComparedFields[i].field];
            field.text = RFormat(question.*kComparedFields[i].correct, 2);
            field.color = clRed;
            field.solution = WorkedSolution(question, kComparedFields[i].field);
        }
    }
    Counters expectedCounters = counters;
    // The number comes from before the press, as an evaluation does not move to the next question.
    expected[Field::edEval].text = "Question " + IntegerText(counters.question) + "/"
        + IntegerText(counters.questions) + ": " + Verdict(prediction.right);
    expectedCounters.correct += prediction.right ? 1 : 0;
    // After the last question the caption stays as it was and the button is disabled; otherwise
    // the caption changes and the button stays enabled.
    bool last = counters.question >= counters.questions;
    if (last)
        expected.enabled = false;
    else
        expected.caption = "Question";
    // The fields go first so that the message can name one; the comparison of the whole window
    // after it catches the rest.
    for (size_t f = 0; f < expected.fields.size(); ++f)
        if (after.window.fields[f] != expected.fields[f])
            return "field " + std::to_string(f) + " holds \"" + after.window.fields[f].text
                + "\" instead of \"" + expected.fields[f].text
                + "\" (or its colour or flags differ)";
    if (after.window != expected)
        return "the button or the focus is not as it must be";
    if (after.counters != expectedCounters)
        return "the counters do not agree with the verdict";
    int expectedInformation = informationBefore + (last ? 1 : 0);
    if (after.informationCount != expectedInformation)
        return "the summary was shown " + std::to_string(after.informationCount - informationBefore)
            + " times";
    // The new counters are used, as the last answer counts towards the score too.
    if (last && after.information != SummaryText(expectedCounters))
        return "the summary reads \"" + after.information + "\"";
    return std::nullopt;
}

// Presses "Answer" and checks what it did, whatever the nine fields hold.
inline std::optional<std::string> PressAnswer(Exercise& exercise, WindowStateView& view)
{
    WindowState before = view.window;
    Counters counters = CountersOf(exercise);
    int informationBefore = view.informationCount;
    Prediction prediction = PredictEvaluation(exercise.CurrentQuestion(), before);
    Outcome after;
    try {
        exercise.btExerciseClick();
    } catch (const Failure& failure) {
        // Only a Failure goes on to be judged against the prediction, with the window read
        // afterwards to show whether it is untouched; other exceptions end the check at once.
        after.failure = failure.Message();
    } catch (const std::exception& other) {
        return std::string("an exception other than Failure left the handler: ") + other.what();
    } catch (...) {
        return "an exception other than Failure left the handler";
    }
    after.window = view.window;
    after.counters = CountersOf(exercise);
    after.informationCount = view.informationCount;
    after.information = view.lastInformation;
    return CheckEvaluation(
        exercise.CurrentQuestion(), before, counters, prediction, after, informationBefore);
}

} // namespace tavrano::soak

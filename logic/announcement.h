// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "exerciseview.h"
#include "question.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace tavrano {

// What the window says aloud, through a screen reader, where a sighted pupil
// simply sees the window change. Every text is in words, without the signs a
// speech server would name ("colon", "slash"), and its numbers are spoken
// with their decimal point heard under any locale.

// A question as it is presented: its number and the given values with their
// units, e.g. "Question 2 of 10. Given circumference 151 metres, period
// 5 seconds, mass 7 kilograms."
std::string QuestionAnnouncement(int32_t question, int32_t questions, const TQuestion& given);

// A new exercise that waits for the Start button.
std::string NewExerciseAnnouncement(int32_t questions);

// The verdict of an Answer press, as the evaluation line gives it: "Question
// 1 of 10. All answers are correct."
std::string VerdictAnnouncement(int32_t question, int32_t questions, bool right);

// What the Number of questions dialog did to the option for the next exercise.
enum class QuestionCountChoice {
    Stored, // OK on a count of 5 or more
    RaisedToLeast, // OK on a smaller count, which becomes 5
    Kept, // Cancel, Escape, or OK on an empty entry
};

// The count the next exercise will have, after the dialog has closed: "The
// next exercise will have 12 questions."
std::string QuestionCountAnnouncement(int32_t questionsNext, QuestionCountChoice choice);

// After the summary box of the last question: the exercise is over, the main
// button unavailable, and where another exercise starts.
std::string ExerciseDoneAnnouncement();

// An answer whose text is not a number, after its error box: which field
// failed, and its text with every character named: "Centripetal force cannot
// be read as a number. Its text is 1, 2, comma, comma, 3."
std::string UnreadableAnswerAnnouncement(Field field, std::string_view text);

// An answer that reads as a number whose two-decimal text cannot be made,
// after its error box: "Rotational energy cannot be compared with its
// correct value. Its text is 1, e, 4, 0, 0."
std::string UncomparableAnswerAnnouncement(Field field, std::string_view text);

} // namespace tavrano

// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "question.h"

#include <cstdint>
#include <string>

namespace tavrano {

// What the window says aloud, through a screen reader, where a sighted pupil
// simply sees the window change.

// A question as it is presented: its number and the given values with their
// units, e.g. "Question 2 of 10. Given: circumference 151 m, period 5 s,
// mass 7 kg."
std::string QuestionAnnouncement(int32_t question, int32_t questions, const TQuestion& given);

// A new exercise that waits for the Start button.
std::string NewExerciseAnnouncement(int32_t questions);

} // namespace tavrano

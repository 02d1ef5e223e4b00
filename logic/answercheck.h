// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "exerciseview.h"

#include <string>

namespace tavrano {

enum class Verdict { Right, Wrong };

// The two two-decimal texts that decide an answer.
struct AnswerTexts {
    std::string answer;
    std::string correct;

    bool Agree() const { return answer == correct; }
};

// Formats the answer first, then the correct value; fails as RFormat does.
AnswerTexts MakeAnswerTexts(double correct, double answer);

// The answer's verdict. A wrong one shows the correct text in the field, in
// red; a right one leaves the field as the pupil typed it.
Verdict MarkAnswer(const AnswerTexts& texts, ExerciseView& view, Field field);

} // namespace tavrano

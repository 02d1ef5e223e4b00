// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the tests of a question and of its worked solutions share: a
// question made from chosen draws, written as the values it shows.

#include "question.h"
#include "questiondraws.h"

namespace tavrano::testing {

inline TQuestion Generate(const QuestionDraws& draws)
{
    TQuestion question;
    GenerateQuestion(question, draws);
    return question;
}

// Draws from what the question shows: radius 5..25, period 5..20, mass
// 1..25; circle 0 gives the circumference, 1 or 2 the radius.
inline QuestionDraws Draws(int radius, int circle, int period, int rotation, int mass)
{
    return { radius - 5, circle, period - 5, rotation, mass - 1 };
}

} // namespace tavrano::testing

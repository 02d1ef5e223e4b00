// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "question.h"

#include <cstdint>

namespace tavrano {

// The five random draws behind one question, each from 0 to its count - 1.
struct QuestionDraws {
    int32_t radius = 0; // of 21
    int32_t circle = 0; // of 3
    int32_t period = 0; // of 16
    int32_t rotation = 0; // of 4
    int32_t mass = 0; // of 25
};

inline constexpr QuestionDraws kDrawCounts { 21, 3, 16, 4, 25 };

// The question that the given draws make; GenerateQuestion takes the draws
// from the random source and calls this.
void GenerateQuestion(TQuestion& question, const QuestionDraws& draws);

} // namespace tavrano

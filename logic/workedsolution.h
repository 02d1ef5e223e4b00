// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "exerciseview.h"
#include "question.h"

#include <string>

namespace tavrano {

// How the correct value of an answered field follows from the question's
// given values, written as the pupil would work it out:
//   "<symbol> = <formula in the givens> = <the formula with the numbers shown>
//    = <the two-decimal value> <unit>", e.g. "f = 1/T = 1/5 = 0.2 Hz".
// The numbers are the given fields' texts; every quantity is written directly
// in the givens, so the line evaluates to the correct value. Empty for a given
// field, the mass and the evaluation line.
std::string WorkedSolution(const TQuestion& question, Field field);

// The same line in words for a screen reader, with the same numbers in the
// same order: "E equals one half m v squared equals one half m omega squared
// r squared equals one half times 10 times 0.69 squared times 20 squared
// equals 952.2 joules". Empty where WorkedSolution is.
std::string SpokenWorkedSolution(const TQuestion& question, Field field);

} // namespace tavrano

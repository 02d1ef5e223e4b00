// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>

namespace tavrano {

// x multiplied by itself |n| times, then inverted for a negative n.
double RPower(double x, int32_t n);
// The value rounded to the decimals, halves to even, as a number text; a
// value that rounds to zero shows in the exponent form. Throws a Failure for
// NaN, infinities and values too large to round.
std::string RFormat(double value, int32_t decimals);
// The general text of a real: at most 15 significant digits, in the plain
// form from 0.00001 to 15 whole digits and in the exponent form beyond.
std::string NumberText(double value);
// The exponent form with 2 to 15 significant digits, zeros kept.
std::string ExponentText(double value, int32_t digits);
std::string IntegerText(int64_t value);

} // namespace tavrano

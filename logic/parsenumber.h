// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

namespace tavrano {

// The real written in a text with the current separators, blanks and control
// characters at its ends ignored: the double nearest to its significant digits
// once they are rounded to 19, halves to even. "Inf" and "Nan", in any case,
// read as such; a number beyond the double range reads as an infinity or zero.
// Any other text throws a Failure that quotes it.
double ParseNumber(std::string_view text);

} // namespace tavrano

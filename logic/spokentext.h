// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tavrano {

// What the screen reader is given in place of a text of the window: words and
// digits that an English speech synthesizer reads as they are meant, whatever
// the separators of the pupil's locale. Everything on screen keeps its text.

// A number text as the window shows it, with the current decimal separator,
// written for speech: the decimal separator becomes a point, which is heard
// ("0,5" becomes "0.5", zero point five, not "zero five"), a sign and the
// exponent form become words ("-3.0E-3" becomes "minus 3.0 times 10 to the
// power of minus 3"). Any other text is spoken character by character.
std::string SpokenNumber(std::string_view numberText);

// A text with each of its characters named, separated by commas: "12,,3"
// becomes "1, 2, comma, comma, 3". Blanks, signs, letters (uppercase ones
// as "capital"), invisible and other characters beyond ASCII are all named;
// an empty text is "empty". Past kSpokenCharactersLimit characters the rest
// is only counted: "..., and 960 more characters".
std::string SpokenCharacters(std::string_view text);

inline constexpr size_t kSpokenCharactersLimit = 40;

} // namespace tavrano

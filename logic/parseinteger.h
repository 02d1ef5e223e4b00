// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string_view>

namespace tavrano {

// The integer written in a text: blanks and tabs before it, a sign, a base
// prefix ("$", "x", "0x" hexadecimal, "%" binary, "&" octal), then digits of
// the base to the end. Only values of 32 bits are taken. Otherwise throws a
// Failure that quotes the text.
int32_t ParseInteger(std::string_view text);

} // namespace tavrano

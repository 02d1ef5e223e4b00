// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

namespace tavrano {

// The process-wide separators used by every text of a real, shown or parsed.
struct NumberFormat {
    char decimalSeparator = '.';
    char thousandsSeparator = ',';
};

NumberFormat CurrentNumberFormat();
void SetNumberFormat(NumberFormat format);

// Reduces a locale's separator string to the one character the program uses.
char ReduceSeparator(std::u32string_view localeText, char defaultSeparator);

} // namespace tavrano

// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "numberformat.h"

namespace tavrano {

namespace {

    NumberFormat gNumberFormat;

    bool IsSpaceLike(char32_t c)
    {
        return c == U' ' || c == U'\u00A0' || c == U'\u2002' || c == U'\u2003' || c == U'\u2009'
            || c == U'\u202F';
    }

} // namespace

NumberFormat CurrentNumberFormat()
{
    // Returns a copy, so a format already fetched does not follow a later SetNumberFormat.
    return gNumberFormat;
}

void SetNumberFormat(NumberFormat format)
{
    gNumberFormat = format;
}

char ReduceSeparator(std::u32string_view localeText, char defaultSeparator)
{
    // Room for three characters: a longer string cannot be read at all.
    if (localeText.empty() || localeText.size() > 3)
        return defaultSeparator;
    // The last character is only the fallback: the loop stops before it and takes the first
    // earlier character that is not space-like. An apostrophe followed by a space gives the
    // apostrophe; U+00A0 followed by a comma gives the comma.
    char32_t c = localeText.back();
    for (size_t i = 0; i + 1 < localeText.size(); ++i) {
        if (!IsSpaceLike(localeText[i])) {
            c = localeText[i];
            break;
        }
    }
    if (c < 0x80)
        return static_cast<char>(c);
    if (IsSpaceLike(c))
        return ' ';
    switch (c) {
    case U'\u00B7':
        return '.';
    case U'\u02D9':
    case U'\u066C':
    case U'\u2396':
        return '\'';
    case U'\u066B':
        return ',';
    case U'\u2014':
        return '-';
    default:
        return defaultSeparator;
    }
}

} // namespace tavrano

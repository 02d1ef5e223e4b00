// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "localeformat.h"

#include <QLocale>
#include <QString>

#include <string>

namespace tavrano {

namespace {

    // Qt strings are UTF-16; toUcs4 joins surrogate pairs, so each element of the result is one
    // whole code point.
    std::u32string ToU32(const QString& text)
    {
        const QList<uint> codePoints = text.toUcs4();
        return std::u32string(codePoints.begin(), codePoints.end());
    }

} // namespace

NumberFormat NumberFormatOf(const QLocale& locale)
{
    NumberFormat format;
    // The locale gives its separators as strings, not single characters, hence the reduction
    // before they are stored.
    format.decimalSeparator = ReduceSeparator(ToU32(locale.decimalPoint()), '.');
    format.thousandsSeparator = ReduceSeparator(ToU32(locale.groupSeparator()), ',');
    return format;
}

void FollowSystemLocale()
{
    // The system locale is asked for on each call.
    SetNumberFormat(NumberFormatOf(QLocale::system()));
}

} // namespace tavrano

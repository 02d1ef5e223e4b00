// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the tests of the number texts and the parses share: the two usual
// separator settings, a guard that restores the setting, and the message of
// a failure.

#include "failure.h"
#include "numberformat.h"

#include <string>
#include <string_view>

namespace tavrano::testing {

inline constexpr NumberFormat kDot { '.', ',' };
inline constexpr NumberFormat kComma { ',', '.' };

// Sets the separators for one test and puts back those it found.
class ScopedNumberFormat {
public:
    explicit ScopedNumberFormat(NumberFormat format = kDot)
        : saved_(CurrentNumberFormat())
    {
        SetNumberFormat(format);
    }
    ~ScopedNumberFormat() { SetNumberFormat(saved_); }
    ScopedNumberFormat(const ScopedNumberFormat&) = delete;
    ScopedNumberFormat& operator=(const ScopedNumberFormat&) = delete;

private:
    NumberFormat saved_;
};

// The whole message a failure carries, NUL characters included, or "" when there is none.
template <typename F> std::string FailureOf(F&& call)
{
    try {
        call();
    } catch (const Failure& failure) {
        return failure.Message();
    }
    return "";
}

// The message of a parse that quotes a text which is not a number.
inline std::string Quoted(std::string_view text, std::string_view rest)
{
    std::string message = "\"";
    message.append(text).append("\"").append(rest);
    return message;
}

// The text with every "." turned into ",", as the same value reads with "," as separator.
inline std::string WithComma(std::string text)
{
    for (char& c : text)
        if (c == '.')
            c = ',';
    return text;
}

} // namespace tavrano::testing

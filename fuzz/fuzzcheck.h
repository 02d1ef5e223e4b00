// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "failure.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace tavrano::fuzz {

// A broken promise: print what was expected and stop, so that libFuzzer keeps
// the input as a crash artifact.
[[noreturn]] inline void Broken(std::string_view what, std::string_view detail)
{
    std::fprintf(stderr, "BROKEN: %.*s\n  %.*s\n", int(what.size()), what.data(),
        int(detail.size()), detail.data());
    std::abort();
}

inline void Require(bool holds, std::string_view what, std::string_view detail = {})
{
    if (!holds)
        Broken(what, detail);
}

// The text with every byte outside printable ASCII escaped, for messages.
inline std::string Shown(std::string_view text)
{
    std::string shown = "\"";
    for (unsigned char c : text) {
        if (c >= 32 && c < 127 && c != '\\') {
            shown += char(c);
        } else {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02X", c);
            shown += escape;
        }
    }
    return shown + "\"";
}

// A parse that fails quotes the whole text, then the fixed suffix.
inline void RequireQuotedMessage(const Failure& failure, const std::string& text,
    std::string_view suffix, const std::string& detail)
{
    Require(failure.Message() == "\"" + text + "\"" + std::string(suffix),
        "the message is not the quoted text and the fixed suffix",
        detail + ", message " + Shown(failure.Message()));
}

} // namespace tavrano::fuzz

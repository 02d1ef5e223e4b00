// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "parseinteger.h"

#include "failure.h"
#include "translation.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <utility>

namespace tavrano {

namespace {

    // The prefixes of the bases other than 10; none is the start of another.
    constexpr std::pair<std::string_view, int> kBasePrefixes[] = {
        { "$", 16 },
        { "x", 16 },
        { "X", 16 },
        { "0x", 16 },
        { "0X", 16 },
        { "%", 2 },
        { "&", 8 },
    };

    std::optional<int32_t> ReadInteger(std::string_view text)
    {
        text.remove_prefix(std::min(text.find_first_not_of(" \t"), text.size()));
        const bool negative = text.starts_with('-');
        if (negative || text.starts_with('+'))
            text.remove_prefix(1);
        int base = 10;
        for (const auto& [prefix, prefixBase] : kBasePrefixes) {
            if (text.starts_with(prefix)) {
                base = prefixBase;
                text.remove_prefix(prefix.size());
                break;
            }
        }
        // std::from_chars takes no sign and no prefix, which are read above,
        // and fails on a value beyond 64 bits.
        const char* const end = text.data() + text.size();
        uint64_t value = 0;
        const auto [stop, error] = std::from_chars(text.data(), end, value, base);
        if (error != std::errc {} || stop != end)
            return std::nullopt;
        // Only values of 32 bits are taken: a decimal one in the signed range,
        // any other as a two's-complement pattern, or its negation up to 2^31.
        const uint64_t limit = negative ? 0x8000'0000u : base == 10 ? 0x7FFF'FFFFu : 0xFFFF'FFFFu;
        if (value > limit)
            return std::nullopt;
        if (negative)
            return static_cast<int32_t>(-static_cast<int64_t>(value));
        return static_cast<int32_t>(static_cast<uint32_t>(value));
    }

} // namespace

int32_t ParseInteger(std::string_view text)
{
    const std::optional<int32_t> value = text.size() > 255 ? std::nullopt : ReadInteger(text);
    if (!value)
        //: The error box's message for a number of questions that is not a whole number; %1 the
        //: text as typed.
        throw Failure(Arg(Translate("Failure", "\"%1\" is an invalid integer"), { text }));
    return *value;
}

} // namespace tavrano

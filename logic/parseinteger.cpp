#include "parseinteger.h"

#include "failure.h"

#include <charconv>
#include <optional>
#include <string>

namespace tavrano {

namespace {

    std::optional<int32_t> ReadInteger(std::string_view text)
    {
        size_t i = 0;
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
            ++i;
        bool negative = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            negative = text[i++] == '-';
        int base = 10;
        const std::string_view rest = text.substr(i);
        if (rest.starts_with('$') || rest.starts_with('x') || rest.starts_with('X')) {
            base = 16;
            i += 1;
        } else if (rest.starts_with("0x") || rest.starts_with("0X")) {
            base = 16;
            i += 2;
        } else if (rest.starts_with('%')) {
            base = 2;
            i += 1;
        } else if (rest.starts_with('&')) {
            base = 8;
            i += 1;
        }
        // std::from_chars takes no sign and no prefix, which are read above,
        // and fails on a value beyond 64 bits.
        const char* const end = text.data() + text.size();
        uint64_t value = 0;
        const auto [stop, error] = std::from_chars(text.data() + i, end, value, base);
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
        throw Failure('"' + std::string(text) + "\" is an invalid integer");
    return *value;
}

} // namespace tavrano

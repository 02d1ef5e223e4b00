// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "spokentext.h"

#include "numberformat.h"
#include "numbertext.h"

#include <optional>

namespace tavrano {

namespace {

    bool IsDigit(char c)
    {
        return c >= '0' && c <= '9';
    }

    // The digits at the start of the text, taken off it.
    std::string_view TakeDigits(std::string_view& text)
    {
        size_t count = 0;
        while (count < text.size() && IsDigit(text[count]))
            ++count;
        std::string_view digits = text.substr(0, count);
        text.remove_prefix(count);
        return digits;
    }

    // "minus " or "plus " for a sign at the start of the text, taken off it.
    std::string_view TakeSign(std::string_view& text)
    {
        if (text.starts_with('-')) {
            text.remove_prefix(1);
            return "minus ";
        }
        if (text.starts_with('+')) {
            text.remove_prefix(1);
            return "plus ";
        }
        return "";
    }

    // The number text in speech, or nothing when it is no number text: a sign,
    // digits, the decimal separator and digits, an exponent, as the number
    // texts and a typed exponent write them; or an infinity or NaN.
    std::optional<std::string> Spoken(std::string_view text, char separator)
    {
        std::string spoken(TakeSign(text));
        if (text == "Inf")
            return spoken + "infinity";
        if (text == "Nan" && spoken.empty())
            return "not a number";

        std::string_view whole = TakeDigits(text);
        if (whole.empty())
            return std::nullopt;
        spoken += whole;
        if (text.starts_with(separator)) {
            text.remove_prefix(1);
            std::string_view fraction = TakeDigits(text);
            if (fraction.empty())
                return std::nullopt;
            // The point whatever the locale: an English voice says it.
            spoken.append(".").append(fraction);
        }
        if (text.starts_with('E') || text.starts_with('e')) {
            text.remove_prefix(1);
            std::string_view sign = TakeSign(text);
            std::string_view exponent = TakeDigits(text);
            if (exponent.empty())
                return std::nullopt;
            spoken.append(" times 10 to the power of ")
                .append(sign == "plus " ? "" : sign)
                .append(exponent);
        }
        if (!text.empty())
            return std::nullopt;
        return spoken;
    }

    // One character of UTF-8 text: its code point, or nothing for a byte
    // that does not begin a well-formed sequence; and its length in bytes.
    struct Decoded {
        std::optional<char32_t> codePoint;
        size_t length = 1;
    };

    Decoded Decode(std::string_view text)
    {
        const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
        const unsigned char first = byte(0);
        if (first < 0x80)
            return { first, 1 };
        size_t length = 0;
        char32_t codePoint = 0;
        char32_t least = 0;
        if (first >= 0xC2 && first <= 0xDF) {
            length = 2;
            codePoint = first & 0x1F;
            least = 0x80;
        } else if (first >= 0xE0 && first <= 0xEF) {
            length = 3;
            codePoint = first & 0x0F;
            least = 0x800;
        } else if (first >= 0xF0 && first <= 0xF4) {
            length = 4;
            codePoint = first & 0x07;
            least = 0x10000;
        } else {
            return {};
        }
        if (text.size() < length)
            return {};
        for (size_t i = 1; i < length; ++i) {
            if ((byte(i) & 0xC0) != 0x80)
                return {};
            codePoint = (codePoint << 6) | (byte(i) & 0x3F);
        }
        // Overlong forms, surrogates and values beyond Unicode are not characters.
        if (codePoint < least || (codePoint >= 0xD800 && codePoint <= 0xDFFF)
            || codePoint > 0x10FFFF)
            return {};
        return { codePoint, length };
    }

    struct CharacterName {
        char32_t codePoint;
        const char* name;
    };

    // Characters a synthesizer would pass over in silence or read as a pause,
    // and those a pupil may paste from elsewhere in place of a sign or digit.
    // The names are plain words: a speech server names a sign, a hyphen too,
    // in what it is given.
    constexpr CharacterName kNames[] = {
        { U'\0', "null character" },
        { U'\t', "tab" },
        { U'\n', "line feed" },
        { U'\r', "carriage return" },
        { U' ', "space" },
        { U'!', "exclamation mark" },
        { U'"', "quote" },
        { U'#', "number sign" },
        { U'$', "dollar sign" },
        { U'%', "percent sign" },
        { U'&', "ampersand" },
        { U'\'', "apostrophe" },
        { U'(', "left parenthesis" },
        { U')', "right parenthesis" },
        { U'*', "asterisk" },
        { U'+', "plus" },
        { U',', "comma" },
        { U'-', "minus" },
        { U'.', "point" },
        { U'/', "slash" },
        { U':', "colon" },
        { U';', "semicolon" },
        { U'<', "less than sign" },
        { U'=', "equals sign" },
        { U'>', "greater than sign" },
        { U'?', "question mark" },
        { U'@', "at sign" },
        { U'[', "left square bracket" },
        { U'\\', "backslash" },
        { U']', "right square bracket" },
        { U'^', "caret" },
        { U'_', "underscore" },
        { U'`', "backtick" },
        { U'{', "left curly bracket" },
        { U'|', "vertical bar" },
        { U'}', "right curly bracket" },
        { U'~', "tilde" },
        { U'\x7F', "delete character" },
        { U'\u00A0', "no break space" },
        { U'\u00AD', "soft hyphen" },
        { U'\u00B0', "degree sign" },
        { U'\u00B2', "superscript two" },
        { U'\u00B3', "superscript three" },
        { U'\u00B7', "middle dot" },
        { U'\u00B9', "superscript one" },
        { U'\u00BC', "one quarter" },
        { U'\u00BD', "one half" },
        { U'\u00BE', "three quarters" },
        { U'\u00D7', "multiplication sign" },
        { U'\u00F7', "division sign" },
        { U'\u03C0', "pi" },
        { U'\u03C9', "omega" },
        { U'\u060C', "Arabic comma" },
        { U'\u066B', "Arabic decimal separator" },
        { U'\u066C', "Arabic thousands separator" },
        { U'\u2002', "en space" },
        { U'\u2003', "em space" },
        { U'\u2009', "thin space" },
        { U'\u200B', "zero width space" },
        { U'\u200C', "zero width non joiner" },
        { U'\u200D', "zero width joiner" },
        { U'\u200E', "left to right mark" },
        { U'\u200F', "right to left mark" },
        { U'\u2010', "hyphen" },
        { U'\u2011', "non breaking hyphen" },
        { U'\u2013', "en dash" },
        { U'\u2014', "em dash" },
        { U'\u2018', "left single quote" },
        { U'\u2019', "right single quote" },
        { U'\u201C', "left double quote" },
        { U'\u201D', "right double quote" },
        { U'\u2022', "bullet" },
        { U'\u2026', "ellipsis" },
        { U'\u202F', "narrow no break space" },
        { U'\u2060', "word joiner" },
        { U'\u2212', "minus sign" },
        { U'\u3002', "ideographic full stop" },
        { U'\uFEFF', "zero width no break space" },
        { U'\uFF0C', "fullwidth comma" },
        { U'\uFF0E', "fullwidth full stop" },
    };

    // Digits of other scripts, which do not read as digits here, by their zero.
    constexpr CharacterName kOtherDigits[] = {
        { U'\u0660', "Arabic Indic digit " },
        { U'\u06F0', "Persian digit " },
        { U'\u0966', "Devanagari digit " },
        { U'\uFF10', "fullwidth digit " },
    };

    std::string NameOf(const Decoded& character, std::string_view bytes)
    {
        if (!character.codePoint)
            return "invalid byte";
        const char32_t c = *character.codePoint;
        for (const CharacterName& known : kNames)
            if (known.codePoint == c)
                return known.name;
        if (c >= U'0' && c <= U'9')
            return std::string(1, static_cast<char>(c));
        // In a list a synthesizer reads a single letter by its name.
        if (c >= U'a' && c <= U'z')
            return std::string(1, static_cast<char>(c));
        if (c >= U'A' && c <= U'Z')
            return "capital " + std::string(1, static_cast<char>(c - U'A' + U'a'));
        if (c < 0x20 || (c >= 0x80 && c < 0xA0))
            return "control character " + IntegerText(c);
        for (const CharacterName& zero : kOtherDigits)
            if (c >= zero.codePoint && c <= zero.codePoint + 9)
                return zero.name + IntegerText(c - zero.codePoint);
        // A voice that knows the character names it; one that does not still
        // says that a character is there.
        return "character " + std::string(bytes);
    }

} // namespace

std::string SpokenNumber(std::string_view numberText)
{
    if (std::optional<std::string> spoken
        = Spoken(numberText, CurrentNumberFormat().decimalSeparator))
        return *spoken;
    return SpokenCharacters(numberText);
}

std::string SpokenCharacters(std::string_view text)
{
    if (text.empty())
        return "empty";
    std::string spoken;
    size_t count = 0;
    while (!text.empty()) {
        const Decoded character = Decode(text);
        if (count < kSpokenCharactersLimit) {
            if (count > 0)
                spoken += ", ";
            spoken += NameOf(character, text.substr(0, character.length));
        }
        ++count;
        text.remove_prefix(character.length);
    }
    if (count > kSpokenCharactersLimit) {
        const size_t rest = count - kSpokenCharactersLimit;
        spoken += ", and " + IntegerText(static_cast<int64_t>(rest))
            + (rest == 1 ? " more character" : " more characters");
    }
    return spoken;
}

} // namespace tavrano

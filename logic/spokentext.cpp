// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "spokentext.h"

#include "numberformat.h"
#include "numbertext.h"
#include "translation.h"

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

    enum class Sign { None, Minus, Plus };

    // A sign at the start of the text, taken off it.
    Sign TakeSign(std::string_view& text)
    {
        if (text.starts_with('-')) {
            text.remove_prefix(1);
            return Sign::Minus;
        }
        if (text.starts_with('+')) {
            text.remove_prefix(1);
            return Sign::Plus;
        }
        return Sign::None;
    }

    std::string WithSign(Sign sign, const std::string& spoken)
    {
        switch (sign) {
        case Sign::Minus:
            //: A negative number, as spoken: "minus 3".
            return Arg(Translate("SpokenText", "minus %1"), { spoken });
        case Sign::Plus:
            //: A number with a plus sign, as spoken: "plus 3".
            return Arg(Translate("SpokenText", "plus %1"), { spoken });
        default:
            return spoken;
        }
    }

    // The digits one by one, apart, for a voice to say each: "0 5", never "5".
    std::string OneByOne(std::string_view digits)
    {
        std::string apart;
        for (char digit : digits) {
            if (!apart.empty())
                apart += ' ';
            apart += digit;
        }
        return apart;
    }

    // The whole part and the fraction with the decimal separator between
    // them, in the words of the pupil's language.
    std::string WithSeparator(std::string_view whole, char separator, std::string_view fraction)
    {
        const std::string wholeText(whole);
        const std::string apart = OneByOne(fraction);
        const std::string asWritten(fraction);
        // %1 the whole part, %2 the digits after the separator one by one
        // ("0 5"), %3 as written ("05"): a voice reads the digits after a
        // written point one by one itself, but after a word as one number.
        if (separator == '.')
            //: A number with a decimal point, as spoken. %1 the whole part, %2 the digits after the
            //: point apart ("0 5"), %3 together ("05"). An English voice says "0.05" as "zero point
            //: zero five"; after a word, use %2, so that no zero is lost: "0 Punkt 0 5".
            return Arg(Translate("SpokenText", "%1.%3", "a number with a decimal point"),
                { wholeText, apart, asWritten });
        if (separator == ',')
            //: A number with a decimal comma, as spoken. %1 the whole part, %2 the digits after the
            //: comma apart ("0 5"), %3 together ("05"): "0 Komma 0 5".
            return Arg(Translate("SpokenText", "%1 comma %2", "a number with a decimal comma"),
                { wholeText, apart, asWritten });
        //: A number with a decimal separator other than a point or a comma, as spoken. %1 the whole
        //: part, %2 the separator's name, %3 the digits after it apart.
        return Arg(Translate("SpokenText", "%1 %2 %3", "a number with another decimal separator"),
            { wholeText, SpokenCharacters(std::string(1, separator)), apart });
    }

    // The number text in speech, or nothing when it is no number text: a sign,
    // digits, the decimal separator and digits, an exponent, as the number
    // texts and a typed exponent write them; or an infinity or NaN.
    std::optional<std::string> Spoken(std::string_view text, char separator)
    {
        const Sign sign = TakeSign(text);
        if (text == "Inf")
            return WithSign(sign, Translate("SpokenText", "infinity"));
        if (text == "Nan" && sign == Sign::None)
            return Translate("SpokenText", "not a number");

        std::string_view whole = TakeDigits(text);
        if (whole.empty())
            return std::nullopt;
        std::string spoken(whole);
        if (text.starts_with(separator)) {
            text.remove_prefix(1);
            std::string_view fraction = TakeDigits(text);
            if (fraction.empty())
                return std::nullopt;
            spoken = WithSeparator(whole, separator, fraction);
        }
        spoken = WithSign(sign, spoken);
        if (text.starts_with('E') || text.starts_with('e')) {
            text.remove_prefix(1);
            const Sign exponentSign = TakeSign(text);
            std::string_view exponent = TakeDigits(text);
            if (exponent.empty())
                return std::nullopt;
            const std::string power = WithSign(
                exponentSign == Sign::Plus ? Sign::None : exponentSign, std::string(exponent));
            //: A number in the exponent form, as spoken: "4.0 times 10 to the power of minus 3".
            spoken
                = Arg(Translate("SpokenText", "%1 times 10 to the power of %2"), { spoken, power });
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
        { U'\0', TAVRANO_TRANSLATE_NOOP("SpokenText", "null character") },
        { U'\t', TAVRANO_TRANSLATE_NOOP("SpokenText", "tab") },
        { U'\n', TAVRANO_TRANSLATE_NOOP("SpokenText", "line feed") },
        { U'\r', TAVRANO_TRANSLATE_NOOP("SpokenText", "carriage return") },
        { U' ', TAVRANO_TRANSLATE_NOOP("SpokenText", "space") },
        { U'!', TAVRANO_TRANSLATE_NOOP("SpokenText", "exclamation mark") },
        { U'"', TAVRANO_TRANSLATE_NOOP("SpokenText", "quote") },
        { U'#', TAVRANO_TRANSLATE_NOOP("SpokenText", "number sign") },
        { U'$', TAVRANO_TRANSLATE_NOOP("SpokenText", "dollar sign") },
        { U'%', TAVRANO_TRANSLATE_NOOP("SpokenText", "percent sign") },
        { U'&', TAVRANO_TRANSLATE_NOOP("SpokenText", "ampersand") },
        { U'\'', TAVRANO_TRANSLATE_NOOP("SpokenText", "apostrophe") },
        { U'(', TAVRANO_TRANSLATE_NOOP("SpokenText", "left parenthesis") },
        { U')', TAVRANO_TRANSLATE_NOOP("SpokenText", "right parenthesis") },
        { U'*', TAVRANO_TRANSLATE_NOOP("SpokenText", "asterisk") },
        { U'+', TAVRANO_TRANSLATE_NOOP("SpokenText", "plus") },
        { U',', TAVRANO_TRANSLATE_NOOP("SpokenText", "comma") },
        { U'-', TAVRANO_TRANSLATE_NOOP("SpokenText", "minus") },
        { U'.', TAVRANO_TRANSLATE_NOOP("SpokenText", "point") },
        { U'/', TAVRANO_TRANSLATE_NOOP("SpokenText", "slash") },
        { U':', TAVRANO_TRANSLATE_NOOP("SpokenText", "colon") },
        { U';', TAVRANO_TRANSLATE_NOOP("SpokenText", "semicolon") },
        { U'<', TAVRANO_TRANSLATE_NOOP("SpokenText", "less than sign") },
        { U'=', TAVRANO_TRANSLATE_NOOP("SpokenText", "equals sign") },
        { U'>', TAVRANO_TRANSLATE_NOOP("SpokenText", "greater than sign") },
        { U'?', TAVRANO_TRANSLATE_NOOP("SpokenText", "question mark") },
        { U'@', TAVRANO_TRANSLATE_NOOP("SpokenText", "at sign") },
        { U'[', TAVRANO_TRANSLATE_NOOP("SpokenText", "left square bracket") },
        { U'\\', TAVRANO_TRANSLATE_NOOP("SpokenText", "backslash") },
        { U']', TAVRANO_TRANSLATE_NOOP("SpokenText", "right square bracket") },
        { U'^', TAVRANO_TRANSLATE_NOOP("SpokenText", "caret") },
        { U'_', TAVRANO_TRANSLATE_NOOP("SpokenText", "underscore") },
        { U'`', TAVRANO_TRANSLATE_NOOP("SpokenText", "backtick") },
        { U'{', TAVRANO_TRANSLATE_NOOP("SpokenText", "left curly bracket") },
        { U'|', TAVRANO_TRANSLATE_NOOP("SpokenText", "vertical bar") },
        { U'}', "right curly bracket" },
        { U'~', TAVRANO_TRANSLATE_NOOP("SpokenText", "tilde") },
        { U'\x7F', TAVRANO_TRANSLATE_NOOP("SpokenText", "delete character") },
        { U'\u00A0', TAVRANO_TRANSLATE_NOOP("SpokenText", "no break space") },
        { U'\u00AD', TAVRANO_TRANSLATE_NOOP("SpokenText", "soft hyphen") },
        { U'\u00B0', TAVRANO_TRANSLATE_NOOP("SpokenText", "degree sign") },
        { U'\u00B2', TAVRANO_TRANSLATE_NOOP("SpokenText", "superscript two") },
        { U'\u00B3', TAVRANO_TRANSLATE_NOOP("SpokenText", "superscript three") },
        { U'\u00B7', TAVRANO_TRANSLATE_NOOP("SpokenText", "middle dot") },
        { U'\u00B9', TAVRANO_TRANSLATE_NOOP("SpokenText", "superscript one") },
        { U'\u00BC', TAVRANO_TRANSLATE_NOOP("SpokenText", "one quarter") },
        { U'\u00BD', TAVRANO_TRANSLATE_NOOP("SpokenText", "one half") },
        { U'\u00BE', TAVRANO_TRANSLATE_NOOP("SpokenText", "three quarters") },
        { U'\u00D7', TAVRANO_TRANSLATE_NOOP("SpokenText", "multiplication sign") },
        { U'\u00F7', TAVRANO_TRANSLATE_NOOP("SpokenText", "division sign") },
        { U'\u03C0', TAVRANO_TRANSLATE_NOOP("SpokenText", "pi") },
        { U'\u03C9', TAVRANO_TRANSLATE_NOOP("SpokenText", "omega") },
        { U'\u060C', TAVRANO_TRANSLATE_NOOP("SpokenText", "Arabic comma") },
        { U'\u066B', TAVRANO_TRANSLATE_NOOP("SpokenText", "Arabic decimal separator") },
        { U'\u066C', TAVRANO_TRANSLATE_NOOP("SpokenText", "Arabic thousands separator") },
        { U'\u2002', TAVRANO_TRANSLATE_NOOP("SpokenText", "en space") },
        { U'\u2003', TAVRANO_TRANSLATE_NOOP("SpokenText", "em space") },
        { U'\u2009', TAVRANO_TRANSLATE_NOOP("SpokenText", "thin space") },
        { U'\u200B', TAVRANO_TRANSLATE_NOOP("SpokenText", "zero width space") },
        { U'\u200C', TAVRANO_TRANSLATE_NOOP("SpokenText", "zero width non joiner") },
        { U'\u200D', TAVRANO_TRANSLATE_NOOP("SpokenText", "zero width joiner") },
        { U'\u200E', TAVRANO_TRANSLATE_NOOP("SpokenText", "left to right mark") },
        { U'\u200F', TAVRANO_TRANSLATE_NOOP("SpokenText", "right to left mark") },
        { U'\u2010', TAVRANO_TRANSLATE_NOOP("SpokenText", "hyphen") },
        { U'\u2011', TAVRANO_TRANSLATE_NOOP("SpokenText", "non breaking hyphen") },
        { U'\u2013', TAVRANO_TRANSLATE_NOOP("SpokenText", "en dash") },
        { U'\u2014', TAVRANO_TRANSLATE_NOOP("SpokenText", "em dash") },
        { U'\u2018', TAVRANO_TRANSLATE_NOOP("SpokenText", "left single quote") },
        { U'\u2019', TAVRANO_TRANSLATE_NOOP("SpokenText", "right single quote") },
        { U'\u201C', TAVRANO_TRANSLATE_NOOP("SpokenText", "left double quote") },
        { U'\u201D', TAVRANO_TRANSLATE_NOOP("SpokenText", "right double quote") },
        { U'\u2022', TAVRANO_TRANSLATE_NOOP("SpokenText", "bullet") },
        { U'\u2026', TAVRANO_TRANSLATE_NOOP("SpokenText", "ellipsis") },
        { U'\u202F', TAVRANO_TRANSLATE_NOOP("SpokenText", "narrow no break space") },
        { U'\u2060', TAVRANO_TRANSLATE_NOOP("SpokenText", "word joiner") },
        { U'\u2212', TAVRANO_TRANSLATE_NOOP("SpokenText", "minus sign") },
        { U'\u3002', TAVRANO_TRANSLATE_NOOP("SpokenText", "ideographic full stop") },
        { U'\uFEFF', TAVRANO_TRANSLATE_NOOP("SpokenText", "zero width no break space") },
        { U'\uFF0C', TAVRANO_TRANSLATE_NOOP("SpokenText", "fullwidth comma") },
        { U'\uFF0E', TAVRANO_TRANSLATE_NOOP("SpokenText", "fullwidth full stop") },
    };

    // Digits of other scripts, which do not read as digits here, by their zero.
    constexpr CharacterName kOtherDigits[] = {
        { U'\u0660', TAVRANO_TRANSLATE_NOOP("SpokenText", "Arabic Indic digit %1") },
        { U'\u06F0', TAVRANO_TRANSLATE_NOOP("SpokenText", "Persian digit %1") },
        { U'\u0966', TAVRANO_TRANSLATE_NOOP("SpokenText", "Devanagari digit %1") },
        { U'\uFF10', TAVRANO_TRANSLATE_NOOP("SpokenText", "fullwidth digit %1") },
    };

    std::string NameOf(const Decoded& character, std::string_view bytes)
    {
        if (!character.codePoint)
            return Translate("SpokenText", "invalid byte");
        const char32_t c = *character.codePoint;
        for (const CharacterName& known : kNames)
            if (known.codePoint == c)
                return Translate("SpokenText", known.name);
        if (c >= U'0' && c <= U'9')
            return std::string(1, static_cast<char>(c));
        // In a list a synthesizer reads a single letter by its name.
        if (c >= U'a' && c <= U'z')
            return std::string(1, static_cast<char>(c));
        if (c >= U'A' && c <= U'Z')
            //: An uppercase letter, as spoken: "capital b".
            return Arg(Translate("SpokenText", "capital %1"),
                { std::string(1, static_cast<char>(c - U'A' + U'a')) });
        if (c < 0x20 || (c >= 0x80 && c < 0xA0))
            return Arg(Translate("SpokenText", "control character %1"), { IntegerText(c) });
        for (const CharacterName& zero : kOtherDigits)
            if (c >= zero.codePoint && c <= zero.codePoint + 9)
                return Arg(Translate("SpokenText", zero.name), { IntegerText(c - zero.codePoint) });
        // A voice that knows the character names it; one that does not still
        // says that a character is there.
        //: A character without a name of its own, given as it is for the voice to name.
        return Arg(Translate("SpokenText", "character %1"), { bytes });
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
        //: A field's text that has no character.
        return Translate("SpokenText", "empty");
    std::string spoken;
    size_t count = 0;
    while (!text.empty()) {
        const Decoded character = Decode(text);
        if (count < kSpokenCharactersLimit) {
            if (count > 0)
                //: Between two characters named one after the other: "1, 2, comma".
                spoken += Translate("SpokenText", ", ", "between named characters");
            spoken += NameOf(character, text.substr(0, character.length));
        }
        ++count;
        text.remove_prefix(character.length);
    }
    if (count > kSpokenCharactersLimit) {
        const size_t rest = count - kSpokenCharactersLimit;
        // English counts one apart; every language counts more with its forms.
        if (rest == 1) {
            //: After the first 40 characters named, when one more is left.
            spoken = Arg(Translate("SpokenText", "%1, and 1 more character"), { spoken });
        } else {
            const int more = static_cast<int>(rest);
            //: After the first 40 characters named: how many more there are.
            const std::string pattern
                = Translate("SpokenText", "%1, and %n more characters", nullptr, more);
            spoken = Arg(pattern, { spoken });
        }
    }
    return spoken;
}

} // namespace tavrano

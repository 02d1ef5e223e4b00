// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "translation.h"

#include "numbertext.h"

#include <utility>

namespace tavrano {

namespace {

    // Holds the one translator that Translate reads and SetTranslator replaces; it is empty until
    // the first SetTranslator call.
    Translator& CurrentTranslator()
    {
        static Translator translator;
        return translator;
    }

} // namespace

std::string Translate(const char* context, const char* text, const char* disambiguation, int n)
{
    const Translator& translator = CurrentTranslator();
    std::string translated = translator ? translator(context, text, disambiguation, n) : text;
    // The default n of -1 marks an uncounted text, whose "%n" stays; a count of 0 is still filled
    // in.
    if (n >= 0) {
        const std::string count = IntegerText(n);
        for (size_t at = translated.find("%n"); at != std::string::npos;
             at = translated.find("%n", at + count.size()))
            translated.replace(at, 2, count);
    }
    return translated;
}

void SetTranslator(Translator translator)
{
    CurrentTranslator() = std::move(translator);
}

std::string Arg(std::string_view pattern, std::initializer_list<std::string_view> arguments)
{
    std::string text;
    text.reserve(pattern.size() + 32);
    for (size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        // A character below '1' wraps round to a huge index, so the digit test must accompany the
        // bounds check. With two arguments, "%3" gives index 2 and stays as written.
        const size_t index = static_cast<size_t>(next - '1');
        if (pattern[i] == '%' && next >= '1' && next <= '9' && index < arguments.size()) {
            // Inserted text is not scanned again, so a "%2" inside an argument survives unchanged.
            text += *(arguments.begin() + index);
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

} // namespace tavrano

// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Any bytes: ParseInteger gives the value the grammar promises, or fails with
// the text quoted. The separator settings must not matter to it.

#include "failure.h"
#include "fuzzcheck.h"
#include "numberformat.h"
#include "parseinteger.h"
#include "parsemodel.h"

#include <cstdint>
#include <string>

using namespace tavrano;
using namespace tavrano::fuzz;

namespace {

void CheckUnder(NumberFormat format, const std::string& text)
{
    SetNumberFormat(format);
    std::optional<IntegerReading> expected = ModelParseInteger(text);
    std::string shownText = "text " + Shown(text);
    try {
        int32_t value = ParseInteger(text);
        Require(
            expected.has_value(), "a text outside the grammar was read as an integer", shownText);
        Require(value == expected->value,
            "read " + std::to_string(value) + ", expected " + std::to_string(expected->value),
            shownText);
    } catch (const Failure& failure) {
        Require(!expected.has_value() || !expected->exact, "an integer of the grammar was rejected",
            shownText);
        RequireQuotedMessage(failure, text, " is an invalid integer", shownText);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string text(reinterpret_cast<const char*>(data), size);
    CheckUnder({ '.', ',' }, text);
    CheckUnder({ ',', '.' }, text);
    return 0;
}

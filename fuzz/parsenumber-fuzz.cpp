// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Any bytes under both separator settings: ParseNumber gives the value the
// grammar promises, or fails with the text quoted and nothing else.

#include "failure.h"
#include "fuzzcheck.h"
#include "numberformat.h"
#include "parsemodel.h"
#include "parsenumber.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

using namespace tavrano;
using namespace tavrano::fuzz;

namespace {

// Feeds the raw input to ParseNumber under two opposite separator settings and compares each
// result with ModelParseNumber. A returned value must match the model's, and a Failure is right
// only where the model gives none. Any mismatch aborts through Require, so the handler for Failure
// cannot swallow it.
bool SameValue(double a, double b)
{
    if (std::isnan(a) || std::isnan(b))
        return std::isnan(a) && std::isnan(b);
    // Comparing bytes tells -0.0 from 0.0, which == would not.
    return std::memcmp(&a, &b, sizeof a) == 0;
}

void CheckUnder(NumberFormat format, const std::string& text)
{
    // ParseNumber is not passed the format, so it must be set before the call; the model gets the
    // same one as an argument.
    SetNumberFormat(format);
    std::optional<double> expected = ModelParseNumber(text, format);
    std::string setting = std::string("decimal ") + format.decimalSeparator + " thousands "
        + format.thousandsSeparator + ", text " + Shown(text);
    try {
        double value = ParseNumber(text);
        Require(expected.has_value(), "a text outside the grammar was read as a number", setting);
        char shown[64];
        // The model's value can be read here because the Require above does not return without
        // one.
        std::snprintf(shown, sizeof shown, "read %.17g, expected %.17g", value, *expected);
        Require(SameValue(value, *expected), shown, setting);
    } catch (const Failure& failure) {
        Require(!expected.has_value(), "a number of the grammar was rejected", setting);
        RequireQuotedMessage(failure, text, " is an invalid float", setting);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // The explicit size keeps zero bytes inside the text.
    std::string text(reinterpret_cast<const char*>(data), size);
    CheckUnder({ '.', ',' }, text);
    CheckUnder({ ',', '.' }, text);
    return 0;
}

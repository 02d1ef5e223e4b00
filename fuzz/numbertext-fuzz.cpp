// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Any double, taken either as the bit pattern of eight input bytes or as the
// value of a decimal text in the input: NumberText, ExponentText and RFormat
// give the texts of the reference model, in the promised shape, under both
// separator settings, and RFormat fails only where it must.

#include "failure.h"
#include "fuzzcheck.h"
#include "numberformat.h"
#include "numbertext.h"
#include "numbertextmodel.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

using namespace tavrano;
using namespace tavrano::fuzz;

namespace {

std::string Described(double value)
{
    char text[80];
    std::snprintf(text, sizeof text, "value %.17g (%a)", value, value);
    return text;
}

void CheckText(const std::string& what, const std::string& text, const std::string& expected,
    double value, char separator, bool finite)
{
    std::string detail = what + " of " + Described(value) + " gave " + Shown(text);
    if (finite) {
        if (std::optional<std::string> broken = BrokenShape(text, separator))
            Broken(what + " has " + *broken, detail);
    }
    Require(text == expected, what + " differs from the reference " + Shown(expected), detail);
}

void CheckRFormat(double value, int decimals, char separator)
{
    FormatOutcome expected = ModelRFormat(value, decimals, separator);
    std::string what = "RFormat(" + std::to_string(decimals) + ")";
    try {
        std::string text = RFormat(value, decimals);
        Require(expected.text.has_value(), what + " did not fail with " + Shown(expected.failure),
            Described(value) + " gave " + Shown(text));
        CheckText(what, text, *expected.text, value, separator, true);
    } catch (const Failure& failure) {
        Require(!expected.text.has_value(), what + " failed on a value it formats",
            Described(value) + ": " + Shown(failure.what()));
        Require(failure.what() == expected.failure, what + " failed with the wrong message",
            Described(value) + ": " + Shown(failure.what()));
    }
}

std::string WithSeparator(std::string text, char separator)
{
    for (char& c : text)
        if (c == '.')
            c = separator;
    return text;
}

void CheckAll(double value, int decimals, int digits)
{
    bool finite = std::isfinite(value);
    std::string pointTexts[3];
    for (NumberFormat format : { NumberFormat { '.', ',' }, NumberFormat { ',', '.' } }) {
        SetNumberFormat(format);
        char separator = format.decimalSeparator;
        std::string texts[3];

        texts[0] = NumberText(value);
        CheckText(
            "NumberText", texts[0], ModelNumberText(value, separator), value, separator, finite);
        if (finite && value != 0) {
            texts[1] = ExponentText(value, digits);
            CheckText("ExponentText(" + std::to_string(digits) + ")", texts[1],
                ModelExponentText(value, digits, separator), value, separator, true);
        }
        CheckRFormat(value, 2, separator);
        CheckRFormat(value, decimals, separator);
        try {
            texts[2] = RFormat(value, 2);
        } catch (const Failure&) {
        }

        for (int i = 0; i < 3; ++i) {
            if (separator == '.')
                pointTexts[i] = texts[i];
            else
                Require(texts[i] == WithSeparator(pointTexts[i], ','),
                    "the texts under the two settings differ in more than the separator",
                    Described(value) + ": " + Shown(pointTexts[i]) + " and " + Shown(texts[i]));
        }
    }
}

} // namespace

// Input: a mode byte ('t' reads the rest as a decimal text, anything else
// takes the next eight bytes as the bit pattern), then the decimals ('0' + 1
// + d, for -1 to 6) and the digits ('0' + n, for 0 to 20) of the calls.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 3)
        return 0;
    int decimals = int(uint8_t(data[1] - '0') % 8) - 1;
    int digits = int(uint8_t(data[2] - '0') % 21);
    double value = 0;
    if (data[0] == 't') {
        std::string text(reinterpret_cast<const char*>(data + 3), size - 3);
        value = std::strtod(text.c_str(), nullptr);
    } else {
        uint64_t bits = 0;
        std::memcpy(&bits, data + 3, std::min<size_t>(size - 3, sizeof bits));
        std::memcpy(&value, &bits, sizeof value);
    }
    CheckAll(value, decimals, digits);
    return 0;
}

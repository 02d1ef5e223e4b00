// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// One whole evaluation with nine arbitrary field texts: the press of "Answer"
// either marks exactly the wrong fields and writes the verdict, or fails with
// the message of the first bad text and leaves the window and the counters
// as they were.
//
// Input: nine texts, each ended by a backslash and one more byte (a doubled
// backslash is a backslash in the text); then, from the input's end, the
// seed of the question and a byte whose low bit picks the separators.

#include "evaluationoracle.h"
#include "fuzzcheck.h"
#include "numberformat.h"
#include "windowstateview.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>

using namespace tavrano;
using namespace tavrano::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider input(data, size);
    uint32_t seed = input.ConsumeIntegral<uint32_t>();
    bool comma = input.ConsumeBool();
    std::array<std::string, 9> texts;
    for (std::string& text : texts)
        text = input.ConsumeRandomLengthString(size);

    SetNumberFormat(comma ? NumberFormat { ',', '.' } : NumberFormat { '.', ',' });
    soak::WindowStateView view;
    Exercise exercise(view);
    exercise.FormCreate(seed);
    exercise.btExerciseClick();
    Require(view.window.caption == "Answer", "the first press did not present a question");
    for (size_t i = 0; i < 9; ++i)
        view.window[soak::kComparedFields[i].field].text = texts[i];

    if (std::optional<std::string> broken = soak::PressAnswer(exercise, view)) {
        std::string detail = "seed " + std::to_string(seed) + (comma ? ", decimal comma" : "");
        for (const std::string& text : texts)
            detail += ", " + Shown(text);
        Broken(*broken, detail);
    }
    return 0;
}

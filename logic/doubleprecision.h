// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace tavrano {

// While one lives, every double operation of the thread that made it is
// rounded to a double's 53 significant bits, as the exercise's arithmetic is
// written. It matters only on 32-bit x86 without SSE2, Debian's i386
// baseline: there the x87 unit computes with 64 bits by default
// (FLT_EVAL_METHOD 2) and rounds again when a value is stored, which gives
// other last bits, and so other two-decimal texts, than every other machine
// (a force of 16.34 for 16.33). It sets the x87 precision control and puts
// the caller's back on leaving. The rounding mode is left as it is: the
// program never changes it. The wider exponent range of the x87 registers
// stays; the build stores every variable of the logic as a double there
// (-ffloat-store), so a value that leaves the double range is infinite as on
// every other machine. Elsewhere it does nothing.
class DoublePrecision {
public:
    DoublePrecision();
    ~DoublePrecision();
    DoublePrecision(const DoublePrecision&) = delete;
    DoublePrecision& operator=(const DoublePrecision&) = delete;

private:
    // The caller's x87 control word; unused where there is none.
    [[maybe_unused]] unsigned short saved_ = 0;
};

} // namespace tavrano

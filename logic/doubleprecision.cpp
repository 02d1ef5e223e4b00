// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "doubleprecision.h"

#include <cfloat>

// The x87 control word is set through its own instructions; no standard call
// reaches its precision field (<cfenv> has only the rounding mode and the
// flags). Both functions are out of line, so that the compiler moves none of
// the caller's arithmetic across the change.
#if FLT_EVAL_METHOD == 2 && (defined(__i386__) || defined(__x86_64__)) && defined(__GNUC__)
#define TAVRANO_X87_PRECISION 1
#endif

namespace tavrano {

#ifdef TAVRANO_X87_PRECISION
namespace {
    // Bits 8 and 9 of the control word: 00 is 24 bits, 10 is 53, 11 is 64.
    constexpr unsigned short kPrecisionMask = 0x0300;
    constexpr unsigned short kPrecision53 = 0x0200;
} // namespace

DoublePrecision::DoublePrecision()
{
    asm volatile("fnstcw %0" : "=m"(saved_));
    const unsigned short word
        = static_cast<unsigned short>((saved_ & ~kPrecisionMask) | kPrecision53);
    asm volatile("fldcw %0" : : "m"(word) : "memory");
}

DoublePrecision::~DoublePrecision()
{
    asm volatile("fldcw %0" : : "m"(saved_) : "memory");
}
#else
DoublePrecision::DoublePrecision() = default;
DoublePrecision::~DoublePrecision() = default;
#endif

} // namespace tavrano

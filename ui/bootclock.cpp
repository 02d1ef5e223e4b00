// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "bootclock.h"

#if defined(__linux__)
#include <time.h>
#else
#include <chrono>
#endif

namespace tavrano {

uint32_t MillisecondsSinceBoot()
{
#if defined(__linux__)
    // The boot-time clock counts from the system's start, time asleep included.
    timespec now {};
    clock_gettime(CLOCK_BOOTTIME, &now);
    uint64_t milliseconds
        = static_cast<uint64_t>(now.tv_sec) * 1000u + static_cast<uint64_t>(now.tv_nsec) / 1000000u;
#else
    // Elsewhere the steady clock, whose epoch is the system's start on the
    // usual platforms, though the standard does not promise it.
    auto since = std::chrono::steady_clock::now().time_since_epoch();
    auto milliseconds = static_cast<uint64_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
#endif
    return static_cast<uint32_t>(milliseconds);
}

} // namespace tavrano

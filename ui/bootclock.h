// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace tavrano {

// The low 32 bits of the milliseconds since the system started.
uint32_t MillisecondsSinceBoot();

} // namespace tavrano

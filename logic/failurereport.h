// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace tavrano {

// The error box's text for a failure's message: the message with one full
// stop at its end, an empty line, and the two lines that explain the buttons.
// Line breaks are CR LF.
std::string FailureReportText(std::string_view message);

} // namespace tavrano

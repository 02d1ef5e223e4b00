// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "failurereport.h"

#include "translation.h"

namespace tavrano {

std::string FailureReportText(std::string_view message)
{
    std::string text(message);
    if (!text.empty() && text.back() != '.')
        text += '.';
    //: The error box's text after the failure's message, in its lines. OK and Abort are the box's
    //: buttons.
    text += Translate("Failure",
        "\r\n\r\nPress OK to ignore and risk data corruption.\r\nPress Abort to kill the "
        "program.");
    return text;
}

} // namespace tavrano

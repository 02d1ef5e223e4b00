// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "failurereport.h"

#include <gtest/gtest.h>

#include <string>

namespace tavrano {
namespace {

    // Checks that a report is the failure's message, closed by a full stop where it lacks one,
    // followed by fixed button help that starts with two line breaks.
    constexpr const char* kButtons = "\r\n\r\nPress OK to ignore and risk data "
                                     "corruption.\r\nPress Abort to kill the program.";

    TEST(FailureReport, EndsTheMessageInExactlyOneFullStop)
    {
        struct Case {
            const char* message;
            const char* shown;
        };
        // Only the last character counts: "12." in quotes ends in a quotation mark, so it still
        // gains a stop. An empty message gains none.
        for (Case c : { Case { "\"abc\" is an invalid float", "\"abc\" is an invalid float." },
                 Case { "\"1.\" is an invalid integer.", "\"1.\" is an invalid integer." },
                 Case { "Floating point overflow", "Floating point overflow." },
                 Case { "\"12.\"", "\"12.\"." }, Case { ".", "." }, Case { "", "" } }) {
            EXPECT_EQ(FailureReportText(c.message), std::string(c.shown) + kButtons) << c.message;
        }
    }

} // namespace
} // namespace tavrano

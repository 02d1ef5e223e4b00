// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "exerciseview.h"

#include <stdexcept>
#include <string>
#include <utility>

namespace tavrano {

// A failure that ends the handler it arises in; what() is the message the
// user sees in the error box.
class Failure : public std::runtime_error {
public:
    explicit Failure(const std::string& message)
        : std::runtime_error(message)
        , message_(message)
    {
    }

    // The whole message: what() ends at a NUL character, which a pasted text
    // may hold.
    const std::string& Message() const noexcept { return message_; }

private:
    std::string message_;
};

// Why an answer cannot be used.
enum class AnswerFault {
    NotANumber, // "12,,3"
    Uncomparable, // a number whose two-decimal text cannot be made: "Inf", "1e400"
};

// A field's text that Answer cannot use: the message of the failure, the
// field, its text and why, for the window to take the pupil there once the
// error box is closed.
class UnreadableAnswer : public Failure {
public:
    UnreadableAnswer(const Failure& failure, Field field, std::string text,
        AnswerFault fault = AnswerFault::NotANumber)
        : Failure(failure.Message())
        , field_(field)
        , text_(std::move(text))
        , fault_(fault)
    {
    }

    Field field() const noexcept { return field_; }
    const std::string& text() const noexcept { return text_; }
    AnswerFault fault() const noexcept { return fault_; }

private:
    Field field_;
    std::string text_;
    AnswerFault fault_;
};

} // namespace tavrano

// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <stdexcept>
#include <string>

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

} // namespace tavrano

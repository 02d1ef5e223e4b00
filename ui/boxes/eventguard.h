// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "boxes/boxes.h"
#include "failure.h"

#include <exception>
#include <utility>

class QWidget;

namespace tavrano {

// Runs an event handler so that a failure ends only the handler: it is shown
// in the error box, and the event loop goes on with the state the handler left.
// After the box of an answer that cannot be read, and only then, afterBox is
// given the failure.
template <class Handler, class AfterBox>
void RunGuarded(QWidget* parent, Handler&& handler, AfterBox&& afterBox)
{
    try {
        std::forward<Handler>(handler)();
    } catch (const UnreadableAnswer& failure) {
        ReportFailure(parent, failure.Message());
        std::forward<AfterBox>(afterBox)(failure);
    } catch (const Failure& failure) {
        ReportFailure(parent, failure.Message());
    } catch (const std::exception& failure) {
        ReportFailure(parent, failure.what());
    } catch (...) {
        ReportFailure(parent, "Unknown failure");
    }
}

template <class Handler> void RunGuarded(QWidget* parent, Handler&& handler)
{
    RunGuarded(parent, std::forward<Handler>(handler), [](const UnreadableAnswer&) {});
}

} // namespace tavrano

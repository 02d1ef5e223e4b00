// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace tavrano {

// From now on, a line edit's caret moves reach the accessibility bus only
// while the edit has the keyboard focus.
//
// A press writes up to eleven fields, and each write moves the caret of an
// edit that no screen reader follows: 440 of the 855 events that forty quick
// presses gave Orca 43, which works through them one by one, about 20 ms
// each, before the announcement that ends the run. A caret event of an edit
// that is about to be focused also no longer reaches Orca before its focus.
// Every other event goes on as Qt sends it.
void SendOnlyFocusedCarets();

} // namespace tavrano

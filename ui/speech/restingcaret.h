// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

namespace tavrano {

// From now on, where the screen reader needs it (speechworkarounds.h), an
// edit on the content area whose focus moves to another control of the window
// has its caret put at the start of its text, where the window puts it after
// writing a text.
//
// Replacing an edit's text moves its caret unless it is already at the start.
// When that happens in the same turn as the focus moving into the edit, as
// when a question is presented, Qt 6.4's caret event can reach Orca 43 after
// the edit has become focused, and Orca then takes the edit as focused without
// saying anything. A caret at rest leaves nothing to move; resting it when the
// focus leaves keeps its event on an edit that is no longer focused. The
// caret stays where the pupil left it when the whole window loses the focus,
// to another window or to one of its own boxes: typing on there must go on
// where it stopped.
void RestCaretsWhenFocusLeaves(QWidget* contentArea);

} // namespace tavrano

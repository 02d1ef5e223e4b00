// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace tavrano {

// From now on, a line edit that takes the focus has its focus reach the
// screen reader before anything about its selection or caret.
//
// Tab into a line edit selects its text in the edit's own focus-in handler,
// which Qt 6.4 runs before it tells the accessibility bus of the new focus.
// Orca 43 then reads the selection on its own ("81.68", "selected") and reads
// the field again for the focus. The edit's selection and caret events sent
// before its focus are dropped: the focus is read with the edit as it then
// is, selection included.
void AnnounceFocusFirst();

} // namespace tavrano

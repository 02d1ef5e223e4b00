// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace tavrano {

// From now on, where the screen reader needs it (speechworkarounds.h), a popup
// of the program, such as an open menu, leaves the keyboard to the window
// once it is shown, so that the screen reader's keys reach the screen reader
// alone and never the popup.
//
// Qt grabs the whole keyboard for an open popup. Orca 48 takes its keys (the
// numeric keypad, Insert with a key) by passive grabs on the window with the
// keyboard focus, which a client's grab of the whole keyboard overrides: its
// KP_Enter, Where Am I, then reached the open menu as Enter and activated
// the item, while Orca also spoke where it was. (Orca 43 takes its keys from
// Qt's own report of each key on the accessibility bus, which Qt drops when
// Orca says it took the key.) Without the grab the window keeps the keyboard
// focus, as it does under the grab, and Qt hands the popup every key that
// reaches the window.
void LeavePopupKeysToTheScreenReader();

} // namespace tavrano

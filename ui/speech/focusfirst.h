// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QLineEdit;
class QWidget;

namespace tavrano {

// From now on, a line edit entered by the keyboard selects its text only
// after its focus has gone out on the accessibility bus, where the screen
// reader needs it (speechworkarounds.h).
//
// A line edit selects its text in its own focus-in handler, which runs before
// Qt tells the bus of the new focus. Orca 43 then reads the selection on its
// own ("81.68", "selected") and reads the field again for the focus. An edit
// selecting after its focus is read once, selection included.
void SelectTextAfterFocus();

// Selects the edit's text in the turn after the window has become active, or
// at once where it is: after an error box, the window takes its focus back
// only when the box has gone. A filter on the window installed later than the
// announcer's runs first, so the selection comes before an announcement that
// waits for the window.
void SelectOnceActive(QWidget* window, QLineEdit* edit);

} // namespace tavrano

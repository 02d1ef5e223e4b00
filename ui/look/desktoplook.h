// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace tavrano {

// Draws the program as the desktop asks, from now on and whenever the
// desktop's theme or its appearance settings change: in the theme's colours
// with the selection made readable, or in high contrast where the desktop asks
// for it (a GTK high-contrast theme, the appearance portal's contrast, GNOME's
// high-contrast switch, or a palette that is high contrast itself); always
// with plain boundaries and a plain keyboard focus (ContrastStyle). Called
// once, after the application object is made and before any window.
void FollowDesktopLook();

// Whether the window is drawn in high contrast now: its text then stands at
// least 7:1 against its background.
bool HighContrastInUse();

// The contrast that text is drawn at now: 7:1 under high contrast, 4.5:1
// otherwise.
double TextContrastInUse();

} // namespace tavrano

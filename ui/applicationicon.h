// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>

namespace tavrano {

// Every size the program's icon is drawn in, as images in the resources.
inline constexpr int kIconSizes[] = { 16, 20, 24, 32, 40, 48, 128, 256 };

// The program's icon in the sizes a window shows: title bar, task bar and
// window switcher. The desktop takes the large sizes from the installed icon
// theme, which it finds by the desktop entry's name; decoding them at every
// start would cost more than the rest of the window's own start-up.
QIcon ApplicationIcon();

} // namespace tavrano

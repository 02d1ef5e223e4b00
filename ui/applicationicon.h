// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>

namespace tavrano {

// The sizes of the program's icon that a window shows, in the title bar, the
// task bar and the window switcher, among the hicolor theme's sizes: the
// images in the resources. The desktop takes the larger ones (64, 128 and
// 256) from the installed icon theme, which it finds by the desktop entry's
// name; they are files of the package alone, since decoding them at every
// start would cost more than the rest of the window's own start-up.
inline constexpr int kWindowIconSizes[] = { 16, 22, 24, 32, 48 };

// The program's icon in those sizes.
QIcon ApplicationIcon();

} // namespace tavrano

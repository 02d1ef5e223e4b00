// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>

class QRect;
class QSize;
class QWidget;

namespace tavrano {

// Where a window's frame of the given size goes: at the designed place where
// it lies wholly on the available area, otherwise moved, as little as needed
// along each axis, to lie on it; a frame larger than the area keeps the
// area's top or left edge, so that its title bar and first controls show.
QPoint PlaceOnScreen(const QPoint& designed, const QSize& frame, const QRect& available);

// Places a top-level window at its designed place, given in Qt's logical
// pixels, by PlaceOnScreen on the available area of the screen it opens on,
// frame included: now, and once more when the window manager has put its
// frame around the window, which it does only after the window is shown.
void PlaceWindow(QWidget* window, const QPoint& designed);

} // namespace tavrano

// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

class QScreen;
class QWidget;

namespace tavrano {

// Lets Qt scale by whole device pixel ratios only: 1 below 192 pixels per
// inch, where the window scales its design values itself, to whole device
// pixels, as a fractional ratio cannot. Called before the application object
// is made.
void UseWholeDevicePixelRatios();

// The factor for Qt's logical pixels that makes a length drawn at designPpi
// come out at its design value times the screen's density over designPpi in
// device pixels: Qt's logical density over designPpi, since Qt itself
// multiplies every logical pixel by its device pixel ratio.
double DesignScale(double logicalPpi, double designPpi);

// A design length at the scale, to the nearest whole pixel.
int Scaled(int designLength, double scale);

// Scales the position and size of every control lying on a form's content
// area, and the font height of every control that stores its own in the
// dynamic property "fontHeight"; the others inherit the content area's font,
// again where a font of their own was set since. The design values are the
// ones the controls had at the first call, so that it scales again from them
// for another scale.
void ScaleControls(QWidget* contentArea, double scale);

// Calls rescale once the events of the moment are through, whenever the
// window comes to a screen of another logical density or Qt reports a change
// of its screen's logical density (on X11, Qt 6.4 and 6.8 report no change of
// the X resource Xft.dpi while the program runs).
void FollowScreenDensity(QWidget* window, std::function<void()> rescale);

} // namespace tavrano

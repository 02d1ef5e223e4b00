// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

namespace tavrano {

// The widget's tooltip, which opens when it takes the keyboard focus, so that
// a keyboard user sees what a mouse user sees on hovering, closes when the
// focus leaves. It opens in the order of what follows the focus
// (settledfocus.h), through ShowToolTipBeside; the pointer's opens beside the
// widget too.
void ShowToolTipOnFocus(QWidget* widget);

// Opens the widget's tooltip at the widget, never over it: just below it, or
// just above it where the screen ends below.
void ShowToolTipBeside(QWidget* widget);

} // namespace tavrano

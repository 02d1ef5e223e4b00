// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

namespace tavrano {

// Opens the widget's tooltip, if it has one, at the widget when it takes the
// keyboard focus, so that a keyboard user sees what a mouse user sees on
// hovering; the tooltip closes when the focus leaves. Whether the pointer or
// the focus opens it, it opens just below the widget, or just above it where
// the screen ends below, and never over it.
void ShowToolTipOnFocus(QWidget* widget);

} // namespace tavrano

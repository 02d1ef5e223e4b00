// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

namespace tavrano {

// From now on, fits the labels and the edits' texts on the window's content
// area of the given width again (FitLabelTexts, FitEditText) whenever what
// their widths depend on changes: the application's or the window's font,
// the desktop's theme, the style, the screen the window is on, or that
// screen's density. Several changes at once are fitted for once.
void RefitOnChanges(QWidget* window, QWidget* contentArea, int contentWidth);

// The content area's width for the fits from now on, once the window has
// been scaled anew.
void SetRefitWidth(QWidget* contentArea, int contentWidth);

} // namespace tavrano

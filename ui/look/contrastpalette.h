// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPalette>

namespace tavrano {

enum class Polarity { DarkOnLight, LightOnDark };

// Whether a palette is itself drawn for high contrast, as a desktop's
// high-contrast colour scheme is: its window's and fields' text next to
// black on white or white on black, and its buttons' and the selected text
// at least 7:1. Ordinary dark themes have a grey window, ordinary themes
// select in white on a mid blue.
bool IsHighContrast(const QPalette& palette);

// Whether the palette's window is dark, as under a dark theme.
Polarity PolarityOf(const QPalette& palette);

// The selection colours of the palette made plain, and nothing else set: the
// selected text at least the ratio against its highlight, and the highlight,
// which also marks the menu bar's item under the keyboard, at least 3:1
// against the window. The theme's highlight is darkened or lightened only as
// far as it takes; where that cannot serve both, the text turns black or white.
QPalette ReadableSelection(const QPalette& theme, double ratio);

// The program's own high-contrast palette: black on white, or white on black.
QPalette HighContrastPalette(Polarity polarity);

} // namespace tavrano

// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <optional>

class QPalette;

namespace tavrano {

// What the desktop says of contrast, wherever it says it; a setting that was
// not found stays empty.
struct ContrastSettings {
    // The GTK theme, as GTK_THEME names it ("HighContrast", "Adwaita:dark"),
    // or GNOME's setting org.gnome.desktop.interface gtk-theme.
    QString gtkTheme;
    // The freedesktop appearance portal: contrast 1 asks for higher contrast;
    // color-scheme 1 prefers dark, 2 light.
    std::optional<uint> portalContrast;
    std::optional<uint> portalColorScheme;
    // GNOME's accessibility switch org.gnome.desktop.a11y.interface high-contrast.
    std::optional<bool> gnomeHighContrast;
};

enum class Contrast {
    // The theme's own colours.
    Theme,
    // The desktop asks for high contrast; its palette is not high contrast
    // itself, so the program brings its own, dark on light or light on dark.
    High,
    HighInverse,
    // The desktop's palette is high contrast itself, as a KDE colour scheme
    // can be: it is followed as it is.
    HighFromPalette,
};

// The one place that decides how the window is drawn, from the desktop's
// settings and the palette its platform theme gives.
Contrast ContrastAskedFor(const ContrastSettings& settings, const QPalette& platform);

} // namespace tavrano

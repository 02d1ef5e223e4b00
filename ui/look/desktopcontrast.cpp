// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "look/desktopcontrast.h"

#include "look/contrastpalette.h"

#include <QPalette>

namespace tavrano {

Contrast ContrastAskedFor(const ContrastSettings& settings, const QPalette& platform)
{
    if (IsHighContrast(platform))
        return Contrast::HighFromPalette;

    // GTK's own high-contrast themes: HighContrast, HighContrastInverse, and
    // a dark variant after a colon, as GTK_THEME writes it.
    const QString theme = settings.gtkTheme.section(u':', 0, 0).trimmed();
    const QString variant = settings.gtkTheme.section(u':', 1).trimmed();
    if (theme.startsWith(u"HighContrast", Qt::CaseInsensitive)) {
        const bool inverse = theme.compare(u"HighContrastInverse", Qt::CaseInsensitive) == 0
            || variant.compare(u"dark", Qt::CaseInsensitive) == 0;
        return inverse ? Contrast::HighInverse : Contrast::High;
    }

    const bool asked
        = settings.portalContrast.value_or(0) == 1 || settings.gnomeHighContrast.value_or(false);
    if (!asked)
        return Contrast::Theme;
    // Dark or light as the desktop prefers, or else as its theme already is.
    const uint scheme = settings.portalColorScheme.value_or(0);
    const bool dark = scheme == 1 || (scheme != 2 && PolarityOf(platform) == Polarity::LightOnDark);
    return dark ? Contrast::HighInverse : Contrast::High;
}

} // namespace tavrano

// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "look/contrastpalette.h"

#include "look/contrast.h"

#include <utility>

namespace tavrano {

namespace {

    // Black on #c9c9c9, white on #262626: a window as pale or as deep as that.
    constexpr double kNearBlackOnWhite = 15.0;

} // namespace

bool IsHighContrast(const QPalette& palette)
{
    auto contrast = [&palette](QPalette::ColorRole text, QPalette::ColorRole background) {
        return ContrastRatio(
            palette.color(QPalette::Active, text), palette.color(QPalette::Active, background));
    };
    // Text next to black on white, or white on black, which an ordinary dark
    // theme's grey window does not reach; buttons and the selection at 7:1,
    // which ordinary themes' white on a mid blue does not reach.
    return contrast(QPalette::WindowText, QPalette::Window) >= kNearBlackOnWhite
        && contrast(QPalette::Text, QPalette::Base) >= kNearBlackOnWhite
        && contrast(QPalette::ButtonText, QPalette::Button) >= kHighContrastText
        && contrast(QPalette::HighlightedText, QPalette::Highlight) >= kHighContrastText;
}

Polarity PolarityOf(const QPalette& palette)
{
    const QColor window = palette.color(QPalette::Active, QPalette::Window);
    const QColor text = palette.color(QPalette::Active, QPalette::WindowText);
    return RelativeLuminance(window) < RelativeLuminance(text) ? Polarity::LightOnDark
                                                               : Polarity::DarkOnLight;
}

QPalette ReadableSelection(const QPalette& theme, double ratio)
{
    const QColor window = theme.color(QPalette::Active, QPalette::Window);
    QColor highlight = StandingOut(
        theme.color(QPalette::Active, QPalette::Highlight), { window }, kBoundaryContrast);
    QColor text = theme.color(QPalette::Active, QPalette::HighlightedText);
    if (ContrastRatio(highlight, text) < ratio) {
        const QColor deeper = StandingOut(highlight, { text }, ratio);
        if (ContrastRatio(deeper, window) >= kBoundaryContrast)
            highlight = deeper;
        else
            text = ContrastRatio(highlight, Qt::black) >= ContrastRatio(highlight, Qt::white)
                ? QColor(Qt::black)
                : QColor(Qt::white);
    }
    // The text comes first where even black or white is not enough.
    highlight = StandingOut(highlight, { text }, ratio);

    QPalette selection;
    selection.setColor(QPalette::Highlight, highlight);
    selection.setColor(QPalette::HighlightedText, text);
    return selection;
}

QPalette HighContrastPalette(Polarity polarity)
{
    const bool dark = polarity == Polarity::LightOnDark;
    const QColor ground = dark ? QColor(0, 0, 0) : QColor(255, 255, 255);
    const QColor ink = dark ? QColor(255, 255, 255) : QColor(0, 0, 0);
    // At least 7:1 on the ground, yet visibly not the text of an enabled control.
    const QColor greyed = dark ? QColor(0xa6, 0xa6, 0xa6) : QColor(0x59, 0x59, 0x59);

    QPalette palette(ink, ground);
    for (QPalette::ColorRole role : { QPalette::Window, QPalette::Base, QPalette::AlternateBase,
             QPalette::Button, QPalette::Light, QPalette::Midlight, QPalette::ToolTipBase })
        palette.setColor(role, ground);
    for (QPalette::ColorRole role : { QPalette::WindowText, QPalette::Text, QPalette::ButtonText,
             QPalette::BrightText, QPalette::ToolTipText, QPalette::Shadow, QPalette::Dark })
        palette.setColor(role, ink);
    palette.setColor(QPalette::Mid, greyed);
    palette.setColor(QPalette::PlaceholderText, greyed);
    for (QPalette::ColorRole role : { QPalette::WindowText, QPalette::Text, QPalette::ButtonText })
        palette.setColor(QPalette::Disabled, role, greyed);
    // A deep blue with white text, or a light blue with black.
    palette.setColor(
        QPalette::Highlight, dark ? QColor(0x8c, 0xb4, 0xff) : QColor(0x1c, 0x4f, 0x9c));
    palette.setColor(QPalette::HighlightedText, ground);
    palette.setColor(QPalette::Link, dark ? QColor(0x8c, 0xb4, 0xff) : QColor(0x00, 0x00, 0xcc));
    palette.setColor(
        QPalette::LinkVisited, dark ? QColor(0xd0, 0xa0, 0xff) : QColor(0x55, 0x1a, 0x8b));
    return palette;
}

} // namespace tavrano

// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Contrast as WCAG 2.0 writes it out, again, for the tests alone: the tests
// judge the program's colours with this, never with the program's own
// function, so that a fault there cannot pass its own colours. contrast-test
// checks it against WCAG's published figures.

#include <QColor>

#include <algorithm>
#include <cmath>

namespace wcag {

inline double Luminance(const QColor& color)
{
    auto linear = [](int channel) {
        const double c = channel / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = color.toRgb();
    return 0.2126 * linear(rgb.red()) + 0.7152 * linear(rgb.green()) + 0.0722 * linear(rgb.blue());
}

inline double Contrast(const QColor& a, const QColor& b)
{
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace wcag

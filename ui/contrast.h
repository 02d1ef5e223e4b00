// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>

namespace tavrano {

// The least contrast at which text stays readable for most people with low
// vision (WCAG 2, level AA for normal text).
inline constexpr double kReadableContrast = 4.5;

// Relative luminance of an sRGB colour, from 0 (black) to 1 (white), as WCAG 2
// defines it.
double RelativeLuminance(const QColor& color);

// Contrast ratio of two colours, from 1 (none) to 21 (black on white).
double ContrastRatio(const QColor& a, const QColor& b);

// The colour itself where it is readable on the background; otherwise the
// colour moved towards white on a dark background, towards black on a light
// one, only as far as it takes to become readable.
QColor ReadableOn(const QColor& background, const QColor& color);

} // namespace tavrano

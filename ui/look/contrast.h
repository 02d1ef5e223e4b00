// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>

#include <initializer_list>

namespace tavrano {

// The least contrast at which text stays readable for most people with low
// vision (WCAG 2, level AA for normal text).
inline constexpr double kReadableContrast = 4.5;

// The contrast a pupil who chose a high-contrast desktop gets for text
// (WCAG 2, level AAA).
inline constexpr double kHighContrastText = 7.0;

// The least contrast of what is not text: a control's boundary against the
// window, the keyboard focus indicator against what it covers (WCAG 2).
inline constexpr double kBoundaryContrast = 3.0;

// Relative luminance of an sRGB colour, from 0 (black) to 1 (white), as WCAG 2
// defines it.
double RelativeLuminance(const QColor& color);

// Contrast ratio of two colours, from 1 (none) to 21 (black on white).
double ContrastRatio(const QColor& a, const QColor& b);

// The colour itself where it stands at least the ratio against each of the
// others; otherwise the colour moved towards black or towards white, whichever
// gets there with less change, only as far as it takes. Where neither way gets
// there, black or white, whichever stands out more from the least contrasting
// of the others.
QColor StandingOut(const QColor& color, std::initializer_list<QColor> others, double ratio);

// The colour made readable on the background at the ratio, as StandingOut.
QColor ReadableOn(const QColor& background, const QColor& color, double ratio = kReadableContrast);

} // namespace tavrano

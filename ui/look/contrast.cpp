// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "look/contrast.h"

#include <algorithm>
#include <cmath>

namespace tavrano {

namespace {

    // Undoes the sRGB gamma for one channel from 0 to 1; 0.5 becomes about 0.21.
    double Linear(double channel)
    {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    }

    QColor Mixed(const QColor& from, const QColor& to, double share)
    {
        // Rounds to the nearest step: from 200 towards 0 at share 0.25 gives 150. Alpha is not
        // carried over.
        auto channel
            = [share](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * share)); };
        return QColor(channel(from.red(), to.red()), channel(from.green(), to.green()),
            channel(from.blue(), to.blue()));
    }

    double LeastContrast(const QColor& color, std::initializer_list<QColor> others)
    {
        // No ratio exceeds 21, so an empty list meets every possible demand.
        double least = 21;
        for (const QColor& other : others)
            least = std::min(least, ContrastRatio(color, other));
        return least;
    }

} // namespace

double RelativeLuminance(const QColor& color)
{
    const QColor rgb = color.toRgb();
    return 0.2126 * Linear(rgb.redF()) + 0.7152 * Linear(rgb.greenF())
        + 0.0722 * Linear(rgb.blueF());
}

double ContrastRatio(const QColor& a, const QColor& b)
{
    // Sorting by luminance makes the argument order irrelevant and keeps the ratio at 1 or more;
    // black and white give 1.05 / 0.05 = 21.
    const double lighter = std::max(RelativeLuminance(a), RelativeLuminance(b));
    const double darker = std::min(RelativeLuminance(a), RelativeLuminance(b));
    return (lighter + 0.05) / (darker + 0.05);
}

QColor StandingOut(const QColor& color, std::initializer_list<QColor> others, double ratio)
{
    if (LeastContrast(color, others) >= ratio)
        return color;
    const QColor black(0, 0, 0);
    const QColor white(255, 255, 255);
    // A hundred shares are finer than the eye tells apart.
    for (int percent = 1; percent <= 100; ++percent) {
        // Both ends are tried at each share before the next, so the smallest change wins, and
        // black wins a tie.
        for (const QColor& end : { black, white }) {
            const QColor mixed = Mixed(color, end, percent / 100.0);
            if (LeastContrast(mixed, others) >= ratio)
                return mixed;
        }
    }
    // Reached only when even pure black and white fall short: against grey 128 at 7:1, black
    // reaches about 5.3 and white 3.9, so black is returned.
    return LeastContrast(black, others) >= LeastContrast(white, others) ? black : white;
}

QColor ReadableOn(const QColor& background, const QColor& color, double ratio)
{
    return StandingOut(color, { background }, ratio);
}

} // namespace tavrano

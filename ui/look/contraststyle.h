// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHash>
#include <QProxyStyle>

namespace tavrano {

// The desktop's own style, with two things made plain on it: the boundary of
// every edit field and push button stands at least 3:1 against the window,
// and the control with the keyboard focus shows a ring two pixels wide just
// inside that boundary, at least 3:1 against the boundary and the field it
// covers. Under high contrast the boundary takes the text colour. Everything
// else is drawn by the desktop's style as it is.
class ContrastStyle : public QProxyStyle {
    Q_OBJECT

public:
    // The style takes over the base style.
    explicit ContrastStyle(QStyle* base);

    // The width of the focus ring, just inside the one-pixel boundary.
    static constexpr int kRingWidth = 2;
    // Pixels left clear between the ring and an edit's text, focused or not.
    static constexpr int kRingClearance = 1;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget = nullptr) const override;

    // An edit lays its text out inside its contents rectangle, 2 pixels in
    // from each side (QLineEdit's horizontal margin), and a right-aligned text
    // a pixel further left still; the rectangle keeps that text
    // kRingClearance pixels clear of the ring.
    QRect subElementRect(
        SubElement element, const QStyleOption* option, const QWidget* widget) const override;

private:
    // The colours the style draws with, for a palette and the colour inside
    // the control (an edit's background, a button's face).
    QColor BoundaryColor(const QPalette& palette) const;
    QColor RingColor(const QPalette& palette, const QColor& inside) const;
    void DrawBoundary(const QRect& rect, const QColor& color, QPainter* painter) const;
    void DrawRing(const QRect& rect, const QColor& color, QPainter* painter) const;

    // Working a colour out takes up to a few hundred contrast ratios; every
    // paint of a field asks again for the same few.
    mutable QHash<QString, QColor> colors_;
};

} // namespace tavrano

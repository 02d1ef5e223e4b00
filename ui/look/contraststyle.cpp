// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "look/contraststyle.h"

#include "look/contrast.h"
#include "look/desktoplook.h"

#include <QPainter>

#include <QStyleOption>
#include <algorithm>

namespace tavrano {

namespace {

    // Fusion draws its frames in the window colour darkened so far, and
    // rounds their corners so much; the boundary keeps that shape and hue.
    constexpr int kFusionOutlineDarker = 140;
    constexpr double kCornerRadius = 2;
    // Fusion shades the row just inside an edit's top frame with black at
    // this opacity; the ring covers that row too.
    constexpr int kFusionTopShadowAlpha = 18;

    QColor Shaded(const QColor& color)
    {
        const double keep = 1 - kFusionTopShadowAlpha / 255.0;
        return QColor(
            qRound(color.red() * keep), qRound(color.green() * keep), qRound(color.blue() * keep));
    }

    QString Key(const char* what, std::initializer_list<QColor> colors)
    {
        QString key = QString::fromLatin1(what);
        for (const QColor& color : colors)
            key += color.name();
        return key;
    }

} // namespace

ContrastStyle::ContrastStyle(QStyle* base)
    : QProxyStyle(base)
{
}

QColor ContrastStyle::BoundaryColor(const QPalette& palette) const
{
    const QColor window = palette.color(QPalette::Window);
    if (HighContrastInUse())
        return palette.color(QPalette::WindowText);
    const QString key = Key("boundary", { window });
    if (const auto found = colors_.constFind(key); found != colors_.cend())
        return *found;
    return colors_[key]
        = StandingOut(window.darker(kFusionOutlineDarker), { window }, kBoundaryContrast);
}

QColor ContrastStyle::RingColor(const QPalette& palette, const QColor& inside) const
{
    const QColor window = palette.color(QPalette::Window);
    const QColor boundary = BoundaryColor(palette);
    const QColor highlight = palette.color(QPalette::Highlight);
    const QString key = Key("ring", { window, boundary, inside, highlight });
    if (const auto found = colors_.constFind(key); found != colors_.cend())
        return *found;
    const QColor shaded = Shaded(inside);
    QColor ring = StandingOut(highlight, { boundary, inside, shaded, window }, kBoundaryContrast);
    // The ring lies between the boundary and the inside and touches no
    // window: where no colour stands out from all of them (a light field on a
    // dark window), the boundary and the inside are what it must stand out from.
    if (std::min({ ContrastRatio(ring, boundary), ContrastRatio(ring, inside),
            ContrastRatio(ring, shaded), ContrastRatio(ring, window) })
        < kBoundaryContrast)
        ring = StandingOut(highlight, { boundary, inside, shaded }, kBoundaryContrast);
    return colors_[key] = ring;
}

void ContrastStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
    QPainter* painter, const QWidget* widget) const
{
    const QBrush base = option->palette.brush(QPalette::Base);
    if (element == PE_PanelLineEdit && base.style() == Qt::TexturePattern) {
        // A pattern on an edit's fill (a wrong answer's lines) keeps off the
        // boundary, the ring and the pixel between ring and text: there the
        // fill's plain colour stays, which the ring is chosen to stand out
        // from.
        QStyleOption plain(*option);
        plain.palette.setColor(QPalette::Base, base.color());
        if (const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option)) {
            QStyleOptionFrame plainFrame(*frame);
            plainFrame.palette = plain.palette;
            QProxyStyle::drawPrimitive(element, &plainFrame, painter, widget);
        } else {
            QProxyStyle::drawPrimitive(element, &plain, painter, widget);
        }
        constexpr int kInset = 1 + kRingWidth + kRingClearance;
        painter->fillRect(option->rect.adjusted(kInset, kInset, -kInset, -kInset), base);
        return;
    }
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    QPalette::ColorRole inside;
    if (element == PE_FrameLineEdit)
        inside = QPalette::Base;
    else if (element == PE_PanelButtonCommand)
        inside = QPalette::Button;
    else
        return;
    DrawBoundary(option->rect, BoundaryColor(option->palette), painter);
    if (option->state & State_HasFocus)
        DrawRing(option->rect, RingColor(option->palette, option->palette.color(inside)), painter);
}

QRect ContrastStyle::subElementRect(
    SubElement element, const QStyleOption* option, const QWidget* widget) const
{
    QRect rect = QProxyStyle::subElementRect(element, option, widget);
    if (element != SE_LineEditContents)
        return rect;
    // From the outer edge: the boundary, the ring, the clear pixels; then the
    // edit's own margin, less the pixel a right-aligned text moves left.
    constexpr int kEditMargin = 2;
    constexpr int kRightAlignedShift = 1;
    constexpr int kInset = 1 + kRingWidth + kRingClearance - kEditMargin + kRightAlignedShift;
    const QRect outer = option->rect;
    rect.setLeft(std::max(rect.left(), outer.left() + kInset));
    rect.setRight(std::min(rect.right(), outer.right() - kInset));
    return rect;
}

void ContrastStyle::DrawBoundary(const QRect& rect, const QColor& color, QPainter* painter) const
{
    // On the outermost pixels, where Fusion draws its own frame.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    painter->setPen(QPen(color, 1));
    painter->setBrush(Qt::NoBrush);
    painter->drawRoundedRect(
        QRectF(rect).adjusted(0.5, 0.5, -0.5, -0.5), kCornerRadius, kCornerRadius);
    painter->restore();
}

void ContrastStyle::DrawRing(const QRect& rect, const QColor& color, QPainter* painter) const
{
    // Just inside the boundary, on every side.
    const QRect inner = rect.adjusted(1, 1, -1, -1);
    const int width = kRingWidth;
    painter->fillRect(QRect(inner.left(), inner.top(), inner.width(), width), color);
    painter->fillRect(QRect(inner.left(), inner.bottom() - width + 1, inner.width(), width), color);
    painter->fillRect(QRect(inner.left(), inner.top(), width, inner.height()), color);
    painter->fillRect(QRect(inner.right() - width + 1, inner.top(), width, inner.height()), color);
}

} // namespace tavrano

// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "look/fieldcolor.h"

#include "look/contrast.h"
#include "look/contrastpalette.h"
#include "look/desktoplook.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPalette>
#include <QPixmap>

#include <algorithm>

namespace tavrano {

namespace {

    // The edit's background, kept on the edit for a later change of theme.
    constexpr char kBackground[] = "background";

    // Under high contrast, a given value and a wrong one keep their cream and
    // red. A given value keeps the window's polarity: light on a light
    // window, dark on a dark one, so that its text reads at 7:1 in the
    // window's own text colour. A wrong one takes the other polarity, dark red
    // on a light window and light red on a dark one, so that it stands out
    // from a given value and from a right answer by its lightness, at least
    // 3:1, and reads as wrong in greyscale too; its text takes black or white
    // at 7:1 (TextColorOn).
    QColor HighContrastBackground(TColor color, Polarity polarity)
    {
        const bool dark = polarity == Polarity::LightOnDark;
        if (color == clCream)
            return dark ? QColor(0x4a, 0x3c, 0x00) : QColor(0xff, 0xf0, 0xb3);
        return dark ? QColor(0xff, 0xb0, 0xb0) : QColor(0x8b, 0x00, 0x00);
    }

    // Outside high contrast the layout's red stays as it is. Its lightness
    // stands 3:1 apart from the other fields', but a greyscale view (a
    // desktop's colour filter, a print) takes the luma of the encoded values,
    // and turns it into a dark grey hardly lighter than a dark theme's field.
    // So a wrong answer's red is crossed by sparse, thin pink diagonal lines,
    // which a greyscale view shows three times as light as the red, while in
    // colour they stay soft enough to leave the digits plain; the text, black,
    // reads on the red and the lines alike.
    QBrush StripedRed(const QColor& red, const QLineEdit* edit)
    {
        const qreal ratio = edit->devicePixelRatioF();
        // A line every 40 % of the field's height, a pixel and a half wide at
        // 120 pixels per inch.
        const int period = std::max(8, edit->height() * 2 / 5);
        const qreal width = std::max(1.0, 1.5 * edit->height() / 31.0);
        QPixmap tile(QSize(period, period) * ratio);
        tile.setDevicePixelRatio(ratio);
        tile.fill(red);
        QPainter painter(&tile);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setPen(QPen(QColor(0xff, 0x80, 0x80), width));
        // Rising to the right, and on through the tile's corners, so that
        // the tiles join in unbroken lines.
        painter.drawLine(QPointF(0, period), QPointF(period, 0));
        painter.drawLine(QPointF(-1, 1), QPointF(1, -1));
        painter.drawLine(QPointF(period - 1, period + 1), QPointF(period + 1, period - 1));
        painter.end();
        QBrush brush(red);
        brush.setTexture(tile);
        return brush;
    }

} // namespace

QColor ToQColor(TColor color)
{
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
        static_cast<int>((color >> 16) & 0xFF));
}

QString ColorDescription(TColor color)
{
    switch (color) {
    case clCream:
        //: What a cream field tells a screen reader's user.
        return QCoreApplication::translate("FieldColor", "given value");
    case clRed:
        //: What a red field tells a screen reader's user.
        return QCoreApplication::translate("FieldColor", "wrong; the correct value is shown");
    default:
        return QString();
    }
}

QColor FieldBackground(TColor color)
{
    if (HighContrastInUse())
        return HighContrastBackground(color, PolarityOf(QApplication::palette()));
    return ToQColor(color);
}

QColor TextColorOn(const QColor& background, const QColor& themeText)
{
    if (ContrastRatio(background, themeText) >= TextContrastInUse())
        return themeText;
    const QColor black(0, 0, 0);
    const QColor white(255, 255, 255);
    return ContrastRatio(background, black) >= ContrastRatio(background, white) ? black : white;
}

TColor EditBackground(const QLineEdit* edit)
{
    const QVariant background = edit->property(kBackground);
    return background.isValid() ? background.value<TColor>() : clDefault;
}

void RepaintEdit(QLineEdit* edit)
{
    const TColor color = EditBackground(edit);
    if (color == clDefault) {
        edit->setPalette(QPalette());
        return;
    }
    // Only the two roles set here stay fixed; the others follow the theme.
    QPalette palette;
    const QColor background = FieldBackground(color);
    palette.setColor(QPalette::Base, background);
    if (color == clRed && !HighContrastInUse())
        palette.setBrush(QPalette::Base, StripedRed(background, edit));
    palette.setColor(
        QPalette::Text, TextColorOn(background, QApplication::palette(edit).color(QPalette::Text)));
    edit->setPalette(palette);
}

void SetEditBackground(QLineEdit* edit, TColor color)
{
    edit->setProperty(kBackground, QVariant::fromValue(color));
    RepaintEdit(edit);
}

void PaintHint(QLabel* hint)
{
    // The label is transparent: its text stands on the window's background.
    const QColor window = QApplication::palette(hint).color(QPalette::Window);
    QPalette palette;
    palette.setColor(
        QPalette::WindowText, ReadableOn(window, ToQColor(clBlue), TextContrastInUse()));
    hint->setPalette(palette);
}

} // namespace tavrano

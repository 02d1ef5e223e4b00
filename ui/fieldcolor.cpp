// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fieldcolor.h"

#include "contrast.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>

namespace tavrano {

namespace {

    // The edit's background, kept on the edit for a later change of theme.
    constexpr char kBackground[] = "background";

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
        return QStringLiteral("given value");
    case clRed:
        return QStringLiteral("wrong; the correct value is shown");
    default:
        return QString();
    }
}

QColor TextColorOn(const QColor& background, const QColor& themeText)
{
    if (ContrastRatio(background, themeText) >= kReadableContrast)
        return themeText;
    return QColor(0, 0, 0);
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
    const QColor background = ToQColor(color);
    palette.setColor(QPalette::Base, background);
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
    palette.setColor(QPalette::WindowText, ReadableOn(window, ToQColor(clBlue)));
    hint->setPalette(palette);
}

} // namespace tavrano

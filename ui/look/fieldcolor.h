// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "exerciseview.h"

#include <QColor>
#include <QString>

class QLabel;
class QLineEdit;

namespace tavrano {

// The colour of the hint line's text, in the same encoding as the fields'.
inline constexpr TColor clBlue = 0xFF0000;

// A platform colour value as Qt's colour: red in the lowest byte.
QColor ToQColor(TColor color);

// What a field's background tells a sighted user, in words for a screen
// reader; empty for the default background.
QString ColorDescription(TColor color);

// The background a field of that colour shows: the layout's cream or red, or
// under high contrast a colour of the same meaning that carries text at 7:1.
// clDefault has none of its own.
QColor FieldBackground(TColor color);

// The text colour for a fixed background: the theme's text colour where it
// is readable there, as on a light desktop, otherwise black or white,
// whichever reads better.
QColor TextColorOn(const QColor& background, const QColor& themeText);

// Paints an edit's background; ColorDescription gives the words for it.
// clDefault drops the window's own choice, so that the style's colours and a
// theme change apply again; cream and red keep a text colour readable on them.
void SetEditBackground(QLineEdit* edit, TColor color);

// The background last given to the edit; clDefault before any.
TColor EditBackground(const QLineEdit* edit);

// Paints the hint line in blue, lightened just enough to be readable where the
// theme's window background is dark (at 7:1 under high contrast).
void PaintHint(QLabel* hint);

// Paints an edit again for the theme now in use, keeping its background.
void RepaintEdit(QLineEdit* edit);

} // namespace tavrano

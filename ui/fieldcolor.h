#pragma once

#include "exerciseview.h"

#include <QColor>
#include <QString>

class QLineEdit;

namespace tavrano {

// A platform colour value as Qt's colour: red in the lowest byte.
QColor ToQColor(TColor color);

// What a field's background tells a sighted user, in words for a screen
// reader; empty for the default background.
QString ColorDescription(TColor color);

// Paints an edit's background and gives it the matching description.
// clDefault drops the window's own choice, so the style's base colour and a
// theme change apply again.
void SetEditBackground(QLineEdit* edit, TColor color);

} // namespace tavrano

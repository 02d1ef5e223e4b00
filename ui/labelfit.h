#pragma once

#include <QFont>

class QLineEdit;
class QString;
class QWidget;

namespace tavrano {

// The layout's sizes were measured with the desktop font it was drawn with;
// another desktop's default font may run wider. Where a text does not fit its
// box, the font is narrowed horizontally by the least step that fits, so that
// the text keeps every letter and its height and overlaps no neighbour.

// The font, narrowed if needed so that the text is at most room pixels wide.
QFont FittingFont(QFont font, const QString& text, double room);

// Fits the text of every label lying on a form's content area to its box.
void FitLabelTexts(QWidget* contentArea);

// Fits an edit's current text to its box; an edit the user types into keeps
// that font until the next fit.
void FitEditText(QLineEdit* edit);

} // namespace tavrano

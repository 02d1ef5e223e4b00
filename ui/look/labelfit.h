// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QRect>

class QLabel;
class QLineEdit;
class QString;
class QWidget;

namespace tavrano {

// The layout's sizes were measured with the desktop font it was drawn with;
// another desktop's default font may run wider. Labels take the width their
// caption needs. Where a text would not fit before its neighbour, or in its
// fixed box, the font is narrowed horizontally as little as it takes, so that
// the text keeps every letter and its height and touches no neighbour.

// The narrowest stretch, in percent, that a text is ever given.
inline constexpr int kNarrowestStretch = 50;

// Labels keep at least this many pixels between themselves and the next
// control to their right.
inline constexpr int kLabelGap = 4;

// The font, narrowed if needed so that the text, rounded to whole pixels, is
// at most room pixels wide: at the widest stretch that does that, or at the
// narrowest stretch where none does.
QFont FittingFont(QFont font, const QString& text, int room);

// Sizes every label lying on a form's content area of the given width to its
// caption, or fits the caption to the room before its right-hand neighbour, or
// to the label's own box where its dynamic property "fixedSize" is true. Called
// again, it starts from the boxes and fonts the labels had before the first
// call, so that a label fits a new font as it would have at the start.
void FitLabelTexts(QWidget* contentArea, int contentWidth);

// Forgets the boxes and fonts the labels had before they were first fitted,
// for labels that have been placed, sized and given a font anew: the next
// FitLabelTexts starts from what they have then.
void ForgetLabelFit(QWidget* contentArea);

// QLineEdit lays its text out between the style's contents rectangle, less
// the edit's text margins, and a margin of this many pixels on each side
// (QLineEditPrivate::horizontalMargin, 2 in Qt 6.4 and 6.8).
inline constexpr int kLineEditMargin = 2;

// The line within those margins on which the edit lays its text out, in the
// edit's coordinates; a text that starts there, or ends a pixel before its
// end, shows from its start or to its end.
QRect EditTextLine(const QLineEdit* edit);

// The widest text, in whole pixels, that an edit shows whole within its
// normal margins: neither scrolled nor running into the margin on either side.
int EditTextRoom(const QLineEdit* edit);

// Whether the edit shows its text whole, as EditTextRoom says, in its font.
bool EditShowsWhole(const QLineEdit* edit);

// Fits an edit's current text to its box: narrowed where the edit would
// otherwise scroll it, in the edit's own font where it fits.
void FitEditText(QLineEdit* edit);

} // namespace tavrano

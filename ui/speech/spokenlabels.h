// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QLabel;
class QLineEdit;

namespace tavrano {

// How a screen reader names a quantity's field, and reads its row.
//
// Orca shows a field on a braille display as its name and its text on one
// line, of which the display holds some 32 cells, and it takes that name from
// the same label and accessible name as the spoken one (Orca 43 the label,
// Orca 48 the longer of the two where they are alike). A name with the unit in
// words ("Tangential velocity in metres per second") pushes the text off the
// display. So the field and its name label say the caption as the window
// writes it ("Tangential velocity"), and the unit in words comes after the
// value: in the field's description ("in metres per second"), which both
// Orcas speak after the value and Orca 48 shows after the text, and in the
// unit label, which flat review reads after the value with what the field
// holds: "Radius 8 metres given".

// The unit label says to the screen reader what FieldMarker gives.
void SpeakUnitLabelInWords(QLabel* unitLabel);

// What the unit label says of its field now: the unit in words, and "given",
// "corrected" or "empty" where that is worth a word.
QString FieldMarker(const QLineEdit* field, const QString& spokenUnit);

// The field's description: what its colour tells and how its correct value is
// worked out, and the unit in words where the worked line does not end in it.
QString FieldDescription(
    const QLineEdit* field, const QString& spokenUnit, const QString& spokenSolution);

} // namespace tavrano

// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QLabel;
class QLineEdit;

namespace tavrano {

// How a screen reader names a quantity's field, and reads its row.
//
// Orca names a field by its label (the one whose buddy it is; Orca 43 reads
// only one) and, Orca 48, by its own name too; Orca's flat review reads a
// row's labels and values as they stand, and a field without text by its name
// or else its role. So the name label says the quantity with its unit in words
// and what the field holds ("Radius in metres", "Radius in metres, given",
// ", corrected", ", empty"), the unit label says nothing, and the field has
// no name of its own. Tab then says "Radius in metres, empty text" under both
// Orcas, and flat review "Radius in metres 17.98", "Radius in metres, empty
// text".

// From now on the field is named by its label alone, and the unit label is
// left out of what the screen reader reads.
void SpeakFieldThroughItsLabel(QLineEdit* field, QLabel* unitLabel);

// What the field's label says now: its text, the unit in words, and what the
// field holds.
QString LabelName(const QLineEdit* field, const QString& label, const QString& spokenUnit);

} // namespace tavrano

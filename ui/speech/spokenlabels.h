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
// only one, and Orca 48 keeps what it read for a minute) and, Orca 48, by its
// name too, saying only the longer where the two are alike; flat review reads
// a row's labels and values as they stand. So the name label and the field
// both say the quantity with its unit in words ("Radius in metres"), and the
// unit label, which shows the unit, says only what the field holds where it
// is worth a word: "given", "corrected" or "empty". Tab says "Radius in metres
// text" under both Orcas; flat review reads "Radius in metres 8 given".

// Names the field and its label with the unit in words, and leaves the unit
// label to say what the field holds.
void SpeakFieldWithUnit(
    QLineEdit* field, QLabel* nameLabel, QLabel* unitLabel, const QString& spokenUnit);

// What the unit label says of its field now.
QString FieldMarker(const QLineEdit* field);

} // namespace tavrano

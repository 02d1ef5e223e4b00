// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QLabel;
class QLineEdit;

namespace tavrano {

// How a screen reader names a quantity's field, and reads its row.
//
// Orca 43 names a field by the labels that have it as buddy, Orca 48 by its
// label and its own name, the longer where they agree; Orca's flat review
// reads a row's labels and values as they stand, an empty field by its name.
// So the name label says what it shows ("Radius"), the field is named the
// same, and the unit label, which labels the field too, says its unit in
// words and what the field holds: "in metres", "in metres, given", "in
// metres, corrected", "in metres, empty". Tab then says "Radius in metres,
// empty" under both Orcas, and flat review "Radius 17.98 in metres".

// Makes the unit label a label of the field for the screen reader, and names
// the field after its name label.
void LabelFieldWithUnit(QLineEdit* field, const QLabel* nameLabel, QLabel* unitLabel);

// What the unit label of the field says now, with the unit in words.
QString UnitLabelName(const QLineEdit* field, const QString& spokenUnit);

} // namespace tavrano

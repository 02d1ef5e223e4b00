// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "spokenlabels.h"

#include "fieldcolor.h"

#include <QLabel>
#include <QLineEdit>

namespace tavrano {

void LabelFieldWithUnit(QLineEdit* field, const QLabel* nameLabel, QLabel* unitLabel)
{
    // A label without a mnemonic shows nothing of its buddy.
    unitLabel->setBuddy(field);
    field->setAccessibleName(nameLabel->text());
}

QString UnitLabelName(const QLineEdit* field, const QString& spokenUnit)
{
    const QString unit = u"in " + spokenUnit;
    switch (EditBackground(field)) {
    case clCream:
        return unit + u", given";
    case clRed:
        return unit + u", corrected";
    default:
        return field->text().isEmpty() ? unit + u", empty" : unit;
    }
}

} // namespace tavrano

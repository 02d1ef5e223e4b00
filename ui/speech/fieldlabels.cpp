// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "speech/fieldlabels.h"

#include <QLabel>
#include <QLineEdit>

#include <string>

namespace tavrano {

namespace {

    // Walks the field's sibling labels once, Take filling one slot for each kind and throwing at a
    // second match, after which LabelsOf throws if a slot is still empty.
    void Take(QLabel* label, QLabel*& slot, const QLineEdit* field, const char* kind)
    {
        if (slot)
            throw LabelsMissing(field->objectName().toStdString() + " has two " + kind + " labels: "
                + slot->objectName().toStdString() + " and " + label->objectName().toStdString());
        slot = label;
    }

} // namespace

FieldLabels LabelsOf(const QLineEdit* field)
{
    FieldLabels labels;
    const QWidget* parent = field->parentWidget();
    if (!parent)
        throw LabelsMissing(field->objectName().toStdString() + " stands in no layout");
    const QString name = field->objectName();
    for (QLabel* label : parent->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (label->buddy() == field)
            Take(label, labels.name, field, "name");
        // A label without the property yields an empty string, which would match a field without a
        // name: hence the check on name first.
        if (!name.isEmpty() && label->property("unitOf").toString() == name)
            Take(label, labels.unit, field, "unit");
    }
    // Where both are missing, the message speaks of the name label alone.
    if (!labels.name || !labels.unit)
        throw LabelsMissing(
            name.toStdString() + " has no " + (labels.name ? "unit" : "name") + " label");
    return labels;
}

} // namespace tavrano

// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "speech/fielddescriptions.h"

#include <QLineEdit>
#include <QTimer>

namespace tavrano {

// Changed gathers the fields in changed_, and Apply asks describe_ for each one's text and writes
// it through set_ only where read_ gives another.
FieldDescriptions::FieldDescriptions(QObject* parent, Describe describe)
    : FieldDescriptions(
        parent, std::move(describe),
        [](const QLineEdit* edit) { return edit->accessibleDescription(); },
        [](QLineEdit* edit, const QString& description) {
            edit->setAccessibleDescription(description);
        })
{
}

FieldDescriptions::FieldDescriptions(QObject* parent, Describe describe, Read read, Set set)
    : QObject(parent)
    , describe_(std::move(describe))
    , read_(std::move(read))
    , set_(std::move(set))
{
}

void FieldDescriptions::Changed(QLineEdit* edit)
{
    if (changed_.contains(edit))
        return;
    // Only the first field of a batch schedules: three fields changed in one turn lead to one
    // Apply.
    if (changed_.isEmpty()) {
        if (soon_)
            soon_();
        else
            QTimer::singleShot(0, this, &FieldDescriptions::Apply);
    }
    changed_.append(edit);
}

bool FieldDescriptions::Apply()
{
    // Emptied before the loop, so that a Changed call made while setting starts a new batch with
    // its own schedule.
    const QList<QPointer<QLineEdit>> changed = std::exchange(changed_, {});
    for (QLineEdit* edit : changed) {
        if (!edit)
            continue;
        const QString description = describe_(edit);
        if (read_(edit) != description)
            set_(edit, description);
    }
    // True also where no text differed.
    return !changed.isEmpty();
}

} // namespace tavrano

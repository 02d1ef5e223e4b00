// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "spokenlabels.h"

#include <QLabel>

namespace tavrano {

void NameLabelsAfterTheirFields(QWidget* contentArea)
{
    for (QLabel* label : contentArea->findChildren<QLabel*>()) {
        const QWidget* field = label->buddy();
        if (field && !field->accessibleName().isEmpty())
            label->setAccessibleName(field->accessibleName());
    }
}

} // namespace tavrano

// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "speech/unfocusedcarets.h"

#include <QAccessible>
#include <QLineEdit>

namespace tavrano {

namespace {

    // A handler installed before, which then takes what passes.
    QAccessible::UpdateHandler next = nullptr;

    void SendUnlessAnUnfocusedCaret(QAccessibleEvent* event)
    {
        if (event->type() == QAccessible::TextCaretMoved) {
            const auto* edit = qobject_cast<const QLineEdit*>(event->object());
            if (edit && !edit->hasFocus())
                return;
        }
        if (next) {
            next(event);
            return;
        }
        // Qt's own way to the bus is the one taken without a handler.
        QAccessible::installUpdateHandler(nullptr);
        QAccessible::updateAccessibility(event);
        QAccessible::installUpdateHandler(&SendUnlessAnUnfocusedCaret);
    }

} // namespace

void SendOnlyFocusedCarets()
{
    const QAccessible::UpdateHandler before
        = QAccessible::installUpdateHandler(&SendUnlessAnUnfocusedCaret);
    if (before != &SendUnlessAnUnfocusedCaret)
        next = before;
}

} // namespace tavrano

// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "speech/restingcaret.h"

#include "speech/speechworkarounds.h"

#include <QApplication>
#include <QLineEdit>

namespace tavrano {

// Follows the application's focus changes for as long as contentArea lives, resting the caret of a
// line edit inside it.
void RestCaretsWhenFocusLeaves(QWidget* contentArea)
{
    if constexpr (!speechworkarounds::kRestingCaret)
        return;
    QObject::connect(
        qApp, &QApplication::focusChanged, contentArea, [contentArea](QWidget* old, QWidget* now) {
            auto* edit = qobject_cast<QLineEdit*>(old);
            // A null now means no widget took the focus; a box is its own window().
            if (edit && contentArea->isAncestorOf(edit) && now
                && now->window() == contentArea->window())
                edit->setCursorPosition(0);
        });
}

} // namespace tavrano

// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "restingcaret.h"

#include <QApplication>
#include <QLineEdit>

namespace tavrano {

// On each focus change, the widget that lost the focus, if it is an edit inside contentArea, gets
// its caret at 0; a null one is skipped.
void RestCaretsWhenFocusLeaves(QWidget* contentArea)
{
    QObject::connect(
        qApp, &QApplication::focusChanged, contentArea, [contentArea](QWidget* old, QWidget*) {
            auto* edit = qobject_cast<QLineEdit*>(old);
            if (edit && contentArea->isAncestorOf(edit))
                edit->setCursorPosition(0);
        });
}

} // namespace tavrano

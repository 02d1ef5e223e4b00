// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

class QString;

namespace tavrano {

// Speaks a text through the user's screen reader without moving the focus.
//
// Orca 43 speaks an object with the notification role as soon as it is shown,
// wherever the focus is. Qt's bridge forwards the show as the object's showing
// state, so a hidden widget that announces its show is enough; a change of
// name, description or value reaches the bus without its text and is never
// spoken, and Qt's alert event is not forwarded at all.
class Announcer : public QWidget {
    Q_OBJECT

public:
    // A hidden child of the window; nothing on screen changes.
    explicit Announcer(QWidget* window);

    // Nothing is said while the window is hidden, e.g. while it is built.
    void Announce(const QString& text);
};

} // namespace tavrano

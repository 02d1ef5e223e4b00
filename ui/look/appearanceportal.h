// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "look/desktopcontrast.h"

#include <QObject>

class QDBusPendingCallWatcher;
class QDBusVariant;
class QVariant;

namespace tavrano {

// The desktop's appearance settings as the freedesktop settings portal
// (org.freedesktop.portal.Settings) gives them on the session bus: the
// appearance's contrast and colour scheme, and GNOME's GTK theme and
// high-contrast switch. It asks the portal without waiting for the answer,
// so that the window is not held up by a slow portal. Where there is no
// session bus or no portal running, it holds nothing and never changes; it
// never starts a bus or a portal.
class AppearancePortal : public QObject {
    Q_OBJECT

public:
    explicit AppearancePortal(QObject* parent);

    // What the portal said last, nothing before its first answer; its
    // gtkTheme is GNOME's setting.
    const ContrastSettings& Settings() const { return settings_; }

signals:
    // The portal's first answer came, or one of the settings above changed
    // while the program runs.
    void Changed();

private slots:
    void OnRead(QDBusPendingCallWatcher* reading);
    void OnSettingChanged(const QString& space, const QString& key, const QDBusVariant& value);

private:
    // True where the setting is one of those above.
    bool Take(const QString& space, const QString& key, const QVariant& value);

    ContrastSettings settings_;
};

} // namespace tavrano

// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "look/appearanceportal.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QStringList>

namespace tavrano {

namespace {

    const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
    const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
    const QString kInterface = QStringLiteral("org.freedesktop.portal.Settings");
    const QString kAppearance = QStringLiteral("org.freedesktop.appearance");
    const QString kGnomeInterface = QStringLiteral("org.gnome.desktop.interface");
    const QString kGnomeAccessibility = QStringLiteral("org.gnome.desktop.a11y.interface");

    using Namespaces = QMap<QString, QVariantMap>;

} // namespace

AppearancePortal::AppearancePortal(QObject* parent)
    : QObject(parent)
{
    // Without an address, libdbus would launch a session bus of its own.
    if (!qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"))
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    // Listening first, so that no change between the reading and the
    // listening is lost. Qt's D-Bus module connects signals by signature only,
    // and finds the slot's argument types by their names, which a type has
    // only once it is in use: without this the first connection of a run
    // fails in Qt 6.4 (appearanceportal-test); Qt 6.8 finds it without.
    qRegisterMetaType<QDBusVariant>();
    bus.connect(kService, kPath, kInterface, QStringLiteral("SettingChanged"), this,
        SLOT(OnSettingChanged(QString, QString, QDBusVariant)));

    QDBusMessage call
        = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("ReadAll"));
    call << QStringList { kAppearance, kGnomeInterface, kGnomeAccessibility };
    call.setAutoStartService(false);
    // The window is shown with the theme alone and follows the answer when it
    // comes, as it follows a change; a portal that does not answer leaves it so.
    auto* reading = new QDBusPendingCallWatcher(bus.asyncCall(call), this);
    connect(reading, &QDBusPendingCallWatcher::finished, this, &AppearancePortal::OnRead);
}

void AppearancePortal::OnRead(QDBusPendingCallWatcher* reading)
{
    reading->deleteLater();
    const QDBusMessage reply = reading->reply();
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return;
    Namespaces all;
    reply.arguments().constFirst().value<QDBusArgument>() >> all;
    bool changed = false;
    for (auto space = all.cbegin(); space != all.cend(); ++space) {
        for (auto setting = space->cbegin(); setting != space->cend(); ++setting)
            changed |= Take(space.key(), setting.key(), setting.value());
    }
    if (changed)
        emit Changed();
}

void AppearancePortal::OnSettingChanged(
    const QString& space, const QString& key, const QDBusVariant& value)
{
    if (Take(space, key, value.variant()))
        emit Changed();
}

bool AppearancePortal::Take(const QString& space, const QString& key, const QVariant& value)
{
    if (space == kAppearance && key == u"contrast")
        settings_.portalContrast = value.toUInt();
    else if (space == kAppearance && key == u"color-scheme")
        settings_.portalColorScheme = value.toUInt();
    else if (space == kGnomeInterface && key == u"gtk-theme")
        settings_.gtkTheme = value.toString();
    else if (space == kGnomeAccessibility && key == u"high-contrast")
        settings_.gnomeHighContrast = value.toBool();
    else
        return false;
    return true;
}

} // namespace tavrano

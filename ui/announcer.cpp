// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace tavrano {

namespace {

    QAccessibleInterface* NotificationFactory(const QString&, QObject* object)
    {
        if (auto* announcer = qobject_cast<Announcer*>(object))
            return new QAccessibleWidget(announcer, QAccessible::Notification);
        return nullptr;
    }

} // namespace

Announcer::Announcer(QWidget* window)
    : QWidget(window)
{
    setObjectName(QStringLiteral("announcer"));
    hide();
    // Qt forgets the factories installed before the application object, so
    // this one is installed with the first announcer; installing it again
    // changes nothing.
    QAccessible::installFactory(NotificationFactory);
}

void Announcer::Announce(const QString& text)
{
    if (!window()->isVisible())
        return;
    // The screen reader reads the notification's name.
    setAccessibleName(text);
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

} // namespace tavrano

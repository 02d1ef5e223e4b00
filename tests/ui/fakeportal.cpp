// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A stand-in for the freedesktop desktop portal on the session bus, for
// tests run on a private bus: it takes the name org.freedesktop.portal.Desktop
// and answers org.freedesktop.portal.Settings' ReadAll with the settings given
// as arguments, four to a setting: NAMESPACE KEY TYPE VALUE, the type u, b or
// s; with --answer-after MILLISECONDS first, it answers that much later, as
// a slow portal does. A test changes a setting through the method Set of the interface
// org.tavrano.test.FakePortal at the path /control, which emits
// SettingChanged as the portal does. Prints "ready" once it holds the name.

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVariant>
#include <QStringList>
#include <QTimer>

#include <cstdio>

namespace {

using Namespaces = QMap<QString, QVariantMap>;

class Settings : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")

public:
    Namespaces values;
    int answerAfter = 0;

public slots:
    Namespaces ReadAll(const QStringList& namespaces)
    {
        Namespaces asked;
        for (auto space = values.cbegin(); space != values.cend(); ++space) {
            if (namespaces.isEmpty() || namespaces.contains(space.key()))
                asked.insert(space.key(), space.value());
        }
        if (answerAfter > 0) {
            setDelayedReply(true);
            QTimer::singleShot(
                answerAfter, this, [reply = message().createReply(QVariant::fromValue(asked))] {
                    QDBusConnection::sessionBus().send(reply);
                });
        }
        return asked;
    }

signals:
    void SettingChanged(const QString& space, const QString& key, const QDBusVariant& value);
};

class Control : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.tavrano.test.FakePortal")

public:
    explicit Control(Settings* settings)
        : settings_(settings)
    {
    }

public slots:
    void Set(const QString& space, const QString& key, const QDBusVariant& value)
    {
        settings_->values[space][key] = value.variant();
        emit settings_->SettingChanged(space, key, value);
    }

private:
    Settings* settings_;
};

QVariant Value(const QString& type, const QString& text)
{
    if (type == u"u")
        return text.toUInt();
    if (type == u"b")
        return text == u"true";
    return text;
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    qDBusRegisterMetaType<Namespaces>();
    Settings settings;
    Control control(&settings);
    QStringList arguments = app.arguments().mid(1);
    if (arguments.size() >= 2 && arguments[0] == u"--answer-after") {
        settings.answerAfter = arguments[1].toInt();
        arguments.remove(0, 2);
    }
    for (qsizetype at = 0; at + 3 < arguments.size(); at += 4)
        settings.values[arguments[at]][arguments[at + 1]]
            = Value(arguments[at + 2], arguments[at + 3]);

    QDBusConnection bus = QDBusConnection::sessionBus();
    const auto exported = QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals;
    if (!bus.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), &settings, exported)
        || !bus.registerObject(QStringLiteral("/control"), &control, exported)
        || !bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop"))) {
        std::fprintf(stderr, "fakeportal: %s\n", qPrintable(bus.lastError().message()));
        return 1;
    }
    std::puts("ready");
    std::fflush(stdout);
    return app.exec();
}

#include "fakeportal.moc"

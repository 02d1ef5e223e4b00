// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Runs on a private session bus of its own (dbus-run-session), with a
// stand-in for the desktop portal that the tests start and end.

#include "look/appearanceportal.h"
#include "look/contrastpalette.h"
#include "look/desktoplook.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QProcess>
#include <QtTest>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QString kAppearance = u"org.freedesktop.appearance"_s;

class FakePortal {
public:
    explicit FakePortal(const QStringList& settings)
    {
        QSignalSpy registered(&watcher_, &QDBusServiceWatcher::serviceRegistered);
        process_.start(QStringLiteral(FAKEPORTAL), settings);
        if (!process_.waitForReadyRead(10000) || !process_.readAll().startsWith("ready"))
            qFatal("the stand-in portal did not start: %s", process_.readAllStandardError().data());
        // Until this process has seen the new owner, QtDBus may route the
        // portal's signals by the owner of a stand-in that a test before ended.
        if (registered.isEmpty() && !registered.wait(10000))
            qFatal("the stand-in portal's name was never seen on the bus");
    }

    ~FakePortal()
    {
        QSignalSpy unregistered(&watcher_, &QDBusServiceWatcher::serviceUnregistered);
        process_.kill();
        process_.waitForFinished();
        if (unregistered.isEmpty())
            unregistered.wait(10000);
    }

    // Changes a setting as the desktop would while the program runs.
    void Set(const QString& space, const QString& key, const QVariant& value)
    {
        QDBusMessage call = QDBusMessage::createMethodCall(u"org.freedesktop.portal.Desktop"_s,
            u"/control"_s, u"org.tavrano.test.FakePortal"_s, u"Set"_s);
        call << space << key << QVariant::fromValue(QDBusVariant(value));
        QDBusConnection::sessionBus().call(call);
    }

private:
    QDBusServiceWatcher watcher_ { u"org.freedesktop.portal.Desktop"_s,
        QDBusConnection::sessionBus(),
        QDBusServiceWatcher::WatchForRegistration | QDBusServiceWatcher::WatchForUnregistration };
    QProcess process_;
};

const QStringList kDarkHighContrast = { kAppearance, u"contrast"_s, u"u"_s, u"1"_s, kAppearance,
    u"color-scheme"_s, u"u"_s, u"1"_s, u"org.gnome.desktop.interface"_s, u"gtk-theme"_s, u"s"_s,
    u"HighContrastInverse"_s, u"org.gnome.desktop.a11y.interface"_s, u"high-contrast"_s, u"b"_s,
    u"true"_s, u"org.gnome.desktop.interface"_s, u"font-name"_s, u"s"_s, u"Cantarell 11"_s };

} // namespace

class AppearancePortalTest : public QObject {
    Q_OBJECT

private slots:
    void noPortal();
    void readsAtStart();
    void noBusAddress();
    void followsChanges();
    void lookFollowsThePortal();
};

void AppearancePortalTest::noPortal()
{
    // Nothing holds the portal's name, and the bus starts none.
    tavrano::AppearancePortal portal(nullptr);
    QVERIFY(!portal.Settings().portalContrast);
    QVERIFY(!portal.Settings().portalColorScheme);
    QVERIFY(!portal.Settings().gnomeHighContrast);
    QVERIFY(portal.Settings().gtkTheme.isEmpty());
}

void AppearancePortalTest::readsAtStart()
{
    FakePortal fake(kDarkHighContrast);
    tavrano::AppearancePortal portal(nullptr);
    QCOMPARE(portal.Settings().portalContrast, 1u);
    QCOMPARE(portal.Settings().portalColorScheme, 1u);
    QCOMPARE(portal.Settings().gtkTheme, u"HighContrastInverse"_s);
    QCOMPARE(portal.Settings().gnomeHighContrast, true);
}

void AppearancePortalTest::noBusAddress()
{
    // Without the address, libdbus would launch a bus of its own.
    FakePortal fake(kDarkHighContrast);
    const QByteArray address = qgetenv("DBUS_SESSION_BUS_ADDRESS");
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    tavrano::AppearancePortal portal(nullptr);
    qputenv("DBUS_SESSION_BUS_ADDRESS", address);
    QVERIFY(!portal.Settings().portalContrast);
}

void AppearancePortalTest::followsChanges()
{
    FakePortal fake({ kAppearance, u"contrast"_s, u"u"_s, u"0"_s });
    tavrano::AppearancePortal portal(nullptr);
    QCOMPARE(portal.Settings().portalContrast, 0u);
    QSignalSpy changed(&portal, &tavrano::AppearancePortal::Changed);

    fake.Set(kAppearance, u"contrast"_s, 1u);
    QTRY_COMPARE(changed.size(), 1);
    QCOMPARE(portal.Settings().portalContrast, 1u);

    // A setting the program does not read changes nothing; the signals
    // come in the order they were sent.
    fake.Set(u"org.gnome.desktop.interface"_s, u"font-name"_s, u"Cantarell 12"_s);
    fake.Set(kAppearance, u"color-scheme"_s, 2u);
    QTRY_COMPARE(portal.Settings().portalColorScheme, 2u);
    QCOMPARE(changed.size(), 2);
}

void AppearancePortalTest::lookFollowsThePortal()
{
    // The pupil turns high contrast on and off while the program runs.
    FakePortal fake({ kAppearance, u"contrast"_s, u"u"_s, u"0"_s, kAppearance, u"color-scheme"_s,
        u"u"_s, u"1"_s });
    qunsetenv("GTK_THEME");
    tavrano::FollowDesktopLook();
    QVERIFY(!tavrano::HighContrastInUse());

    fake.Set(kAppearance, u"contrast"_s, 1u);
    QTRY_VERIFY(tavrano::HighContrastInUse());
    QCOMPARE(tavrano::PolarityOf(QApplication::palette()), tavrano::Polarity::LightOnDark);
    QCOMPARE(QApplication::palette().color(QPalette::Window), QColor(Qt::black));

    fake.Set(kAppearance, u"contrast"_s, 0u);
    QTRY_VERIFY(!tavrano::HighContrastInUse());
    QVERIFY(QApplication::palette().color(QPalette::Window) != QColor(Qt::black));
}

QTEST_MAIN(AppearancePortalTest)
#include "appearanceportal-test.moc"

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
    // Answers the first reading after answerAfter milliseconds, as a slow
    // portal does, or at once.
    explicit FakePortal(const QStringList& settings, int answerAfter = 0)
    {
        QSignalSpy registered(&watcher_, &QDBusServiceWatcher::serviceRegistered);
        process_.start(QStringLiteral(FAKEPORTAL),
            QStringList { u"--answer-after"_s, QString::number(answerAfter) } + settings);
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
    void readsAtStart_data();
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

void AppearancePortalTest::readsAtStart_data()
{
    // Later than the quarter of a second that the program once waited for.
    QTest::addColumn<int>("answerAfter");
    QTest::newRow("at once") << 0;
    QTest::newRow("late") << 1000;
}

void AppearancePortalTest::readsAtStart()
{
    // The window is not held up by the portal: it starts with nothing read,
    // and the answer, whenever it comes, is a change.
    QFETCH(int, answerAfter);
    FakePortal fake(kDarkHighContrast, answerAfter);
    tavrano::AppearancePortal portal(nullptr);
    QSignalSpy changed(&portal, &tavrano::AppearancePortal::Changed);
    QVERIFY(!portal.Settings().portalContrast);
    QTRY_COMPARE_WITH_TIMEOUT(changed.size(), 1, 10000);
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
    QSignalSpy changed(&portal, &tavrano::AppearancePortal::Changed);
    QTRY_COMPARE(portal.Settings().portalContrast, 0u);
    changed.clear();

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
    // The desktop asks for high contrast, and its portal answers late: the
    // window shows in the theme's colours at first and takes high contrast
    // when the answer comes. Then the pupil turns it off and on again.
    FakePortal fake({ kAppearance, u"contrast"_s, u"u"_s, u"1"_s, kAppearance, u"color-scheme"_s,
                        u"u"_s, u"1"_s },
        1000);
    qunsetenv("GTK_THEME");
    tavrano::FollowDesktopLook();
    QWidget window;
    window.show();
    QVERIFY(!tavrano::HighContrastInUse());
    QVERIFY(window.palette().color(QPalette::Window) != QColor(Qt::black));

    // Qt passes a new application palette on to the widgets by events.
    QTRY_VERIFY_WITH_TIMEOUT(tavrano::HighContrastInUse(), 10000);
    QCOMPARE(tavrano::PolarityOf(QApplication::palette()), tavrano::Polarity::LightOnDark);
    QTRY_COMPARE(window.palette().color(QPalette::Window), QColor(Qt::black));

    fake.Set(kAppearance, u"contrast"_s, 0u);
    QTRY_VERIFY(!tavrano::HighContrastInUse());
    QTRY_VERIFY(window.palette().color(QPalette::Window) != QColor(Qt::black));

    fake.Set(kAppearance, u"contrast"_s, 1u);
    QTRY_VERIFY(tavrano::HighContrastInUse());
    QTRY_COMPARE(window.palette().color(QPalette::Window), QColor(Qt::black));
}

QTEST_MAIN(AppearancePortalTest)
#include "appearanceportal-test.moc"

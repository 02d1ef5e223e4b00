// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window on two screens of different density, as a laptop with a
// projector or a second monitor has them.

#include "look/designscale.h"
#include "mainwindow.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QWindow>
#include <QtTest>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr uint32_t kSeed = 11;

QScreen* ScreenNamed(const QString& name)
{
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->name() == name)
            return screen;
    }
    return nullptr;
}

int Scaled(int design, int ppi)
{
    return static_cast<int>(std::lround(design * ppi / 120.0));
}

} // namespace

class DensityMoveTest : public QObject {
    Q_OBJECT

private slots:
    void rescalesOnAnotherScreen_data();
    void rescalesOnAnotherScreen();
};

void DensityMoveTest::rescalesOnAnotherScreen_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<int>("ppi");
    QTest::newRow("to the denser screen") << u"low"_s << u"high"_s << 144;
    QTest::newRow("there and back") << u"high"_s << u"low"_s << 96;
}

void DensityMoveTest::rescalesOnAnotherScreen()
{
    // Moved to a screen of another density, the window scales its layout,
    // its fonts and itself anew from the design values, as if it had opened
    // there, and fits its labels again: it does not keep the old sizes.
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(int, ppi);
    QScreen* start = ScreenNamed(from);
    QScreen* target = ScreenNamed(to);
    QVERIFY(start && target);
    TfMain window(kSeed);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.windowHandle()->setScreen(start);
    QTest::qWait(50);
    window.windowHandle()->setScreen(target);

    auto* radius = window.findChild<QLineEdit*>(u"edRadius"_s);
    QTRY_COMPARE(radius->geometry(),
        QRect(Scaled(144, ppi), Scaled(88, ppi), Scaled(75, ppi), Scaled(31, ppi)));
    QCOMPARE(radius->font().pixelSize(), Scaled(17, ppi));
    auto* energy = window.findChild<QLineEdit*>(u"edEnergy"_s);
    QCOMPARE(energy->font().pixelSize(), Scaled(18, ppi));
    QCOMPARE(window.centralWidget()->width(), Scaled(1083, ppi));
    // The labels are fitted to the new width, inside the content area.
    for (const QLabel* label : window.centralWidget()->findChildren<QLabel*>())
        QVERIFY2(label->geometry().right() < Scaled(1083, ppi), qPrintable(label->objectName()));
    QVERIFY(target->availableGeometry().contains(window.frameGeometry()));
}

int main(int argc, char* argv[])
{
    tavrano::UseWholeDevicePixelRatios();
    QApplication app(argc, argv);
    DensityMoveTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "densitymove-test.moc"

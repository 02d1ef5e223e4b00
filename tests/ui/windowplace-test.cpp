// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "look/windowplace.h"
#include "mainwindow.h"
#include "screendensity.h"

#include <QScreen>
#include <QtTest>

namespace {

// Checks where a window goes on a screen, first by a table of frames and available areas given to
// tavrano::PlaceOnScreen, then with a real TfMain on the test's own screen. Both start from the
// same designed corner. The table expects each axis to be settled by itself: the corner stays if
// the frame fits, else moves back by the overhang, but not past the area's left or top edge.
constexpr uint32_t kSeed = 5;
const QPoint kDesigned(177, 195);

} // namespace

class WindowPlaceTest : public QObject {
    Q_OBJECT

private slots:
    void placeOnScreen_data();
    void placeOnScreen();
    void windowOnItsScreen();
    void windowClearOfAPanel();
};

void WindowPlaceTest::placeOnScreen_data()
{
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("place");
    const QRect full(0, 0, 1366, 768);
    QTest::newRow("fits") << QSize(1085, 417) << full << kDesigned;
    // 177 + 1189 = 1366 and 195 + 573 = 768, so the frame ends exactly at the screen's edges; one
    // pixel more in the next row gives 1366 - 1190 = 176.
    QTest::newRow("fits to the pixel") << QSize(1189, 573) << full << kDesigned;
    QTest::newRow("a pixel too wide") << QSize(1190, 573) << full << QPoint(176, 195);
    QTest::newRow("too wide at 144 ppi") << QSize(1302, 498) << full << QPoint(64, 195);
    QTest::newRow("too tall") << QSize(1085, 640) << full << QPoint(177, 128);
    QTest::newRow("too wide and tall") << QSize(1302, 640) << full << QPoint(64, 128);
    QTest::newRow("larger than the screen") << QSize(1500, 900) << full << QPoint(0, 0);
    // A panel along the top and one along the left take their share.
    QTest::newRow("beside panels")
        << QSize(1302, 498) << QRect(48, 32, 1318, 736) << QPoint(64, 195);
    // The area ends at 48 + 1318 = 1366, and 1366 - 1400 = -34 lies left of it, so x stops at 48.
    QTest::newRow("larger than beside the panels")
        << QSize(1400, 498) << QRect(48, 32, 1318, 736) << QPoint(48, 195);
    // Here the designed x of 177 lies left of the whole area, so it is raised to 1366.
    QTest::newRow("a second screen to the right")
        << QSize(1302, 498) << QRect(1366, 0, 1366, 768) << QPoint(1366, 195);
}

void WindowPlaceTest::placeOnScreen()
{
    QFETCH(QSize, frame);
    QFETCH(QRect, available);
    QFETCH(QPoint, place);
    QCOMPARE(tavrano::PlaceOnScreen(kDesigned, frame, available), place);
}

void WindowPlaceTest::windowOnItsScreen()
{
    // On a 1366 by 768 screen the window keeps its place at 96 and 120 ppi
    // and moves left at 144 ppi, where it would not fit.
    TfMain window(kSeed);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect available = window.screen()->availableGeometry();
    const QRect frame = window.frameGeometry();
    QVERIFY(available.contains(frame));
    // QRect::right() is the last column inside the rectangle, so the edge just past it is right()
    // + 1.
    const bool fits = kDesigned.x() + frame.width() <= available.right() + 1;
    QCOMPARE(fits, tavrano::test::DensityUnderTest() < 144);
    QCOMPARE(frame.topLeft(),
        fits ? kDesigned : QPoint(available.right() + 1 - frame.width(), kDesigned.y()));
}

void WindowPlaceTest::windowClearOfAPanel()
{
    // A panel along the right edge covers the screen where the window was
    // designed to reach: it moves left until it lies beside the panel.
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect available = screen->availableGeometry();
    if (available == screen->geometry())
        QSKIP("This screen has no panel (panelscreen-run.sh gives it one)");
    TfMain window(kSeed);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect frame = window.frameGeometry();
    QVERIFY2(kDesigned.x() + frame.width() > available.right() + 1, "the panel is out of reach");
    QCOMPARE(frame.right(), available.right());
    QCOMPARE(frame.top(), kDesigned.y());
}

TAVRANO_DENSITY_TEST_MAIN(WindowPlaceTest)
#include "windowplace-test.moc"

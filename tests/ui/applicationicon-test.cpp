// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "applicationicon.h"

#include <QImage>
#include <QPixmap>
#include <QtTest>

// Checks the application icon from both ends: the sizes the finished icon offers, and the pixels
// of each PNG in the resources, loaded directly without going through the icon.
class ApplicationIconTest : public QObject {
    Q_OBJECT

private slots:
    void sizes();
    void image_data();
    void image();
};

void ApplicationIconTest::sizes()
{
    QList<QSize> expected;
    for (int size : { 16, 22, 24, 32, 48 })
        expected << QSize(size, size);
    QList<QSize> available = tavrano::ApplicationIcon().availableSizes();
    // The comparison below depends on order; width alone decides it, as the expected sizes are
    // square and differ.
    std::sort(
        available.begin(), available.end(), [](QSize a, QSize b) { return a.width() < b.width(); });
    QCOMPARE(available, expected);
}

void ApplicationIconTest::image_data()
{
    QTest::addColumn<int>("size");
    for (int size : tavrano::kWindowIconSizes)
        QTest::addRow("%d", size) << size;
}

void ApplicationIconTest::image()
{
    QFETCH(int, size);
    const QImage image(QStringLiteral(":/icons/tavrano-%1.png").arg(size));
    // A PNG that is missing loads as a null image of size 0x0 and stops here, before its pixels
    // are read.
    QCOMPARE(image.size(), QSize(size, size));
    QVERIFY(image.hasAlphaChannel());
    // A palette image can have alpha too, at 8 bits.
    QCOMPARE(image.depth(), 32);
    // Drawn on a transparent ground: clear corners, an opaque middle.
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(image.pixel(size - 1, size - 1)), 0);
    QCOMPARE(qAlpha(image.pixel(size / 2, size / 2)), 255);
}

QTEST_MAIN(ApplicationIconTest)
#include "applicationicon-test.moc"

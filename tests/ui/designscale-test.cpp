#include "designscale.h"

#include <QtTest>

class DesignScaleTest : public QObject {
    Q_OBJECT

private slots:
    void scale_data();
    void scale();
};

void DesignScaleTest::scale_data()
{
    QTest::addColumn<double>("screenPpi");
    QTest::addColumn<double>("devicePixelRatio");
    QTest::addColumn<double>("scale");
    QTest::newRow("96 ppi") << 96.0 << 1.0 << 0.8;
    QTest::newRow("120 ppi, design") << 120.0 << 1.0 << 1.0;
    QTest::newRow("144 ppi") << 144.0 << 1.0 << 1.2;
    // Qt already draws each logical pixel 1.25 device pixels wide.
    QTest::newRow("120 ppi through Qt's 1.25") << 120.0 << 1.25 << 0.8;
    QTest::newRow("144 ppi through Qt's 1.5") << 144.0 << 1.5 << 0.8;
    QTest::newRow("192 ppi through Qt's 2") << 192.0 << 2.0 << 0.8;
    QTest::newRow("288 ppi through Qt's 2") << 288.0 << 2.0 << 1.2;
}

void DesignScaleTest::scale()
{
    QFETCH(double, screenPpi);
    QFETCH(double, devicePixelRatio);
    QFETCH(double, scale);
    const double factor = tavrano::DesignScale(screenPpi, 120, devicePixelRatio);
    QCOMPARE(factor, scale);
    // In device pixels every design length comes out at screenPpi / 120.
    for (int design : { 18, 33, 1083 }) {
        const double device = tavrano::Scaled(design, factor) * devicePixelRatio;
        QVERIFY(std::abs(device - design * screenPpi / 120) <= devicePixelRatio / 2);
    }
}

QTEST_MAIN(DesignScaleTest)
#include "designscale-test.moc"

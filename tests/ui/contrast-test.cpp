// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "look/contrast.h"
#include "wcag.h"

#include <QtTest>

namespace {

// Both ends a colour can move to.
const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);

} // namespace

class ContrastTest : public QObject {
    Q_OBJECT

private slots:
    void publishedFigures_data();
    void publishedFigures();
    void standingOut_data();
    void standingOut();
    void standingOutWhereNothingServes_data();
    void standingOutWhereNothingServes();
};

void ContrastTest::publishedFigures_data()
{
    // Figures as WCAG's techniques and WebAIM's contrast checker give them,
    // to two decimals; mid-tones are where a wrong exponent or threshold shows.
    QTest::addColumn<QColor>("text");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<double>("figure");
    QTest::newRow("black on white") << kBlack << kWhite << 21.0;
    QTest::newRow("#777777 on white") << QColor(0x77, 0x77, 0x77) << kWhite << 4.48;
    QTest::newRow("#767676 on white") << QColor(0x76, 0x76, 0x76) << kWhite << 4.54;
    QTest::newRow("#595959 on white") << QColor(0x59, 0x59, 0x59) << kWhite << 7.0;
    QTest::newRow("#949494 on white") << QColor(0x94, 0x94, 0x94) << kWhite << 3.03;
    QTest::newRow("blue on white") << QColor(0, 0, 255) << kWhite << 8.59;
    QTest::newRow("red on white") << QColor(255, 0, 0) << kWhite << 4.0;
    QTest::newRow("#5757ff on black") << QColor(87, 87, 255) << kBlack << 4.21;
    QTest::newRow("white on #308cc6") << kWhite << QColor(0x30, 0x8c, 0xc6) << 3.69;
    QTest::newRow("same colour") << QColor(90, 30, 200) << QColor(90, 30, 200) << 1.0;
}

void ContrastTest::publishedFigures()
{
    QFETCH(QColor, text);
    QFETCH(QColor, background);
    QFETCH(double, figure);
    const double ratio = tavrano::ContrastRatio(text, background);
    QVERIFY2(std::abs(ratio - figure) < 0.006, qPrintable(QString::number(ratio, 'f', 3)));
    QCOMPARE(tavrano::ContrastRatio(background, text), ratio);
    // The tests' own formula, which judges the program's colours elsewhere.
    QVERIFY(std::abs(wcag::Contrast(text, background) - figure) < 0.006);
}

void ContrastTest::standingOut_data()
{
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QList<QColor>>("others");
    QTest::addColumn<double>("ratio");
    const QColor light(0xef, 0xef, 0xef);
    const QColor dark(0x32, 0x32, 0x32);
    const QColor red(255, 0, 0);
    QTest::newRow("already stands out") << QColor(0, 0, 255) << QList { kWhite } << 4.5;
    QTest::newRow("hint on a dark window") << QColor(0, 0, 255) << QList { dark } << 4.5;
    QTest::newRow("hint on mid-grey")
        << QColor(0, 0, 255) << QList { QColor(0x77, 0x77, 0x77) } << 4.5;
    QTest::newRow("frame on a light window") << light.darker(140) << QList { light } << 3.0;
    QTest::newRow("ring between frame and red")
        << QColor(0x30, 0x8c, 0xc6) << QList { QColor(0x85, 0x85, 0x85), red, light } << 3.0;
    QTest::newRow("ring between white and black")
        << QColor(0x1c, 0x4f, 0x9c) << QList { kWhite, kBlack } << 3.0;
}

void ContrastTest::standingOut()
{
    // The colour stands out from every other one, and has moved no further
    // than it takes: a step less towards where it went would not do.
    QFETCH(QColor, color);
    QFETCH(QList<QColor>, others);
    QFETCH(double, ratio);
    auto least = [&](const QColor& candidate) {
        double worst = 21;
        for (const QColor& other : others)
            worst = std::min(worst, wcag::Contrast(candidate, other));
        return worst;
    };
    QColor result;
    switch (others.size()) {
    case 1:
        result = tavrano::StandingOut(color, { others[0] }, ratio);
        break;
    case 2:
        result = tavrano::StandingOut(color, { others[0], others[1] }, ratio);
        break;
    default:
        result = tavrano::StandingOut(color, { others[0], others[1], others[2] }, ratio);
    }
    QVERIFY2(least(result) >= ratio, qPrintable(result.name()));
    if (least(color) >= ratio) {
        QCOMPARE(result, color);
        return;
    }
    // Two percent of the way less, so that rounding to whole channel values
    // cannot land on the result again.
    const QColor end = wcag::Luminance(result) < wcag::Luminance(color) ? kBlack : kWhite;
    const double share = double(result.red() + result.green() + result.blue() - color.red()
                             - color.green() - color.blue())
        / (end.red() + end.green() + end.blue() - color.red() - color.green() - color.blue());
    auto mixed = [&](int from, int to) { return qRound(from + (to - from) * (share - 0.02)); };
    const QColor lessMoved(mixed(color.red(), end.red()), mixed(color.green(), end.green()),
        mixed(color.blue(), end.blue()));
    QVERIFY2(least(lessMoved) < ratio, qPrintable(lessMoved.name()));
}

void ContrastTest::standingOutWhereNothingServes_data()
{
    // No colour stands at the ratio against all the others: black or white,
    // whichever stands out more from the closest of them.
    QTest::addColumn<QList<QColor>>("others");
    QTest::addColumn<double>("ratio");
    QTest::addColumn<QColor>("result");
    // Black stands 1:1 from black; white 2.6:1 from #a0a0a0.
    QTest::newRow("black and a light grey")
        << QList { kBlack, QColor(0xa0, 0xa0, 0xa0) } << 5.0 << kWhite;
    // White stands 1:1 from white; black 3.3:1 from #606060.
    QTest::newRow("white and a dark grey")
        << QList { kWhite, QColor(0x60, 0x60, 0x60) } << 5.0 << kBlack;
    // The best, a grey, reaches 4.58:1 from both; black and white stand
    // 1:1 from one of them each, and either will do.
    QTest::newRow("black and white") << QList { kBlack, kWhite } << 5.0 << QColor();
}

void ContrastTest::standingOutWhereNothingServes()
{
    QFETCH(QList<QColor>, others);
    QFETCH(double, ratio);
    QFETCH(QColor, result);
    const QColor taken
        = tavrano::StandingOut(QColor(0x80, 0x80, 0x80), { others[0], others[1] }, ratio);
    if (result.isValid())
        QCOMPARE(taken, result);
    else
        QVERIFY(taken == kBlack || taken == kWhite);
}

QTEST_GUILESS_MAIN(ContrastTest)
#include "contrast-test.moc"

// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "contrast.h"
#include "mainwindow.h"
#include "screendensity.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

using namespace Qt::StringLiterals;
using tavrano::test::DevicePixels;

namespace {

constexpr uint32_t kSeed = 20240611;

// The most contrasting colour in a part of the screen against the colour
// that fills most of it, there: the text against its background.
double DrawnContrast(const QImage& shot, const QRect& area, QColor* background = nullptr)
{
    QHash<QRgb, int> counts;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[shot.pixel(x, y)];
    }
    QRgb fill = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > counts.value(fill))
            fill = it.key();
    }
    double best = 1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        best = std::max(best, tavrano::ContrastRatio(QColor(fill), QColor(it.key())));
    if (background)
        *background = QColor(fill);
    return best;
}

} // namespace

class RealScreenTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void placeAndSize();
    void textsReadable();

private:
    std::unique_ptr<TfMain> window_;
};

void RealScreenTest::init()
{
    window_ = std::make_unique<TfMain>(kSeed);
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
}

void RealScreenTest::cleanup()
{
    window_.reset();
}

void RealScreenTest::placeAndSize()
{
    // In the X server's own pixels, as the desktop shows them.
    const QScreen* screen = window_->screen();
    QCOMPARE(screen->devicePixelRatio(), 1.0);
    QCOMPARE(window_->pos(), QPoint(177, 195));
    QCOMPARE(window_->centralWidget()->size(), QSize(DevicePixels(1083), DevicePixels(365)));
    const auto* radius = window_->findChild<QLineEdit*>(u"edRadius"_s);
    const auto* energy = window_->findChild<QLineEdit*>(u"edEnergy"_s);
    QCOMPARE(radius->geometry(),
        QRect(DevicePixels(144), DevicePixels(88), DevicePixels(75), DevicePixels(31)));
    QCOMPARE(energy->geometry(),
        QRect(DevicePixels(752), DevicePixels(264), DevicePixels(75), DevicePixels(33)));
    QCOMPARE(radius->font().pixelSize(), DevicePixels(17));
    QCOMPARE(energy->font().pixelSize(), DevicePixels(18));
}

void RealScreenTest::textsReadable()
{
    // A question with every answer wrong: given values on cream, correct
    // values on red, the verdict, and the hint, as the theme draws them.
    auto* button = window_->findChild<QPushButton*>(u"btExercise"_s);
    QTest::mouseClick(button, Qt::LeftButton);
    QTest::mouseClick(button, Qt::LeftButton);
    QTest::qWait(100);
    const QImage shot = window_->screen()->grabWindow(window_->winId()).toImage();

    QWidget* content = window_->centralWidget();
    for (const QLineEdit* edit : content->findChildren<QLineEdit*>()) {
        // Inside the frame, where only the background and the text are.
        const QRect inside(edit->mapTo(window_.get(), QPoint(3, 3)), edit->size() - QSize(6, 6));
        QColor background;
        const double contrast = DrawnContrast(shot, inside, &background);
        qInfo("%s on %s: %.2f:1", qPrintable(edit->objectName()), qPrintable(background.name()),
            contrast);
        QVERIFY2(contrast >= tavrano::kReadableContrast, qPrintable(edit->objectName()));
    }
    const auto* hint = window_->findChild<QLabel*>(u"Label20"_s);
    QColor background;
    const double contrast = DrawnContrast(
        shot, QRect(hint->mapTo(window_.get(), QPoint()), hint->size()), &background);
    qInfo("hint on %s: %.2f:1", qPrintable(background.name()), contrast);
    QVERIFY(contrast >= tavrano::kReadableContrast);
}

TAVRANO_DENSITY_TEST_MAIN(RealScreenTest)
#include "realscreen-test.moc"

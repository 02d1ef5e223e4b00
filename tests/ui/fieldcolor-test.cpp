// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "contrast.h"
#include "fieldbackground.h"
#include "fieldcolor.h"
#include "mainwindow.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

using namespace Qt::StringLiterals;
using tavrano::Field;

namespace {

constexpr uint32_t kSeed = 7;

// The colours that Qt's GTK theme gives for Adwaita's dark variant.
QPalette DarkPalette()
{
    QPalette dark = QApplication::palette();
    dark.setColor(QPalette::Window, QColor(0x32, 0x32, 0x32));
    dark.setColor(QPalette::WindowText, QColor(0xf0, 0xf0, 0xf0));
    dark.setColor(QPalette::Base, QColor(0x24, 0x24, 0x24));
    dark.setColor(QPalette::Text, QColor(0xf0, 0xf0, 0xf0));
    return dark;
}

QColor Text(const QLineEdit* edit)
{
    return edit->palette().color(QPalette::Text);
}

} // namespace

class FieldColorTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void contrastRatio_data();
    void contrastRatio();
    void readableOn_data();
    void readableOn();
    void fieldsReadable_data();
    void fieldsReadable();
    void lightThemeKeepsDesignColors();
    void themeChangeFollowed();
};

void FieldColorTest::cleanup()
{
    QApplication::setPalette(QPalette());
}

void FieldColorTest::contrastRatio_data()
{
    QTest::addColumn<QColor>("a");
    QTest::addColumn<QColor>("b");
    QTest::addColumn<double>("ratio");
    QTest::newRow("black on white") << QColor(0, 0, 0) << QColor(255, 255, 255) << 21.0;
    QTest::newRow("same colour") << QColor(90, 30, 200) << QColor(90, 30, 200) << 1.0;
    QTest::newRow("black on red") << QColor(0, 0, 0) << QColor(255, 0, 0) << 5.252;
    QTest::newRow("white on red") << QColor(255, 255, 255) << QColor(255, 0, 0) << 3.998;
    QTest::newRow("blue on white") << QColor(0, 0, 255) << QColor(255, 255, 255) << 8.592;
}

void FieldColorTest::contrastRatio()
{
    QFETCH(QColor, a);
    QFETCH(QColor, b);
    QFETCH(double, ratio);
    QVERIFY(std::abs(tavrano::ContrastRatio(a, b) - ratio) < 0.001);
    QCOMPARE(tavrano::ContrastRatio(b, a), tavrano::ContrastRatio(a, b));
}

void FieldColorTest::readableOn_data()
{
    QTest::addColumn<QColor>("background");
    QTest::addColumn<bool>("unchanged");
    QTest::newRow("light grey window") << QColor(0xef, 0xef, 0xef) << true;
    QTest::newRow("white") << QColor(255, 255, 255) << true;
    QTest::newRow("dark grey window") << QColor(0x32, 0x32, 0x32) << false;
    QTest::newRow("black") << QColor(0, 0, 0) << false;
    QTest::newRow("middle grey") << QColor(0x77, 0x77, 0x77) << false;
}

void FieldColorTest::readableOn()
{
    // Blue stays blue where it is readable; elsewhere it moves only as far
    // as needed, towards the end that stands out from the background.
    QFETCH(QColor, background);
    QFETCH(bool, unchanged);
    const QColor blue(0, 0, 255);
    const QColor readable = tavrano::ReadableOn(background, blue);
    QVERIFY(tavrano::ContrastRatio(background, readable) >= 4.5);
    QCOMPARE(readable == blue, unchanged);
    if (!unchanged) {
        QVERIFY(tavrano::ContrastRatio(background, readable) < 5.0);
        QVERIFY(readable.blue() >= readable.red() && readable.blue() >= readable.green());
    }
}

void FieldColorTest::fieldsReadable_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<tavrano::TColor>("color");
    for (bool dark : { false, true }) {
        const char* theme = dark ? "dark" : "light";
        QTest::addRow("%s, default", theme) << dark << tavrano::clDefault;
        QTest::addRow("%s, cream", theme) << dark << tavrano::clCream;
        QTest::addRow("%s, red", theme) << dark << tavrano::clRed;
    }
}

void FieldColorTest::fieldsReadable()
{
    // Every field in every state, the evaluation line and the hint line are
    // readable in both themes.
    QFETCH(bool, dark);
    QFETCH(tavrano::TColor, color);
    if (dark)
        QApplication::setPalette(DarkPalette());
    TfMain window(kSeed);
    for (int index = 0; index <= int(Field::edEval); ++index)
        window.SetFieldColor(Field(index), color);
    for (const QLineEdit* edit : window.centralWidget()->findChildren<QLineEdit*>()) {
        const double contrast = tavrano::ContrastRatio(Base(edit), Text(edit));
        QVERIFY2(contrast >= 4.5, qPrintable(edit->objectName()));
    }
    const QLineEdit* sample = window.findChild<QLineEdit*>(u"edEnergy"_s);
    qInfo("field %.2f:1", tavrano::ContrastRatio(Base(sample), Text(sample)));
    const auto* evaluation = window.findChild<QLineEdit*>(u"edEval"_s);
    window.SetFieldColor(Field::edEval, tavrano::clDefault);
    qInfo("evaluation line %.2f:1", tavrano::ContrastRatio(Base(evaluation), Text(evaluation)));
    QVERIFY(tavrano::ContrastRatio(Base(evaluation), Text(evaluation)) >= 4.5);

    const auto* hint = window.findChild<QLabel*>(u"Label20"_s);
    const double hintContrast
        = tavrano::ContrastRatio(window.centralWidget()->palette().color(QPalette::Window),
            hint->palette().color(QPalette::WindowText));
    qInfo("hint line %.2f:1", hintContrast);
    QVERIFY(hintContrast >= 4.5);
}

void FieldColorTest::lightThemeKeepsDesignColors()
{
    TfMain window(kSeed);
    auto* energy = window.findChild<QLineEdit*>(u"edEnergy"_s);
    const QColor themeText = QApplication::palette(energy).color(QPalette::Text);
    window.SetFieldColor(Field::edEnergy, tavrano::clCream);
    QCOMPARE(Base(energy), QColor(255, 251, 240));
    QCOMPARE(Text(energy), themeText);
    window.SetFieldColor(Field::edEnergy, tavrano::clRed);
    QCOMPARE(Base(energy), QColor(255, 0, 0));
    QCOMPARE(Text(energy), themeText);
    QCOMPARE(window.findChild<QLabel*>(u"Label20"_s)->palette().color(QPalette::WindowText),
        QColor(0, 0, 255));
}

void FieldColorTest::themeChangeFollowed()
{
    // The desktop turns dark while a question is shown, and light again.
    TfMain window(kSeed);
    window.SetFieldColor(Field::edMass, tavrano::clCream);
    window.SetFieldColor(Field::edEnergy, tavrano::clRed);
    auto* mass = window.findChild<QLineEdit*>(u"edMass"_s);
    auto* energy = window.findChild<QLineEdit*>(u"edEnergy"_s);
    auto* period = window.findChild<QLineEdit*>(u"edPeriod"_s);
    auto* hint = window.findChild<QLabel*>(u"Label20"_s);

    QApplication::setPalette(DarkPalette());
    QCoreApplication::sendPostedEvents();
    QCOMPARE(Base(mass), QColor(255, 251, 240));
    QCOMPARE(Text(mass), QColor(0, 0, 0));
    QCOMPARE(Text(energy), QColor(0, 0, 0));
    QCOMPARE(Base(period), QColor(0x24, 0x24, 0x24));
    QVERIFY(tavrano::ContrastRatio(
                QColor(0x32, 0x32, 0x32), hint->palette().color(QPalette::WindowText))
        >= 4.5);

    QApplication::setPalette(QPalette());
    QCoreApplication::sendPostedEvents();
    QCOMPARE(hint->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    QCOMPARE(Base(period), StyleBase(period));
}

QTEST_MAIN(FieldColorTest)
#include "fieldcolor-test.moc"

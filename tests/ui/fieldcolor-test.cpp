// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fieldbackground.h"
#include "look/fieldcolor.h"
#include "mainwindow.h"
#include "wcag.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

using namespace Qt::StringLiterals;
using tavrano::Field;

namespace {

// Sets the application palette, builds a window and reads back the colours its widgets ended up
// with, to check that text stays readable in light and dark themes. The palette is shared by the
// whole application, so a test that needs a dark start sets it before building its window, and
// cleanup() puts it back afterwards. The window's fields and labels are found by object name, and
// their contrast is judged by wcag::Contrast(). The last test instead changes the palette under a
// window that is already open.
constexpr uint32_t kSeed = 7;

// The colours that Qt's GTK theme gives for Adwaita's dark variant.
QPalette DarkPalette()
{
    // Starts from a copy, so roles not set here keep the current palette's values. Each setColor()
    // call without a colour group covers the active, inactive and disabled groups alike.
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
    void hintReadable_data();
    void hintReadable();
    void fieldsReadable_data();
    void fieldsReadable();
    void lightThemeKeepsDesignColors();
    void themeChangeFollowed();
};

void FieldColorTest::cleanup()
{
    // A default-constructed palette sets no role of its own, so the style's palette comes back.
    // This runs after every data row too, so no row starts from the previous one's colours.
    QApplication::setPalette(QPalette());
}

void FieldColorTest::hintReadable_data()
{
    QTest::addColumn<QColor>("window");
    QTest::addColumn<bool>("unchanged");
    QTest::newRow("light grey window") << QColor(0xef, 0xef, 0xef) << true;
    QTest::newRow("white") << QColor(255, 255, 255) << true;
    // Blue has a relative luminance of 0.0722. On white that gives 1.05 / 0.1222 = 8.6:1, on this
    // grey only about 1.5:1, so the hint has to move.
    QTest::newRow("dark grey window") << QColor(0x32, 0x32, 0x32) << false;
    QTest::newRow("black") << QColor(0, 0, 0) << false;
    // The hard case: on this grey white reaches only 4.48:1 while black reaches 4.69:1, so the
    // hint has to get darker here, not lighter as on black.
    QTest::newRow("mid-grey") << QColor(0x77, 0x77, 0x77) << false;
}

void FieldColorTest::hintReadable()
{
    // The hint stays blue where blue is readable; elsewhere it moves only as
    // far as needed, and stays blue-ish. Judged by WCAG's formula written out
    // in the test, not by the program's own.
    QFETCH(QColor, window);
    QFETCH(bool, unchanged);
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Window, window);
    QApplication::setPalette(palette);
    // Built after the palette is set, so this covers the colour chosen at construction;
    // themeChangeFollowed() covers a later change.
    TfMain fMain(kSeed);
    const QColor hint
        = fMain.findChild<QLabel*>(u"Label20"_s)->palette().color(QPalette::WindowText);
    qInfo("hint %s on %s: %.2f:1", qPrintable(hint.name()), qPrintable(window.name()),
        wcag::Contrast(window, hint));
    QVERIFY(wcag::Contrast(window, hint) >= 4.5);
    // Compared with the flag both ways: a hint that leaves blue without need fails just as one
    // that wrongly stays blue.
    QCOMPARE(hint == QColor(0, 0, 255), unchanged);
    if (!unchanged) {
        // The upper bound catches a hint that jumps straight to white or black on a dark window
        // instead of stopping soon after 4.5:1.
        QVERIFY(wcag::Contrast(window, hint) < 5.0);
        QVERIFY(hint.blue() >= hint.red() && hint.blue() >= hint.green());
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
    // Relies on the Field values running from 0 without gaps and on edEval being the last; a field
    // added after it would not be coloured here.
    for (int index = 0; index <= int(Field::edEval); ++index)
        window.SetFieldColor(Field(index), color);
    for (const QLineEdit* edit : window.centralWidget()->findChildren<QLineEdit*>()) {
        const double contrast = wcag::Contrast(Base(edit), Text(edit));
        QVERIFY2(contrast >= 4.5, qPrintable(edit->objectName()));
    }
    const QLineEdit* sample = window.findChild<QLineEdit*>(u"edEnergy"_s);
    qInfo("field %.2f:1", wcag::Contrast(Base(sample), Text(sample)));
    const auto* evaluation = window.findChild<QLineEdit*>(u"edEval"_s);
    // The loop above gave the evaluation line the row's colour as well, so it is set back to be
    // measured on the default background too.
    window.SetFieldColor(Field::edEval, tavrano::clDefault);
    qInfo("evaluation line %.2f:1", wcag::Contrast(Base(evaluation), Text(evaluation)));
    QVERIFY(wcag::Contrast(Base(evaluation), Text(evaluation)) >= 4.5);

    const auto* hint = window.findChild<QLabel*>(u"Label20"_s);
    // A label paints no background by default, so the hint is measured against the window colour
    // behind it.
    const double hintContrast
        = wcag::Contrast(window.centralWidget()->palette().color(QPalette::Window),
            hint->palette().color(QPalette::WindowText));
    qInfo("hint line %.2f:1", hintContrast);
    QVERIFY(hintContrast >= 4.5);
}

void FieldColorTest::lightThemeKeepsDesignColors()
{
    TfMain window(kSeed);
    auto* energy = window.findChild<QLineEdit*>(u"edEnergy"_s);
    // The palette for the widget's class, which colours set on this one edit do not touch, so it
    // stays a valid reference after SetFieldColor().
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
    // Delivers whatever the palette change has queued, so the colours compared below are those
    // after the window has reacted.
    QCoreApplication::sendPostedEvents();
    QCOMPARE(Base(mass), QColor(255, 251, 240));
    QCOMPARE(Text(mass), QColor(0, 0, 0));
    // The dark theme's light text would reach only about 3.5:1 on red and 1.1:1 on cream; black
    // reaches 5.25:1 on red.
    QCOMPARE(Text(energy), QColor(0, 0, 0));
    QCOMPARE(Base(period), QColor(0x24, 0x24, 0x24));
    QVERIFY(wcag::Contrast(QColor(0x32, 0x32, 0x32), hint->palette().color(QPalette::WindowText))
        >= 4.5);

    QApplication::setPalette(QPalette());
    QCoreApplication::sendPostedEvents();
    // Exactly blue again: the hint must be worked out afresh from the design colour, not from the
    // lightened one of the dark theme.
    QCOMPARE(hint->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    QCOMPARE(Base(period), StyleBase(period));
}

QTEST_MAIN(FieldColorTest)
#include "fieldcolor-test.moc"

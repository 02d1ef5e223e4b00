// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "look/contraststyle.h"
#include "look/desktoplook.h"
#include "look/fieldcolor.h"
#include "mainwindow.h"
#include "wcag.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QToolTip>
#include <QtTest>

using namespace Qt::StringLiterals;
using tavrano::Field;
using tavrano::TColor;

namespace {

constexpr uint32_t kSeed = 11;

QColor Role(const QWidget* widget, QPalette::ColorRole role)
{
    return widget->palette().color(role);
}

// The desktop switches its GTK theme while the program runs; Qt tells the
// program by a change-of-theme event.
void SwitchGtkTheme(const QString& theme, QWidget* window)
{
    if (theme.isEmpty())
        qunsetenv("GTK_THEME");
    else
        qputenv("GTK_THEME", theme.toUtf8());
    QEvent change(QEvent::ThemeChange);
    QCoreApplication::sendEvent(window, &change);
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
}

} // namespace

class DesktopLookTest : public QObject {
    Q_OBJECT

private slots:
    void styleMadePlain();
    void themes_data();
    void themes();
};

void DesktopLookTest::styleMadePlain()
{
    // The desktop's own style, with the plain boundaries and focus on it.
    auto* style = qobject_cast<tavrano::ContrastStyle*>(QApplication::style());
    QVERIFY(style);
    QCOMPARE(style->baseStyle()->name(), u"fusion"_s);
}

void DesktopLookTest::themes_data()
{
    QTest::addColumn<QString>("theme");
    QTest::addColumn<bool>("high");
    QTest::addColumn<bool>("dark");
    // Qt's offscreen platform has no theme: Qt's light palette stands for
    // what Qt 6.4's GTK theme gives for every one of these.
    QTest::newRow("no GTK theme") << QString() << false << false;
    QTest::newRow("Adwaita") << u"Adwaita"_s << false << false;
    QTest::newRow("HighContrast") << u"HighContrast"_s << true << false;
    QTest::newRow("HighContrastInverse") << u"HighContrastInverse"_s << true << true;
    QTest::newRow("HighContrast:dark") << u"HighContrast:dark"_s << true << true;
    QTest::newRow("back to Adwaita") << u"Adwaita"_s << false << false;
}

void DesktopLookTest::themes()
{
    // Every text on the window reads at 7:1 under high contrast and at 4.5:1
    // otherwise, in every colour of a field; the given and the wrong values
    // keep colours of their own; the inverse theme gives a dark window.
    QFETCH(QString, theme);
    QFETCH(bool, high);
    QFETCH(bool, dark);
    TfMain window(kSeed);
    SwitchGtkTheme(theme, &window);
    QCOMPARE(tavrano::HighContrastInUse(), high);
    const double ratio = high ? 7.0 : 4.5;

    QWidget* content = window.centralWidget();
    const QColor ground = Role(content, QPalette::Window);
    QCOMPARE(wcag::Luminance(ground) < 0.5, dark);
    for (const QLabel* label : content->findChildren<QLabel*>())
        QVERIFY2(wcag::Contrast(Role(label, QPalette::WindowText), ground) >= ratio,
            qPrintable(label->objectName()));

    QList<QColor> backgrounds;
    for (TColor color : { tavrano::clDefault, tavrano::clCream, tavrano::clRed }) {
        for (int field = 0; field <= int(Field::edEval); ++field)
            window.SetFieldColor(Field(field), color);
        const QLineEdit* energy = window.findChild<QLineEdit*>(u"edEnergy"_s);
        const QColor base = Role(energy, QPalette::Base);
        const double contrast = wcag::Contrast(Role(energy, QPalette::Text), base);
        qInfo("field %s: %.2f:1", qPrintable(base.name()), contrast);
        QVERIFY(contrast >= ratio);
        QVERIFY(!backgrounds.contains(base));
        backgrounds << base;
    }
    // The given value stays a cream and the wrong one a red; under high
    // contrast the cream in the window's polarity, the red in the other.
    // Either way the wrong one stands apart from a right answer and a given
    // value by its lightness, as in greyscale.
    const QColor right = backgrounds[0];
    const QColor cream = backgrounds[1];
    const QColor red = backgrounds[2];
    QVERIFY(cream.red() >= cream.green() && cream.green() > cream.blue());
    QVERIFY(red.red() > red.green() + 60 && red.red() > red.blue() + 60);
    if (high) {
        QCOMPARE(wcag::Luminance(cream) < 0.5, dark);
        QCOMPARE(wcag::Luminance(red) < 0.5, !dark);
    }
    for (const QColor& other : { right, cream })
        QVERIFY2(wcag::Contrast(red, other) >= 3.0,
            qPrintable(red.name() + u" against "_s + other.name()));

    const QPalette palette = QApplication::palette();
    QVERIFY(
        wcag::Contrast(palette.color(QPalette::HighlightedText), palette.color(QPalette::Highlight))
        >= ratio);
    const QPalette tips = QToolTip::palette();
    QVERIFY(wcag::Contrast(tips.color(QPalette::ToolTipText), tips.color(QPalette::ToolTipBase))
        >= ratio);
}

int main(int argc, char* argv[])
{
    qunsetenv("GTK_THEME");
    QApplication app(argc, argv);
    tavrano::FollowDesktopLook();
    DesktopLookTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "desktoplook-test.moc"

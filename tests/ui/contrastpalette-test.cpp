// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "look/contrastpalette.h"
#include "samplepalettes.h"
#include "wcag.h"

#include <QtTest>

using tavrano::Polarity;

// Checks the palettes the program computes itself: whether a theme counts as high contrast, which
// selection colours read on a theme, and whether the two high contrast palettes hold their
// figures. Each data function feeds sample themes or a polarity to the test of the same name. Most
// figures are measured with the tests' own wcag formulas instead of the program's, so that an
// error in the program's colour arithmetic cannot confirm itself.
class ContrastPaletteTest : public QObject {
    Q_OBJECT

private slots:
    void isHighContrast_data();
    void isHighContrast();
    void readableSelection_data();
    void readableSelection();
    void highContrastPalette_data();
    void highContrastPalette();
};

void ContrastPaletteTest::isHighContrast_data()
{
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<bool>("high");
    QTest::newRow("Qt's light") << sample::Light() << false;
    QTest::newRow("Adwaita dark") << sample::Dark() << false;
    // White on grey and on a deep blue: every text at 7:1, yet an ordinary theme.
    QTest::newRow("Adwaita dark through Qt 6.8") << sample::DarkDeepHighlight() << false;
    // Expected false in spite of the name: what counts is the colours in the palette, not what the
    // desktop calls its theme.
    QTest::newRow("GTK high contrast through Qt 6.8") << sample::GtkHighContrast() << false;
    QTest::newRow("KDE high contrast") << sample::KdeHighContrast() << true;
    // The detector has to recognise the palettes the program makes, in both polarities.
    QTest::newRow("the program's own, light")
        << tavrano::HighContrastPalette(Polarity::DarkOnLight) << true;
    QTest::newRow("the program's own, dark")
        << tavrano::HighContrastPalette(Polarity::LightOnDark) << true;
}

// The comparison works both ways: an ordinary theme taken for high contrast fails just as a missed
// one does.
void ContrastPaletteTest::isHighContrast()
{
    QFETCH(QPalette, palette);
    QFETCH(bool, high);
    QCOMPARE(tavrano::IsHighContrast(palette), high);
}

void ContrastPaletteTest::readableSelection_data()
{
    QTest::addColumn<QPalette>("theme");
    QTest::addColumn<double>("ratio");
    // True demands the theme's own highlighted text colour, false demands a different one. Neither
    // says whether the highlight moves.
    QTest::addColumn<bool>("keepsText");
    QTest::newRow("light") << sample::Light() << 4.5 << true;
    QTest::newRow("light, high contrast") << sample::Light() << 7.0 << true;
    // A dark window can leave no room for white text. At a window luminance of 0.032 (#323232), a
    // highlight at 3:1 needs 0.196 or more, and white on that reaches at most 4.27:1, short of
    // 4.5.
    QTest::newRow("dark") << sample::Dark() << 4.5 << false;
    QTest::newRow("dark, deep highlight") << sample::DarkDeepHighlight() << 4.5 << false;
    QTest::newRow("already plain") << sample::KdeHighContrast() << 7.0 << true;
}

void ContrastPaletteTest::readableSelection()
{
    // Selected text reads on its highlight, and the highlight, which also
    // marks the menu item under the keyboard, stands out from the window.
    // The theme's white text stays white where a deeper highlight serves.
    QFETCH(QPalette, theme);
    QFETCH(double, ratio);
    QFETCH(bool, keepsText);
    const QPalette selection = tavrano::ReadableSelection(theme, ratio);
    const QColor highlight = selection.color(QPalette::Highlight);
    const QColor text = selection.color(QPalette::HighlightedText);
    // Logged before the checks, so a failing row still shows the colours and the ratio it got.
    qInfo("%s on %s: %.2f:1", qPrintable(text.name()), qPrintable(highlight.name()),
        wcag::Contrast(text, highlight));
    QVERIFY(wcag::Contrast(text, highlight) >= ratio);
    QVERIFY(wcag::Contrast(highlight, theme.color(QPalette::Window)) >= 3.0);
    QCOMPARE(text == theme.color(QPalette::HighlightedText), keepsText);
    // The reads above name no group and so take the palette's current one, Active by default.
    // Inactive has to match, or the selection would change colour when its window loses the focus.
    for (QPalette::ColorGroup group : { QPalette::Active, QPalette::Inactive })
        QCOMPARE(selection.color(group, QPalette::Highlight), highlight);
    // Only the two roles are set: the rest follows the theme.
    QVERIFY(selection.isBrushSet(QPalette::Active, QPalette::HighlightedText));
    // A role that is not set is inherited when the palette is applied, so setting one here would
    // freeze that colour against later theme changes.
    for (QPalette::ColorRole role : { QPalette::Window, QPalette::Base, QPalette::Text })
        QVERIFY(!selection.isBrushSet(QPalette::Active, role));
}

void ContrastPaletteTest::highContrastPalette_data()
{
    QTest::addColumn<Polarity>("polarity");
    QTest::newRow("dark on light") << Polarity::DarkOnLight;
    QTest::newRow("light on dark") << Polarity::LightOnDark;
}

void ContrastPaletteTest::highContrastPalette()
{
    QFETCH(Polarity, polarity);
    const QPalette palette = tavrano::HighContrastPalette(polarity);
    QCOMPARE(tavrano::PolarityOf(palette), polarity);
    const bool dark = polarity == Polarity::LightOnDark;
    // Measured apart from PolarityOf, which could be wrong in the same way as the palette it
    // judges.
    QCOMPARE(wcag::Luminance(palette.color(QPalette::Window)) < 0.5, dark);
    const std::pair<QPalette::ColorRole, QPalette::ColorRole> texts[] = {
        { QPalette::WindowText, QPalette::Window },
        { QPalette::Text, QPalette::Base },
        { QPalette::ButtonText, QPalette::Button },
        { QPalette::HighlightedText, QPalette::Highlight },
        { QPalette::ToolTipText, QPalette::ToolTipBase },
    };
    for (const auto& [text, background] : texts)
        QVERIFY(wcag::Contrast(palette.color(text), palette.color(background)) >= 7.0);
    // A disabled control stays readable, yet looks unlike an enabled one.
    const QColor greyed = palette.color(QPalette::Disabled, QPalette::ButtonText);
    // The background is the Active group's button colour, so 4.5 is asked here where the enabled
    // texts above must reach 7.
    QVERIFY(wcag::Contrast(greyed, palette.color(QPalette::Button)) >= 4.5);
    QVERIFY(greyed != palette.color(QPalette::Active, QPalette::ButtonText));
}

QTEST_GUILESS_MAIN(ContrastPaletteTest)
#include "contrastpalette-test.moc"

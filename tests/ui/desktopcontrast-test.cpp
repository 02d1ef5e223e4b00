// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "look/desktopcontrast.h"
#include "samplepalettes.h"

#include <QtTest>

using tavrano::Contrast;
using tavrano::ContrastSettings;

// Checks which contrast is chosen from what a desktop says: the GTK theme's name, the portal's
// values, GNOME's switch and the platform's palette. Each row of askedFor_data holds such
// settings, a palette and the expected answer, and askedFor passes the first two to
// ContrastAskedFor and compares the result. The inputs are built by hand, so the settings of the
// desktop running the test do not enter.
class DesktopContrastTest : public QObject {
    Q_OBJECT

private slots:
    void askedFor_data();
    void askedFor();
};

void DesktopContrastTest::askedFor_data()
{
    QTest::addColumn<ContrastSettings>("settings");
    QTest::addColumn<QPalette>("platform");
    QTest::addColumn<Contrast>("contrast");
    // Fills in the theme name alone and leaves the other settings at their defaults, so that a row
    // tests one source at a time.
    auto theme = [](const char* name) {
        ContrastSettings settings;
        settings.gtkTheme = QString::fromLatin1(name);
        return settings;
    };
    // std::nullopt stands for a portal that names no colour scheme, which is distinct from a
    // scheme of 0.
    auto portal = [](uint contrast, std::optional<uint> scheme) {
        ContrastSettings settings;
        settings.portalContrast = contrast;
        settings.portalColorScheme = scheme;
        return settings;
    };
    // Switched on and explicitly switched off are separate cases; the row "nothing said" covers
    // the untouched default.
    ContrastSettings gnome;
    gnome.gnomeHighContrast = true;
    ContrastSettings gnomeOff;
    gnomeOff.gnomeHighContrast = false;
    const QPalette light = sample::Light();
    const QPalette dark = sample::Dark();

    QTest::newRow("nothing said") << ContrastSettings() << light << Contrast::Theme;
    QTest::newRow("Adwaita:dark") << theme("Adwaita:dark") << dark << Contrast::Theme;
    QTest::newRow("HighContrast") << theme("HighContrast") << light << Contrast::High;
    // Qt 6.4 gives its light palette for every GTK high-contrast theme.
    QTest::newRow("HighContrastInverse")
        << theme("HighContrastInverse") << light << Contrast::HighInverse;
    QTest::newRow("HighContrast:dark")
        << theme("HighContrast:dark") << light << Contrast::HighInverse;
    QTest::newRow("named in other case") << theme("highcontrast") << light << Contrast::High;
    // Containing the same words is not enough for a match.
    QTest::newRow("a theme merely like it") << theme("ContrastHigh") << light << Contrast::Theme;
    // A contrast of 0 asks for nothing, even with a dark scheme and a dark palette.
    QTest::newRow("portal, no preference") << portal(0, 1) << dark << Contrast::Theme;
    // The portal's scheme outweighs the palette: 1 gives the inverse on a light palette, and in
    // the next row 2 gives the plain form on a dark one.
    QTest::newRow("portal, prefers dark") << portal(1, 1) << light << Contrast::HighInverse;
    QTest::newRow("portal, prefers light") << portal(1, 2) << dark << Contrast::High;
    // A scheme of 0 leaves the choice to the palette, which is dark here and so gives the inverse.
    QTest::newRow("portal, as the theme is") << portal(1, 0) << dark << Contrast::HighInverse;
    QTest::newRow("portal, no colour scheme") << portal(1, std::nullopt) << light << Contrast::High;
    QTest::newRow("GNOME's switch") << gnome << light << Contrast::High;
    QTest::newRow("GNOME's switch off") << gnomeOff << light << Contrast::Theme;
    QTest::newRow("a high-contrast colour scheme")
        << ContrastSettings() << sample::KdeHighContrast() << Contrast::HighFromPalette;
    // Both sources ask for high contrast here, and the palette's answer must win over the name's.
    QTest::newRow("colour scheme before the theme's name")
        << theme("HighContrast") << sample::KdeHighContrast() << Contrast::HighFromPalette;
}

void DesktopContrastTest::askedFor()
{
    QFETCH(ContrastSettings, settings);
    QFETCH(QPalette, platform);
    QFETCH(Contrast, contrast);
    QCOMPARE(tavrano::ContrastAskedFor(settings, platform), contrast);
}

// No window is opened, so an application object without a GUI is enough.
QTEST_GUILESS_MAIN(DesktopContrastTest)
#include "desktopcontrast-test.moc"

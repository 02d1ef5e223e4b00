// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// For widget tests that run once per screen density: the desktop's density
// setting that the test's screen was given, and a Qt Test main that starts the
// application as the program does.

#include "look/designscale.h"

#include <QApplication>
#include <QtTest>

#include <cmath>

namespace tavrano::test {

// The density named in SCREEN_PPI, in pixels per inch.
inline int DensityUnderTest()
{
    const int ppi = qEnvironmentVariableIntValue("SCREEN_PPI");
    if (ppi <= 0)
        qFatal("SCREEN_PPI names no density");
    return ppi;
}

// A length designed at 120 pixels per inch, in device pixels on that screen.
inline int DevicePixels(int design)
{
    return static_cast<int>(std::lround(design * DensityUnderTest() / 120.0));
}

} // namespace tavrano::test

#define TAVRANO_DENSITY_TEST_MAIN(TestObject)                                                      \
    int main(int argc, char* argv[])                                                               \
    {                                                                                              \
        tavrano::UseWholeDevicePixelRatios();                                                      \
        QApplication app(argc, argv);                                                              \
        TestObject test;                                                                           \
        return QTest::qExec(&test, argc, argv);                                                    \
    }

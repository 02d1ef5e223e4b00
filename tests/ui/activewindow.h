#pragma once

#include "mainwindow.h"

#include <QApplication>
#include <QtTest>

#include <cstdint>
#include <memory>

// The window as the program shows it: shown and active, with the keyboard
// focus.
inline std::unique_ptr<TfMain> OpenActiveWindow(uint32_t seed)
{
    auto window = std::make_unique<TfMain>(seed);
    window->show();
    QApplication::setActiveWindow(window.get());
    if (!QTest::qWaitForWindowActive(window.get()))
        qWarning("the window did not become active");
    return window;
}

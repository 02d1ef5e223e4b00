// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "mainwindow.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

#include <cstdint>
#include <memory>

// Asks the platform to give that shown window the keyboard, as the desktop
// does when the pupil clicks it, and waits until it has it.
inline bool ActivateWindow(QWidget& window)
{
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

// The window as the program shows it: shown and active, with the keyboard
// focus.
inline std::unique_ptr<TfMain> OpenActiveWindow(uint32_t seed)
{
    auto window = std::make_unique<TfMain>(seed);
    window->show();
    if (!ActivateWindow(*window))
        qWarning("the window did not become active");
    return window;
}

// The window's field of that object name, as edRadius.
inline QLineEdit* EditOf(TfMain& window, const char* name)
{
    return window.findChild<QLineEdit*>(QString::fromLatin1(name));
}

// The one button, which reads Start, Answer or Question.
inline QPushButton* Button(TfMain& window)
{
    return window.findChild<QPushButton*>(QStringLiteral("btExercise"));
}

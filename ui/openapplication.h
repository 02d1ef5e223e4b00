// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>

#include <memory>

namespace tavrano {

// The exit status of a start that found no window system to open its window
// on.
inline constexpr int kNoWindowStatus = 1;

// Makes the application, which opens Qt's platform: the display. Where that
// fails, Qt would abort after lines of its own; the program ends instead with
// kNoWindowStatus and one line on standard error that says what it needs and
// how to get it. Qt's other messages while the application is made reach its
// message handler once it is made.
std::unique_ptr<QApplication> OpenApplication(int& argc, char** argv);

} // namespace tavrano

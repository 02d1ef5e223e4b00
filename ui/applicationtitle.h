// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

namespace tavrano {

// The title the desktop gives a program that sets none: the executable's file
// name without its folder and without its extension.
QString ApplicationTitle(const QString& executablePath);

} // namespace tavrano

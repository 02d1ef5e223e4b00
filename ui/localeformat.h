// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "numberformat.h"

class QLocale;

namespace tavrano {

// The decimal and thousands separators of a locale, each reduced to the one
// character the program's number texts use.
NumberFormat NumberFormatOf(const QLocale& locale);

// Takes the separators of the user's locale as Qt sees it now.
void FollowSystemLocale();

} // namespace tavrano

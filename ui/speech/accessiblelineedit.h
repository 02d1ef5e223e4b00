// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace tavrano {

// From now on, the accessibility bus reaches every line edit through the
// program's own accessible interface, written on Qt's public API.
//
// Qt's own, in 6.4 as in 6.8, writes a text sent over the bus into any line
// edit, a read-only one too: a voice control or scripting tool could erase a
// question's given value. This one lets a read-only edit take nothing, and an
// editable one take the text as typing would. It also reports the one run of
// text attributes a line edit has where Orca 43 needs it (speechworkarounds.h);
// otherwise it answers as Qt's does.
void InstallAccessibleLineEdits();

} // namespace tavrano

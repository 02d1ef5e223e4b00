// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QLineEdit;
class QString;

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

// From now on the edit has no accessible name: a screen reader names it by
// its label alone. (Qt would otherwise name it after the label's text.)
void NameByLabelOnly(QLineEdit* edit);

// What the screen reader gives of the edit on request, as its help; Orca 48
// speaks it for Where Am I and not when the field takes the focus. (Qt 6.4
// does not pass a help text to the bus.)
void SetAccessibleHelp(QLineEdit* edit, const QString& help);

} // namespace tavrano

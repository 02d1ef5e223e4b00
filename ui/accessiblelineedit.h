// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace tavrano {

// From now on, the screen reader reads a line edit's text whole.
//
// Qt 6.4's own accessible line edit answers every request for a run of text
// attributes with an empty run at the asked offset. Orca 43 joins the runs it
// gets into stretches of one language and reads the current line by them, so
// a focused field holding 81.68 was read as "81.6". This one reports the one
// run a line edit has, its whole text, and otherwise answers as Qt's does.
void ReadLineEditsWhole();

} // namespace tavrano

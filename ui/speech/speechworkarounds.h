// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

// What the program does only because a Qt or Orca release needs it, in one
// place. Debian pairs Qt 6.4 with Orca 43 (Debian 12) and Qt 6.8 with Orca 48
// (Debian 13); the program can see only Qt's version, so each switch is on it.
// make test-screenreader shows each one at work; the table in
// docs/accessibility.md says which of its checks does, and when a switch
// can go.

// Qt 6.8 forwards QAccessibleAnnouncementEvent to the bus, and Orca 48 speaks
// it wherever the focus is. Before it, a hidden widget with the notification
// role announces its show, which Orca 43 speaks. Delete the hidden
// notifications when Qt 6.8 is the oldest Qt supported. (A macro: the event
// does not exist before Qt 6.8.)
#define TAVRANO_HIDDEN_NOTIFICATION (QT_VERSION < QT_VERSION_CHECK(6, 8, 0))

namespace tavrano::speechworkarounds {

// Orca 43 drops a shown notification that reaches it while more than 100
// events wait, and one that waits among more than 50 when a focus event
// comes; a quick run of seven presses sends some 250 events, which it takes
// four seconds to work through. The last announcement of a quick run is held
// until then, at most 6 s (announcer.h); Orca 48 needs only the run to have
// ended. Shown by make test-screenreader's seven clicks; the hold's figures
// are pinned by announcer-test (holdsARunLongerForMoreAnnouncementsUpToItsCap).
// Delete with Qt 6.4.
inline constexpr bool kSlowEventQueue = QT_VERSION < QT_VERSION_CHECK(6, 8, 0);

// Qt answers a line edit's request for a run of text attributes with an empty
// run at the asked offset. Orca 43 reads the current line by those runs, so a
// field holding 81.68 was read as "81.6"; the program's accessible line edit
// reports the one run over the whole text instead. Orca 48 reads the line
// whole either way. Delete with Qt 6.4.
inline constexpr bool kWholeAttributeRun = QT_VERSION < QT_VERSION_CHECK(6, 8, 0);

// Tab into a line edit selects its text in the edit's own focus-in handler,
// which runs before Qt tells the bus of the new focus. Orca 43 then reads the
// selection on its own ("81.68", "selected") and the field again for the
// focus; and a field that loses its selection as the focus leaves it makes
// Orca 43 say "Text unselected.". The program's edits select and deselect only
// after the new focus has gone out (settledfocus.h). Orca 48 reads such a
// field once either way and is silent on leaving. Shown by every Tab of make
// test-screenreader; settledfocus-test (theSelectionComesAfterTheFocusOnTheBus)
// checks the order of the events. Delete with Qt 6.4.
inline constexpr bool kSelectAfterFocus = QT_VERSION < QT_VERSION_CHECK(6, 8, 0);

// Replacing an edit's text moves its caret unless it is at the start. When a
// question is presented that happens in the same turn as the focus moving into
// the edit; Qt 6.4's caret event can then reach Orca 43 while the edit is
// focused, and Orca takes the edit as focused without a word (one press in
// four). An edit's caret is put to rest at the start when the focus moves to
// another control of the window (settledfocus.h). Orca 48 spoke the focus on
// every press without it. Shown by make test-screenreader's presses;
// settledfocus-test (theCaretRestsOnly...). Delete with Qt 6.4.
inline constexpr bool kRestingCaret = QT_VERSION < QT_VERSION_CHECK(6, 8, 0);

// Orca 48 takes its keys by passive grabs on the focused window, which Qt's
// grab of the whole keyboard for an open popup overrides: KP_Enter, Where Am
// I, activated the open menu's item. The program's popups give up that grab
// once shown (popupkeys.h). Orca 43 takes its keys through Qt's report of
// each key on the accessibility bus, where Qt drops a key that Orca took.
// Delete when Qt no longer grabs the keyboard for a popup, or Orca takes its
// keys past such a grab.
inline constexpr bool kPopupKeepsNoKeyboard = QT_VERSION >= QT_VERSION_CHECK(6, 8, 0);

} // namespace tavrano::speechworkarounds

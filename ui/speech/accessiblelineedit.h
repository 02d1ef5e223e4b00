// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace tavrano {

// From now on, the accessibility bus reaches every line edit through the
// program's own accessible interface, written on Qt's public API.
//
// It answers as Qt's own does (the same in Qt 6.4 and 6.8), the placeholder as
// description, -2 as the caret's offset and a hidden text's stars included,
// except in these ways, each of which accessiblelineedit-qt-test checks
// against Qt's own interface:
// - A write over the bus into a read-only edit changes nothing, and one into
//   an editable edit goes through the edit's own editing, as typing would.
//   Qt's writes the text into any edit, a read-only one too: a voice control
//   or scripting tool could erase a question's given value.
// - A read-only edit is not reported editable. Qt's reports every line edit
//   editable, and a screen reader then offers to type into a given value.
// - No selection is the empty range at the caret, as GTK's entry answers.
//   Qt's gives -1, -1, which is no offset in the text.
// - The character box is measured from the caret's rectangle, the one place
//   the public API gives, and is as high as the caret; at the end of the text
//   and in an empty edit it is a box of no width at the caret, as GTK's entry
//   gives, which a magnifier follows as the pupil types. Qt's measures from
//   its private text layout, with the font's height from the edit's top, and
//   gives no box at the end.
// - Where Orca 43 needs it, a text attribute run spans the whole text
//   (speechworkarounds.h); Qt's gives an empty run at the offset asked for.
void InstallAccessibleLineEdits();

} // namespace tavrano

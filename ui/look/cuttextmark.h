// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QLineEdit;

namespace tavrano {

// From now on, a text that the edit cannot show whole, not even narrowed as
// far as it goes, shows an ellipsis at each end where it is cut while the
// edit has no keyboard focus, wherever its cursor rests, so that the part that
// shows never reads as the whole number: after the last whole character that
// leaves room for it, and before the first. With the focus the pupil moves
// through the text with the cursor. The text itself is never changed.
void MarkCutText(QLineEdit* edit);

} // namespace tavrano

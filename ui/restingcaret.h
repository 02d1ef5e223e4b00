#pragma once

class QWidget;

namespace tavrano {

// Puts the caret of every edit on the content area that does not have the
// focus at the start of its text.
//
// Replacing an edit's text moves its caret unless it is already at the start.
// When that happens in the same turn as the focus moving into the edit, Qt
// 6.4's caret event can reach Orca 43 after the edit has become focused, and
// Orca then takes the edit as focused without saying anything. Resting the
// carets after each press, while the focus stays where it is, leaves nothing
// to move at the next one.
void RestCaretsAtStart(QWidget* contentArea);

} // namespace tavrano

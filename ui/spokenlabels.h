// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

namespace tavrano {

// Orca names a field by the label that has it as buddy, and reads that
// label's accessible name, never the field's own. Every such label on the
// content area gets its field's accessible name, which carries the unit
// ("Radius, m"); its text on screen stays as it is.
void NameLabelsAfterTheirFields(QWidget* contentArea);

} // namespace tavrano

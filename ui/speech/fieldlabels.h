// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <stdexcept>

class QLabel;
class QLineEdit;

namespace tavrano {

// The two labels of a quantity's field, as the layout declares them: the
// name label is the field's buddy, and the unit label names the field in its
// property "unitOf". Nothing depends on the labels' object names or order, so
// a label moved or renumbered in the layout keeps its field.
struct FieldLabels {
    QLabel* name = nullptr;
    QLabel* unit = nullptr;
};

// A layout whose field lacks a label or has two of a kind.
class LabelsMissing : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// The labels of the field among its siblings; throws LabelsMissing unless
// there is exactly one of each.
FieldLabels LabelsOf(const QLineEdit* field);

} // namespace tavrano

// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quantity.h"

namespace tavrano {

Field GivenCircleField(const TQuestion& question)
{
    // 0 the circumference; 1 or 2 the radius.
    return question.iCircleGiven > 0 ? Field::edRadius : Field::edCircumference;
}

Field GivenRotationField(const TQuestion& question)
{
    static constexpr std::array kBySelector {
        Field::edPeriod,
        Field::edFrequency,
        Field::edVelocityA,
        Field::edVelocityT,
    };
    return kBySelector.at(static_cast<size_t>(question.iRotationGiven));
}

} // namespace tavrano

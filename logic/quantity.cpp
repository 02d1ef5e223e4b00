// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quantity.h"

#include "spokentext.h"

namespace tavrano {

// Turns a question's selectors into the fields they give, and puts fields and their numbers into
// words for speech. The spoken texts take their wording from the field's entry in kQuantities; a
// field without one, the evaluation line, gets no unit.
Field GivenCircleField(const TQuestion& question)
{
    // 0 the circumference; 1 or 2 the radius.
    return question.iCircleGiven > 0 ? Field::edRadius : Field::edCircumference;
}

Field GivenRotationField(const TQuestion& question)
{
    // 0 the period, 1 the frequency, 2 the angular velocity, 3 the tangential velocity.
    static constexpr std::array kBySelector {
        Field::edPeriod,
        Field::edFrequency,
        Field::edVelocityA,
        Field::edVelocityT,
    };
    // A selector outside 0 to 3 throws std::out_of_range; a negative one becomes a huge index in
    // the cast, so it throws too.
    return kBySelector.at(static_cast<size_t>(question.iRotationGiven));
}

std::string SpokenFieldName(Field field)
{
    const Quantity* quantity = QuantityOf(field);
    if (!quantity)
        return "Evaluation";
    return std::string(quantity->label) + ", in " + std::string(quantity->spoken.unit);
}

std::string SpokenUnit(Field field)
{
    const Quantity* quantity = QuantityOf(field);
    return quantity ? std::string(quantity->spoken.unit) : "";
}

std::string SpokenValue(Field field, std::string_view numberText)
{
    const Quantity* quantity = QuantityOf(field);
    std::string spoken = SpokenNumber(numberText);
    // The singular depends on the exact written text, not on its value or spoken form: "1" takes
    // "kilogram", while "-1" and "0.16" take "kilograms".
    if (quantity)
        spoken.append(" ").append(
            numberText == "1" ? quantity->spoken.unitOfOne : quantity->spoken.unit);
    return spoken;
}

} // namespace tavrano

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

std::string InLanguage(std::string_view tableText)
{
    // The table's texts are literals, which end in a NUL.
    return Translate("Quantity", tableText.data());
}

std::string SpokenFieldName(Field field)
{
    const Quantity* quantity = QuantityOf(field);
    if (!quantity)
        return Translate("Quantity", "Evaluation");
    return Arg(
        Translate("Quantity", "%1, in %2", "a field's name: its label, then its unit as spoken"),
        { InLanguage(quantity->label), InLanguage(quantity->spoken.unit) });
}

std::string SpokenUnit(Field field)
{
    const Quantity* quantity = QuantityOf(field);
    return quantity ? InLanguage(quantity->spoken.unit) : "";
}

std::string SpokenUnitAfter(Field field, std::string_view numberText)
{
    const Quantity* quantity = QuantityOf(field);
    if (!quantity)
        return "";
    return InLanguage(numberText == "1" ? quantity->spoken.unitOfOne : quantity->spoken.unit);
}

std::string SpokenValue(Field field, std::string_view numberText)
{
    const Quantity* quantity = QuantityOf(field);
    std::string spoken = SpokenNumber(numberText);
    if (!quantity)
        return spoken;
    const std::string unit
        = InLanguage(numberText == "1" ? quantity->spoken.unitOfOne : quantity->spoken.unit);
    //: A number and its unit, as spoken: "12 metres".
    return Arg(Translate("Quantity", "%1 %2", "a number and its unit"), { spoken, unit });
}

} // namespace tavrano

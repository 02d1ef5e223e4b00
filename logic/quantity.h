// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "exerciseview.h"
#include "question.h"
#include "translation.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace tavrano {

// A quantity's symbol and unit as the window writes them: "ω", "rad/s".
struct WrittenForm {
    std::string_view symbol, unit;
};

// The same as a screen reader should say them: "omega", "radians per second",
// and the unit after the number 1, "radian per second".
struct SpokenForm {
    std::string_view symbol, unit, unitOfOne;
};

// What the program knows of one quantity of a question. The written and the
// spoken forms stand side by side so that they cannot drift apart.
struct Quantity {
    Field field;
    double TQuestion::*value;
    std::string_view label; // as the window's label writes it: "Centripetal force"
    std::string_view name; // within a sentence: "centripetal force"
    WrittenForm written;
    SpokenForm spoken;
};

// Every quantity, in the order of Field. The names and the spoken units are
// translated where they are used, in the context "Quantity".
inline constexpr std::array<Quantity, 10> kQuantities { {
    { Field::edRadius, &TQuestion::rRadius, TAVRANO_TRANSLATE_NOOP("Quantity", "Radius"),
        TAVRANO_TRANSLATE_NOOP("Quantity", "radius"), { "r", "m" },
        { "r", TAVRANO_TRANSLATE_NOOP("Quantity", "metres"),
            TAVRANO_TRANSLATE_NOOP("Quantity", "metre") } },
    { Field::edCircumference, &TQuestion::rCircumference,
        TAVRANO_TRANSLATE_NOOP("Quantity", "Circumference"),
        TAVRANO_TRANSLATE_NOOP("Quantity", "circumference"), { "C", "m" },
        { "C", TAVRANO_TRANSLATE_NOOP("Quantity", "metres"),
            TAVRANO_TRANSLATE_NOOP("Quantity", "metre") } },
    { Field::edVelocityA, &TQuestion::rVelocityA,
        TAVRANO_TRANSLATE_NOOP("Quantity", "Angular velocity"),
        TAVRANO_TRANSLATE_NOOP("Quantity", "angular velocity"), { "ω", "rad/s" },
        { //: The symbol of angular velocity, as spoken.
            TAVRANO_TRANSLATE_NOOP("Quantity", "omega"),
            TAVRANO_TRANSLATE_NOOP("Quantity", "radians per second"),
            TAVRANO_TRANSLATE_NOOP("Quantity", "radian per second") } },
    { Field::edVelocityT, &TQuestion::rVelocityT,
        TAVRANO_TRANSLATE_NOOP("Quantity", "Tangential velocity"),
        TAVRANO_TRANSLATE_NOOP("Quantity", "tangential velocity"), { "v", "m/s" },
        { "v", TAVRANO_TRANSLATE_NOOP("Quantity", "metres per second"),
            TAVRANO_TRANSLATE_NOOP("Quantity", "metre per second") } },
    { Field::edPeriod, &TQuestion::rPeriod, TAVRANO_TRANSLATE_NOOP("Quantity", "Period"),
        TAVRANO_TRANSLATE_NOOP("Quantity", "period"), { "T", "s" },
        { "T", TAVRANO_TRANSLATE_NOOP("Quantity", "seconds"),
            TAVRANO_TRANSLATE_NOOP("Quantity", "second") } },
    { Field::edFrequency, &TQuestion::rFrequency, TAVRANO_TRANSLATE_NOOP("Quantity", "Frequency"),
        TAVRANO_TRANSLATE_NOOP("Quantity", "frequency"), { "f", "Hz" },
        { "f", TAVRANO_TRANSLATE_NOOP("Quantity", "hertz"),
            TAVRANO_TRANSLATE_NOOP("Quantity", "hertz") } },
    { Field::edMass, &TQuestion::rMass, TAVRANO_TRANSLATE_NOOP("Quantity", "Mass"),
        TAVRANO_TRANSLATE_NOOP("Quantity", "mass"), { "m", "kg" },
        { "m", TAVRANO_TRANSLATE_NOOP("Quantity", "kilograms"),
            TAVRANO_TRANSLATE_NOOP("Quantity", "kilogram") } },
    // A synthesizer reads a lone "a" as the article, and a braille display
    // shows a spelling of its sound as it stands: the acceleration is said by
    // its caption's word.
    { Field::edAcceleration, &TQuestion::rAcceleration,
        TAVRANO_TRANSLATE_NOOP("Quantity", "Acceleration"),
        TAVRANO_TRANSLATE_NOOP("Quantity", "centripetal acceleration"), { "a", "m/s²" },
        { //: The symbol a of acceleration in a spoken worked line, said by the quantity's word
          //: rather than the letter, which a braille display would show spelled as it sounds.
            TAVRANO_TRANSLATE_NOOP("Quantity", "acceleration"),
            TAVRANO_TRANSLATE_NOOP("Quantity", "metres per second squared"),
            TAVRANO_TRANSLATE_NOOP("Quantity", "metre per second squared") } },
    { Field::edForceC, &TQuestion::rForceC, TAVRANO_TRANSLATE_NOOP("Quantity", "Centripetal force"),
        TAVRANO_TRANSLATE_NOOP("Quantity", "centripetal force"), { "F", "N" },
        { "F", TAVRANO_TRANSLATE_NOOP("Quantity", "newtons"),
            TAVRANO_TRANSLATE_NOOP("Quantity", "newton") } },
    { Field::edEnergy, &TQuestion::rEnergy, TAVRANO_TRANSLATE_NOOP("Quantity", "Rotational energy"),
        TAVRANO_TRANSLATE_NOOP("Quantity", "rotational energy"), { "E", "J" },
        { "E", TAVRANO_TRANSLATE_NOOP("Quantity", "joules"),
            TAVRANO_TRANSLATE_NOOP("Quantity", "joule") } },
} };

static_assert([] {
    for (size_t i = 0; i < kQuantities.size(); ++i)
        if (static_cast<size_t>(kQuantities[i].field) != i)
            return false;
    return true;
}());

// The quantity a field shows; nullptr for the evaluation line.
constexpr const Quantity* QuantityOf(Field field)
{
    const auto index = static_cast<size_t>(field);
    return index < kQuantities.size() ? &kQuantities[index] : nullptr;
}

// The value of the quantity a field shows; throws std::out_of_range for the
// evaluation line.
inline double ValueOf(const TQuestion& question, Field field)
{
    return question.*kQuantities.at(static_cast<size_t>(field)).value;
}

// The fields whose answers are read, and then compared, in this order.
inline constexpr std::array kComparedFields {
    Field::edRadius,
    Field::edCircumference,
    Field::edPeriod,
    Field::edFrequency,
    Field::edVelocityA,
    Field::edVelocityT,
    Field::edForceC,
    Field::edAcceleration,
    Field::edEnergy,
};

// The fields of the given circle and rotation quantities, as the question's
// selectors say. Beside the generator, which sets the selectors, only these
// two read their numbers.
Field GivenCircleField(const TQuestion& question);
Field GivenRotationField(const TQuestion& question);

// A text of the table in the pupil's language.
std::string InLanguage(std::string_view tableText);

// A field's name for a screen reader, with its unit in words, as
// "Radius, in metres"; the evaluation line's is "Evaluation".
std::string SpokenFieldName(Field field);
// A field's unit in words, as "metres per second"; the evaluation line has none.
std::string SpokenUnit(Field field);
// The field's unit in words as said after the number text: "kilogram" after
// "1", "kilograms" after any other; the evaluation line has none.
std::string SpokenUnitAfter(Field field, std::string_view numberText);
// A number text of the field, as the window shows it, with the field's unit,
// for speech: "0.16 hertz", "1 kilogram".
std::string SpokenValue(Field field, std::string_view numberText);

} // namespace tavrano

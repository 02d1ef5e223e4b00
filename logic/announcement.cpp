// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "announcement.h"

#include "numbertext.h"

#include <array>

namespace tavrano {

namespace {

    struct GivenQuantity {
        const char* name;
        const char* unit;
    };

    std::string Spoken(const GivenQuantity& quantity, double value)
    {
        return std::string(quantity.name) + " " + NumberText(value) + " " + quantity.unit;
    }

} // namespace

std::string QuestionAnnouncement(int32_t question, int32_t questions, const TQuestion& given)
{
    static constexpr GivenQuantity kRadius { "radius", "m" };
    static constexpr GivenQuantity kCircumference { "circumference", "m" };
    // In the order of the rotation selector.
    static constexpr std::array<GivenQuantity, 4> kRotation { {
        { "period", "s" },
        { "frequency", "Hz" },
        { "angular velocity", "rad/s" },
        { "tangential velocity", "m/s" },
    } };
    static constexpr GivenQuantity kMass { "mass", "kg" };

    const GivenQuantity& circle = given.iCircleGiven > 0 ? kRadius : kCircumference;
    const GivenQuantity& rotation = kRotation.at(static_cast<size_t>(given.iRotationGiven));
    return "Question " + IntegerText(question) + " of " + IntegerText(questions)
        + ". Given: " + Spoken(circle, GivenCircleValue(given)) + ", "
        + Spoken(rotation, GivenRotationValue(given)) + ", " + Spoken(kMass, given.rMass) + ".";
}

std::string NewExerciseAnnouncement(int32_t questions)
{
    return "New exercise of " + IntegerText(questions)
        + " questions ready. The Start button starts it.";
}

} // namespace tavrano

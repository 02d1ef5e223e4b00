// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "announcement.h"

#include "numbertext.h"
#include "quantity.h"

namespace tavrano {

namespace {

    // "radius 12 m"
    std::string Given(const TQuestion& question, Field field)
    {
        const Quantity& quantity = *QuantityOf(field);
        return std::string(quantity.name) + " " + NumberText(ValueOf(question, field)) + " "
            + std::string(quantity.written.unit);
    }

} // namespace

std::string QuestionAnnouncement(int32_t question, int32_t questions, const TQuestion& given)
{
    return "Question " + IntegerText(question) + " of " + IntegerText(questions)
        + ". Given: " + Given(given, GivenCircleField(given)) + ", "
        + Given(given, GivenRotationField(given)) + ", " + Given(given, Field::edMass) + ".";
}

std::string NewExerciseAnnouncement(int32_t questions)
{
    return "New exercise of " + IntegerText(questions)
        + " questions ready. The Start button starts it.";
}

} // namespace tavrano

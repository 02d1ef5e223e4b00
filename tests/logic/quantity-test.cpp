// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quantity.h"

#include "numbertesting.h"
#include "recordingview.h"

#include <gtest/gtest.h>

namespace tavrano {
namespace {

    // Checks how a question's selectors choose the given fields and how a field, its unit and its
    // value are turned into spoken words. The first tests walk small tables, one row per case,
    // while the last calls the function directly. No state is shared, except that spoken values
    // depend on the number format set for the length of their test.
    TEST(GivenField, FollowsTheSelectors)
    {
        const struct {
            int32_t circle, rotation;
            // Circle 1 and 2 both give the radius, and only 0 gives the circumference.
            Field circleField, rotationField;
        } cases[] = {
            { 0, 0, Field::edCircumference, Field::edPeriod },
            { 1, 1, Field::edRadius, Field::edFrequency },
            { 2, 2, Field::edRadius, Field::edVelocityA },
            { 0, 3, Field::edCircumference, Field::edVelocityT },
        };
        for (const auto& c : cases) {
            TQuestion q;
            q.iCircleGiven = c.circle;
            q.iRotationGiven = c.rotation;
            // The selector is printed on failure, as it identifies the row.
            EXPECT_EQ(GivenCircleField(q), c.circleField) << c.circle;
            EXPECT_EQ(GivenRotationField(q), c.rotationField) << c.rotation;
        }
    }

    // Each name as the window's label writes it, with the unit in words.
    TEST(SpokenFieldName, SaysTheLabelAndTheUnitInWords)
    {
        const struct {
            Field field;
            const char* name;
        } cases[] = {
            { Field::edRadius, "Radius, in metres" },
            { Field::edCircumference, "Circumference, in metres" },
            { Field::edVelocityA, "Angular velocity, in radians per second" },
            { Field::edVelocityT, "Tangential velocity, in metres per second" },
            { Field::edPeriod, "Period, in seconds" },
            { Field::edFrequency, "Frequency, in hertz" },
            { Field::edMass, "Mass, in kilograms" },
            { Field::edAcceleration, "Acceleration, in metres per second squared" },
            { Field::edForceC, "Centripetal force, in newtons" },
            { Field::edEnergy, "Rotational energy, in joules" },
            { Field::edEval, "Evaluation" },
        };
        for (const auto& c : cases)
            EXPECT_EQ(SpokenFieldName(c.field), c.name) << testing::FieldName(c.field);
        EXPECT_EQ(SpokenUnit(Field::edAcceleration), "metres per second squared");
        EXPECT_EQ(SpokenUnit(Field::edEval), "");
    }

    TEST(SpokenValue, SaysTheNumberWithItsUnit)
    {
        // Lives to the end of the test, since the texts below use a comma as decimal separator.
        const testing::ScopedNumberFormat separators(testing::kComma);
        // Digits after the separator are spoken singly: "0,16" ends in "1 6", not "sixteen".
        EXPECT_EQ(SpokenValue(Field::edFrequency, "0,16"), "0 comma 1 6 hertz");
        EXPECT_EQ(SpokenValue(Field::edMass, "1"), "1 kilogram");
        // Only the first word of a compound unit turns singular.
        EXPECT_EQ(SpokenValue(Field::edVelocityA, "1"), "1 radian per second");
        EXPECT_EQ(SpokenValue(Field::edVelocityA, "1,5"), "1 comma 5 radians per second");
        // The evaluation has no unit, so the number stands alone.
        EXPECT_EQ(SpokenValue(Field::edEval, "1"), "1");
    }

} // namespace
} // namespace tavrano

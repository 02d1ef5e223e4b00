// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "doubleprecision.h"
#include "numbertext.h"
#include "question.h"
#include "questiondraws.h"
#include "questiontesting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <utility>

namespace tavrano {
namespace {

    using testing::Draws;
    using testing::Generate;

    // The worked values are printed to six decimals.
    constexpr double kSixDecimals = 5e-7;

    // The ten quantities of a question, in the order of the worked tables.
    struct Quantities {
        // The order matters, because the worked rows fill this struct by position. The test below
        // ties each letter to a member of TQuestion, for example w to rVelocityA and v to
        // rVelocityT.
        double r, C, T, f, w, v, m, a, F, E;
    };

    // One worked question: the draws that make it and the exact result. The name becomes the last
    // part of the test's name, so it must be unique within the suite and hold only letters, digits
    // and underscores.
    struct Worked {
        const char* name;
        QuestionDraws draws;
        Quantities exact;
    };

    // Adds nothing to the fixture; it gives TEST_P and the instantiation a common suite name and
    // parameter type.
    class WorkedQuestion : public ::testing::TestWithParam<Worked> { };

    // Every quantity to the last bit: an order or grouping of the operations
    // other than the stated one changes some of them.
    TEST_P(WorkedQuestion, HasEveryQuantityExactly)
    {
        const Worked& c = GetParam();
        // Traced for AngularVelocityCut: 2π / 9 = 0.698 is cut to 0.69, so the tangential velocity
        // is 20 · 0.69 = 13.8, the acceleration 13.8 · 0.69 = 9.522, the force with mass 10 is
        // 95.22 and the energy 952.2. The period follows from the cut value too and is 9.106066,
        // no longer the drawn 9.
        const TQuestion q = Generate(c.draws);
        // Draws shifts radius, period and mass to start at 0 but passes the two selectors through,
        // so they can be compared directly.
        EXPECT_EQ(q.iCircleGiven, c.draws.circle);
        EXPECT_EQ(q.iRotationGiven, c.draws.rotation);
        const Quantities& e = c.exact;
        const struct {
            const char* name;
            double value, expected;
        } quantities[] = {
            { "radius", q.rRadius, e.r },
            { "circumference", q.rCircumference, e.C },
            { "period", q.rPeriod, e.T },
            { "frequency", q.rFrequency, e.f },
            { "angular velocity", q.rVelocityA, e.w },
            { "tangential velocity", q.rVelocityT, e.v },
            { "mass", q.rMass, e.m },
            { "acceleration", q.rAcceleration, e.a },
            { "force", q.rForceC, e.F },
            { "energy", q.rEnergy, e.E },
        };
        // EXPECT_EQ on doubles is meant here, as a tolerance would hide a change in the last bit.
        // The hexadecimal output shows such a difference, which the default decimal output could
        // print as two equal numbers.
        for (const auto& quantity : quantities)
            EXPECT_EQ(quantity.value, quantity.expected)
                << quantity.name << ": " << std::hexfloat << quantity.value << " instead of "
                << quantity.expected;
    }

    // The first four are the worked questions; above each row its values to
    // six decimals, in the order r, C, T, f, w, v, m, a, F, E.
    INSTANTIATE_TEST_SUITE_P(Generator, WorkedQuestion,
        ::testing::Values(
            // 12 75.398224 8 0.125 0.785398 9.424778 5 7.402203 37.011017 222.066099
            Worked { "RadiusAndPeriod", Draws(12, 1, 8, 0, 5),
                { 12, 0x1.2d97c7f3321d2p+6, 8, 0.125, 0x1.921fb54442d18p-1, 0x1.2d97c7f3321d2p+3, 5,
                    0x1.d9bdb2e9d68cdp+2, 0x1.28168fd22618p+5, 0x1.bc21d7bb3924p+7 } },
            // 6 37.699112 7.142857 0.14 0.879646 5.277876 3 4.642662 13.927986 41.783957
            Worked { "FrequencyCut", Draws(6, 2, 7, 1, 3),
                { 6, 0x1.2d97c7f3321d2p+5, 0x1.c924924924924p+2, 0x1.1eb851eb851ecp-3,
                    0x1.c260f3fa8846dp-1, 0x1.51c8b6fbe6352p+2, 3, 0x1.29215f6bc051cp+2,
                    0x1.bdb20f21a07abp+3, 0x1.4e458b59385cp+5 } },
            // 20 125.663706 9.106066 0.109817 0.69 13.8 10 9.522 95.22 952.2
            Worked { "AngularVelocityCut", Draws(20, 1, 9, 2, 10),
                { 20, 0x1.f6a7a2955385ep+6, 0x1.2364e3d1002ffp+3, 0x1.c1cf60825d225p-4,
                    0x1.6147ae147ae14p-1, 0x1.b999999999999p+3, 10, 0x1.30b4395810624p+3,
                    0x1.7ce147ae147adp+6, 0x1.dc19999999998p+9 } },
            // 25 157.079633 5 0.2 1.256637 31.415927 25 39.478418 986.96044 12337.005501
            Worked { "Largest", Draws(25, 1, 5, 0, 25),
                { 25, 0x1.3a28c59d5433bp+7, 5, 0x1.999999999999ap-3, 0x1.41b2f769cf0ep+0,
                    0x1.f6a7a2955385ep+4, 25, 0x1.3bd3cc9be45dep+5, 0x1.ed7aefb394d2cp+9,
                    0x1.81880b444c44ap+13 } },
            // 13 81.681409 16.336282 0.061213 0.384615 5 1 1.923077 1.923077 12.5
            Worked { "TangentialVelocityRounded", Draws(13, 1, 17, 3, 1),
                { 13, 0x1.46b9c347764a4p+6, 0x1.05616905f83b6p+4, 0x1.f575e32c0482cp-5,
                    0x1.89d89d89d89d9p-2, 5, 1, 0x1.ec4ec4ec4ec4fp+0, 0x1.ec4ec4ec4ec4fp+0,
                    12.5 } },
            // 10.026761 63 15.75 0.063492 0.398932 4 1 1.59573 1.59573 8
            Worked { "CircumferenceAndHalfVelocity", Draws(10, 0, 14, 3, 1),
                { 0x1.40db3ac12a161p+3, 63, 0x1.f800000000001p+3, 0x1.041041041041p-4,
                    0x1.9881bc35172e3p-2, 4, 1, 0x1.9881bc35172e3p+0, 0x1.9881bc35172e3p+0, 8 } },
            // 6.047888 38 20 0.05 0.314159 1.9 11 0.596903 6.565929 19.855
            Worked { "CircumferenceAndFrequency", Draws(6, 0, 20, 1, 11),
                { 0x1.83109825f9e1bp+2, 38, 20, 0x1.999999999999ap-5, 0x1.41b2f769cf0ep-2,
                    0x1.e666666666666p+0, 11, 0x1.319d37d7b7e6ep-1, 0x1.a4382cc89cdd8p+2,
                    0x1.3dae147ae147bp+4 } }),
        [](const auto& info) { return info.param.name; });

    // Questions whose force or energy lies on a half of a hundredth, or within
    // a bit or two of one, so that its two-decimal text, which the pupil's
    // answer must match, follows from the stated grouping only.
    struct NearHalf {
        const char* name;
        QuestionDraws draws;
        // A pointer to member, so that one test body can check the force in some rows and the
        // energy in others.
        double TQuestion::*quantity;
        const char* text;
    };

    class TwoDecimalText : public ::testing::TestWithParam<NearHalf> { };

    // The last bit decides which way a near half goes. Radius 6, period 19 and mass 25 give 25 · 6
    // · 0.33² = 16.335, expected as "16.33", while radius 5 and mass 10 give 10 · 5 · 0.33² =
    // 5.445, expected as "5.45".
    TEST_P(TwoDecimalText, FollowsTheStatedGrouping)
    {
        const NearHalf& c = GetParam();
        const TQuestion q = Generate(c.draws);
        // On failure the bits of the value are printed, since the two texts alone don't show on
        // which side of the half it lies.
        EXPECT_EQ(RFormat(q.*c.quantity, 2), c.text) << std::hexfloat << q.*c.quantity;
    }

    constexpr auto kForce = &TQuestion::rForceC;
    constexpr auto kEnergy = &TQuestion::rEnergy;

    // The rows with rotation 2 start from a cut angular velocity, those with 3 from a whole
    // tangential velocity and those with 0 from the drawn period. Radius 25 with given
    // circumference and period 10 has v = 157 / 10 = 15.7, so mass 5 has the energy 0.5 · 5 ·
    // 15.7² = 616.225.
    INSTANTIATE_TEST_SUITE_P(Generator, TwoDecimalText,
        ::testing::Values(
            // clang-format off
            NearHalf { "ForceRadius6Period19", Draws(6, 1, 19, 2, 25), kForce, "16.33" },
            NearHalf { "ForceRadius25Period9", Draws(25, 1, 9, 2, 6), kForce, "71.42" },
            NearHalf { "ForceRadius24Period10", Draws(24, 1, 10, 3, 13), kForce, "121.88" },
            NearHalf { "ForceRadius24Period6", Draws(24, 1, 6, 3, 3), kForce, "78.12" },
            NearHalf { "ForceRadius5Period19", Draws(5, 1, 19, 2, 10), kForce, "5.45" },
            NearHalf { "EnergyRadius5Period10", Draws(5, 0, 10, 0, 25), kEnergy, "120.13" },
            NearHalf { "EnergyRadius15Period10", Draws(15, 1, 10, 2, 25), kEnergy, "1081.12" },
            NearHalf { "EnergyRadius25Period10", Draws(25, 0, 10, 0, 5), kEnergy, "616.23" }),
        // clang-format on
        [](const auto& info) { return info.param.name; });

    // Traces one question by hand: 2π · 10 = 62.83 becomes 63, so the radius is 63 / 2π =
    // 10.026761. The drawn period 14 gives 63 / 14 = 4.5, shortened to 4, and from that the period
    // becomes 63 / 4 = 15.75.
    TEST(Generator, GivenCircumferenceIsRoundedAndTheRadiusFollows)
    {
        TQuestion q = Generate(Draws(10, 0, 14, 3, 1));
        EXPECT_EQ(q.rCircumference, 63);
        EXPECT_NEAR(q.rRadius, 10.026761, kSixDecimals);
        // 4.5 m/s before shortening: half to even, not away from zero.
        EXPECT_EQ(q.rVelocityT, 4);
        EXPECT_NEAR(q.rVelocityA, 0.398932, kSixDecimals);
        EXPECT_NEAR(q.rPeriod, 15.75, kSixDecimals);
        EXPECT_NEAR(q.rFrequency, 0.063492, kSixDecimals);
    }

    // The circumference 2π · 8 = 50.27 becomes 50, and 50 / 20 = 2.5 is shortened to 2. The period
    // is then 50 / 2 = 25 on paper, well away from the drawn 20.
    TEST(Generator, CircumferenceHalfDownGivesAPeriodJustBelowTheDrawnRange)
    {
        TQuestion q = Generate(Draws(8, 0, 20, 3, 1));
        EXPECT_EQ(q.rCircumference, 50);
        EXPECT_EQ(q.rVelocityT, 2);
        // The computed period is the double next below 25, not 25 itself, so the comparison pins
        // the order of the operations as well as the result.
        EXPECT_EQ(q.rPeriod, std::nextafter(25.0, 0.0));
    }

    // Every exact half of the unshortened tangential velocity, and the whole
    // number it becomes when the velocity is the given value.
    struct Half {
        // Radius and period are the shown values, not the draw indexes; Draws converts them.
        int radius, period;
        double before, after;
    };
    // Used by two tests: one checks how each half is rounded, the other that the table is
    // complete. A new row must therefore be a real half of the generator.
    constexpr Half kHalves[] = {
        { 7, 8, 5.5, 6 },
        { 8, 20, 2.5, 2 },
        { 9, 6, 9.5, 10 },
        { 10, 6, 10.5, 10 },
        { 10, 14, 4.5, 4 },
        { 10, 18, 3.5, 4 },
        { 12, 10, 7.5, 8 },
        { 14, 16, 5.5, 6 },
        { 19, 14, 8.5, 8 },
        { 20, 12, 10.5, 10 },
        { 21, 8, 16.5, 16 },
        { 23, 10, 14.5, 14 },
    };

    TEST(Generator, TangentialVelocityHalvesGoToEven)
    {
        for (const Half& h : kHalves) {
            SCOPED_TRACE(::testing::Message() << "radius " << h.radius << ", period " << h.period);
            // Rotation 0 gives the period and leaves the velocity as computed. Radius 7 has the
            // circumference 44, and 44 / 8 = 5.5. Halves are exact in binary, so plain equality
            // works.
            EXPECT_EQ(Generate(Draws(h.radius, 0, h.period, 0, 1)).rVelocityT, h.before);
            // Rotation 3 gives the velocity itself, which is now shortened to the even neighbour:
            // 5.5 goes up to 6, but 2.5 goes down to 2.
            EXPECT_EQ(Generate(Draws(h.radius, 0, h.period, 3, 1)).rVelocityT, h.after);
        }
    }

    // Searches all shown radii and periods with each circle selector, so that the table of halves
    // can't silently miss a case.
    TEST(Generator, NoOtherTangentialVelocityIsAnExactHalf)
    {
        std::set<std::pair<int, int>> expected, found;
        for (const Half& h : kHalves)
            expected.insert({ h.radius, h.period });
        for (int circle = 0; circle < 3; ++circle)
            for (int radius = 5; radius <= 25; ++radius)
                for (int period = 5; period <= 20; ++period) {
                    // The period is the given value here, because with rotation 3 the velocity
                    // would already be whole and no half could be found.
                    double v = Generate(Draws(radius, circle, period, 0, 1)).rVelocityT;
                    if (v - std::floor(v) == 0.5) {
                        // Halves need the rounded circumference. With a given radius the
                        // circumference keeps its factor π, and the quotient is not expected to
                        // hit a half.
                        EXPECT_EQ(circle, 0) << "radius " << radius << ", period " << period;
                        found.insert({ radius, period });
                    }
                }
        // Comparing whole sets reports both a half missing from the table and a row that no longer
        // occurs.
        EXPECT_EQ(found, expected);
    }

    // For a drawn period, the frequency and the angular velocity after cutting to two decimals,
    // each followed by the period that results when it is the given value.
    struct Shortened {
        int period;
        double frequency, periodFromFrequency, velocityA, periodFromVelocityA;
    };

    class ShortenedRotation : public ::testing::TestWithParam<Shortened> { };

    // Cutting drops digits and doesn't round: period 6 has the frequency 0.1667, which becomes
    // 0.16 and not 0.17, and the period turns into 1 / 0.16 = 6.25. The cut value is compared
    // exactly, the period derived from it only to the six printed decimals.
    TEST_P(ShortenedRotation, IsCutAndTheRestFollowsFromIt)
    {
        const Shortened& c = GetParam();
        TQuestion byFrequency = Generate(Draws(10, 1, c.period, 1, 1));
        EXPECT_EQ(byFrequency.rFrequency, c.frequency);
        EXPECT_NEAR(byFrequency.rPeriod, c.periodFromFrequency, kSixDecimals);
        // The same drawn period ends differently here: for 6, 2π / 6 = 1.047 is cut to 1.04, and
        // 2π / 1.04 = 6.041524.
        TQuestion byVelocity = Generate(Draws(10, 1, c.period, 2, 1));
        EXPECT_EQ(byVelocity.rVelocityA, c.velocityA);
        EXPECT_NEAR(byVelocity.rPeriod, c.periodFromVelocityA, kSixDecimals);
    }

    INSTANTIATE_TEST_SUITE_P(Generator, ShortenedRotation,
        ::testing::Values(Shortened { 5, 0.2, 5, 1.25, 5.026548 },
            Shortened { 6, 0.16, 6.25, 1.04, 6.041524 },
            Shortened { 7, 0.14, 7.142857, 0.89, 7.059759 },
            Shortened { 13, 0.07, 14.285714, 0.48, 13.089969 },
            Shortened { 14, 0.07, 14.285714, 0.44, 14.279967 },
            Shortened { 17, 0.05, 20, 0.36, 17.453293 },
            Shortened { 18, 0.05, 20, 0.34, 18.479957 },
            Shortened { 19, 0.05, 20, 0.33, 19.039955 },
            Shortened { 20, 0.05, 20, 0.31, 20.268340 }),
        [](const auto& info) { return "Period" + std::to_string(info.param.period); });

    // The frequencies for 17 to 20 seconds, 0.0588 down to 0.05, are all cut to 0.05. Equality
    // requires that 1 / 0.05 comes out as 20 with no error in the last bit.
    TEST(Generator, FrequencyOfTwentyHundredthsGivesExactlyTwentySeconds)
    {
        for (int period = 17; period <= 20; ++period)
            EXPECT_EQ(Generate(Draws(10, 1, period, 1, 1)).rPeriod, 20) << period;
    }

    // An infinity would pass as whole, so the sweep below checks for finite values first.
    bool Whole(double x)
    {
        return x == std::trunc(x);
    }
    // In doubles, as the generator computes: on x87 arithmetic the wider
    // registers would make 0.2 no two-decimal value.
    double Round2(double x)
    {
        // Must stay in scope until the result is computed, because both the product and the
        // division have to be done in doubles.
        const DoublePrecision precision;
        const double rounded = std::nearbyint(100 * x) / 100;
        return rounded;
    }
    // Exact on purpose: a value passes only if it is the very double that a whole number of
    // hundredths divided by 100 gives.
    bool TwoDecimals(double x)
    {
        return x == Round2(x);
    }

    // Starts inverted, with low above high, so the first Add sets both ends. A range that never
    // gets a value stays infinite and fails the comparison at the end of the sweep.
    struct Range {
        double low = std::numeric_limits<double>::infinity();
        double high = -std::numeric_limits<double>::infinity();
        void Add(double x) { low = std::min(low, x), high = std::max(high, x); }
    };

    // Sweeps the whole space of draws and checks rules instead of single results, gathering the
    // given values and the extremes of the derived ones on the way. The ASSERT macros leave the
    // test at the first bad question, so one fault doesn't print a failure for every combination.
    TEST(Generator, EveryDrawCombinationGivesAValidQuestion)
    {
        Range radius, circumference, period, frequency, velocityA, velocityT, acceleration, force,
            energy;
        // Sets drop duplicates and keep their values sorted, so the first and last elements are
        // the smallest and largest given value.
        std::set<double> givenCircumference, givenFrequency, givenVelocityA, givenVelocityT;
        QuestionDraws d;
        // The loops run over raw draw indexes, which start at 0; radius index 0 is the shown
        // radius 5.
        for (d.radius = 0; d.radius < kDrawCounts.radius; ++d.radius)
            for (d.circle = 0; d.circle < kDrawCounts.circle; ++d.circle)
                for (d.period = 0; d.period < kDrawCounts.period; ++d.period)
                    for (d.rotation = 0; d.rotation < kDrawCounts.rotation; ++d.rotation) {
                        QuestionDraws lightest = d;
                        // The mass loop below leaves d.mass at its end value, one past the last
                        // valid index, so the copy needs a valid mass before it is used.
                        lightest.mass = 0;
                        TQuestion base = Generate(lightest);
                        for (d.mass = 0; d.mass < kDrawCounts.mass; ++d.mass) {
                            TQuestion q = Generate(d);
                            SCOPED_TRACE(::testing::Message()
                                << d.radius << " " << d.circle << " " << d.period << " "
                                << d.rotation << " " << d.mass);
                            for (double x : { q.rRadius, q.rCircumference, q.rVelocityA,
                                     q.rVelocityT, q.rPeriod, q.rFrequency, q.rMass, q.rForceC,
                                     q.rAcceleration, q.rEnergy }) {
                                // Needed beside the next check, as an infinity is also greater
                                // than 0.
                                ASSERT_TRUE(std::isfinite(x));
                                ASSERT_GT(x, 0);
                            }
                            ASSERT_EQ(q.iCircleGiven, d.circle);
                            ASSERT_EQ(q.iRotationGiven, d.rotation);
                            ASSERT_TRUE(Whole(q.rMass));
                            // The mass scales the force and the energy only.
                            ASSERT_EQ(q.rPeriod, base.rPeriod);
                            // Exact equality holds only if the mass takes no part in computing the
                            // motion.
                            ASSERT_EQ(q.rVelocityT, base.rVelocityT);
                            ASSERT_EQ(q.rAcceleration, base.rAcceleration);

                            // Each question adds to one side only: the given quantity must have
                            // its short form, and the other one, which follows from it, goes into
                            // a range.
                            if (q.iCircleGiven == 0) {
                                ASSERT_TRUE(Whole(q.rCircumference));
                                givenCircumference.insert(q.rCircumference);
                                radius.Add(q.rRadius);
                            } else {
                                ASSERT_TRUE(Whole(q.rRadius));
                                circumference.Add(q.rCircumference);
                            }
                            // The given rotation quantity is the one that must be short: whole for
                            // the period and the tangential velocity, two decimals for the
                            // frequency and the angular velocity.
                            switch (q.iRotationGiven) {
                            case 0:
                                ASSERT_TRUE(Whole(q.rPeriod));
                                break;
                            case 1:
                                ASSERT_TRUE(TwoDecimals(q.rFrequency));
                                givenFrequency.insert(q.rFrequency);
                                break;
                            case 2:
                                ASSERT_TRUE(TwoDecimals(q.rVelocityA));
                                givenVelocityA.insert(q.rVelocityA);
                                break;
                            case 3:
                                ASSERT_TRUE(Whole(q.rVelocityT));
                                givenVelocityT.insert(q.rVelocityT);
                                break;
                            }
                            // The given quantity is left out here, so each range describes derived
                            // values only. The period's range can thus reach beyond the drawn 5 to
                            // 20.
                            if (q.iRotationGiven != 0)
                                period.Add(q.rPeriod);
                            if (q.iRotationGiven != 1)
                                frequency.Add(q.rFrequency);
                            if (q.iRotationGiven != 2)
                                velocityA.Add(q.rVelocityA);
                            if (q.iRotationGiven != 3)
                                velocityT.Add(q.rVelocityT);
                            // These three are never given, so every question counts.
                            acceleration.Add(q.rAcceleration);
                            force.Add(q.rForceC);
                            energy.Add(q.rEnergy);
                        }
                    }

        // One value for each of the 21 radii, from 2π · 5 = 31.4 to 2π · 25 = 157.1, each rounded
        // to a whole number.
        EXPECT_EQ(givenCircumference,
            (std::set<double> { 31, 38, 44, 50, 57, 63, 69, 75, 82, 88, 94, 101, 107, 113, 119, 126,
                132, 138, 145, 151, 157 }));
        // Sixteen periods leave eleven frequencies, because cutting merges 13 with 14, 15 with 16,
        // and 17 to 20.
        EXPECT_EQ(givenFrequency,
            (std::set<double> { 0.05, 0.06, 0.07, 0.08, 0.09, 0.1, 0.11, 0.12, 0.14, 0.16, 0.2 }));
        // Here all sixteen periods stay distinct, from 2π / 20 cut to 0.31 up to 2π / 5 cut to
        // 1.25.
        EXPECT_EQ(givenVelocityA.size(), 16u);
        EXPECT_EQ(*givenVelocityA.begin(), 0.31);
        EXPECT_EQ(*givenVelocityA.rbegin(), 1.25);
        // The slowest case, 31 / 20 = 1.55, is rounded up to 2, and the fastest, 157.08 / 5 =
        // 31.42, down to 31.
        EXPECT_EQ(*givenVelocityT.begin(), 2);
        EXPECT_EQ(*givenVelocityT.rbegin(), 31);

        struct Expected {
            const char* name;
            // A reference to one of the ranges above, so the sweep must have filled them before
            // this table is read.
            const Range& range;
            double low, high;
        };
        for (const Expected& e : {
                 Expected { "radius", radius, 4.93, 24.99 },
                 Expected { "circumference", circumference, 31.42, 157.08 },
                 Expected { "period", period, 4.71, 25 },
                 Expected { "frequency", frequency, 0.04, 0.21 },
                 Expected { "angular velocity", velocityA, 0.25, 1.33 },
                 Expected { "tangential velocity", velocityT, 1.53, 31.42 },
                 Expected { "acceleration", acceleration, 0.47, 39.48 },
                 Expected { "force", force, 0.47, 986.96 },
                 Expected { "energy", energy, 1.17, 12337.01 },
             }) {
            // The ends are compared as two-decimal values. The smallest radius is 31 / 2π = 4.934,
            // which becomes 4.93, and a period one bit below 25 counts as 25.
            EXPECT_EQ(Round2(e.range.low), e.low) << e.name;
            EXPECT_EQ(Round2(e.range.high), e.high) << e.name;
        }
    }

    // The first outputs of the reference generator for its default seed.
    constexpr uint32_t kOutputs5489[] = { 3499211612u, 581869302u, 3890346734u, 3586334585u,
        545404204u, 4161255391u, 3922919429u, 949333985u, 2715962298u, 1323567403u };

    // Checks std::mt19937 itself, on which the expected draws of the later tests rest.
    TEST(RandomSource, IsTheReferenceMersenneTwister)
    {
        std::mt19937 reference(5489u);
        for (uint32_t output : kOutputs5489)
            EXPECT_EQ(reference(), output);
        // Ten outputs are used up by the loop; skipping 9989 more makes the next one the 10000th,
        // whose value the C++ standard fixes for this seed.
        reference.discard(10000 - 1 - std::size(kOutputs5489));
        EXPECT_EQ(reference(), 4123659995u);
    }

    // RandomInt(n) is the output times n, divided by 2^32 and cut to a whole number, so it stays
    // within 0 to n - 1. The first output gives 3499211612 · 21 / 2^32 = 17.1, hence 17. A
    // remainder by n would give other values.
    TEST(RandomSource, RandomIntIsTheHighHalfOfTheProduct)
    {
        // n and the expected value for each output in turn.
        constexpr std::pair<int32_t, int32_t> kDraws[] = {
            { 21, 17 },
            { 3, 0 },
            { 16, 14 },
            { 4, 3 },
            { 25, 3 },
            { 1, 0 },
            { 2, 1 },
            { 1000, 221 },
            { 2147483647, 1357981148 },
            { 7, 2 },
        };
        RandomSource random;
        random.SeedRandom(5489u);
        // The rows must stay in order, as each takes the next output. Even n = 1, which can only
        // give 0, uses one up; otherwise the row with 1000 would get the output before its own and
        // fail.
        for (auto [n, expected] : kDraws)
            EXPECT_EQ(random.RandomInt(n), expected) << n;
    }

    TEST(RandomSource, SeedingRestartsTheSequence)
    {
        RandomSource random;
        random.SeedRandom(5489u);
        int32_t first = random.RandomInt(1000);
        // Moves the sequence on once more, so that seeding again has a changed state to reset.
        random.RandomInt(1000);
        random.SeedRandom(5489u);
        EXPECT_EQ(random.RandomInt(1000), first);
    }

    // Rebuilds the draws from a separate engine with the same seed and compares the question made
    // from them with the one the generator draws itself. The seeds include the smallest and the
    // largest 32-bit value.
    TEST(Generator, DrawsFiveTimesInTheOrderOfTheQuestion)
    {
        for (uint32_t seed : { 0u, 1u, 5489u, 4294967295u }) {
            std::mt19937 outputs(seed);
            // Repeats the formula of RandomInt independently of it. The 64-bit product is needed,
            // since an output times n can exceed 32 bits. The engine is captured by reference, so
            // every call advances the same sequence.
            auto next = [&](int32_t n) {
                return static_cast<int32_t>(
                    (uint64_t { outputs() } * static_cast<uint64_t>(n)) >> 32);
            };
            QuestionDraws d;
            // These five calls must keep their order, because each takes the next output. They
            // give raw indexes, which is why Draws with its shift isn't used.
            d.radius = next(21);
            d.circle = next(3);
            d.period = next(16);
            d.rotation = next(4);
            d.mass = next(25);
            TQuestion expected = Generate(d);

            RandomSource random;
            random.SeedRandom(seed);
            TQuestion q;
            GenerateQuestion(q, random);
            EXPECT_EQ(q.iCircleGiven, expected.iCircleGiven);
            EXPECT_EQ(q.iRotationGiven, expected.iRotationGiven);
            EXPECT_EQ(q.rRadius, expected.rRadius);
            EXPECT_EQ(q.rPeriod, expected.rPeriod);
            EXPECT_EQ(q.rMass, expected.rMass);
            EXPECT_EQ(q.rEnergy, expected.rEnergy);
            // Both sequences must still be in step after the question. A draw too many or too few
            // would compare different outputs here.
            EXPECT_EQ(random.RandomInt(1000), next(1000)) << "not exactly five draws";
        }
    }

} // namespace
} // namespace tavrano

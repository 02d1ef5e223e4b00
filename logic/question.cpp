// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "question.h"

#include "doubleprecision.h"
#include "questiondraws.h"

#include <bit>
#include <cmath>

namespace tavrano {

namespace {

    constexpr double kTwoPi = 6.283185307179586;
    static_assert(std::bit_cast<uint64_t>(kTwoPi) == 0x401921FB54442D18);

} // namespace

void RandomSource::SeedRandom(uint32_t seed)
{
    generator_.seed(seed);
}

int32_t RandomSource::RandomInt(int32_t n)
{
    uint64_t u = static_cast<uint32_t>(generator_());
    return static_cast<int32_t>((u * static_cast<uint64_t>(n)) >> 32);
}

void GenerateQuestion(TQuestion& question, RandomSource& random)
{
    // One statement per draw: the order of the draws is part of the question.
    QuestionDraws draws;
    draws.radius = random.RandomInt(kDrawCounts.radius);
    draws.circle = random.RandomInt(kDrawCounts.circle);
    draws.period = random.RandomInt(kDrawCounts.period);
    draws.rotation = random.RandomInt(kDrawCounts.rotation);
    draws.mass = random.RandomInt(kDrawCounts.mass);
    GenerateQuestion(question, draws);
}

// Every line is one double operation in the written order and grouping; the
// exact halves of the tangential velocity depend on it. std::nearbyint rounds
// halves to even in the default rounding mode, which the program never changes.
void GenerateQuestion(TQuestion& q, const QuestionDraws& draws)
{
    const DoublePrecision precision;
    q.rRadius = draws.radius + 5;
    q.rCircumference = kTwoPi * q.rRadius;
    q.iCircleGiven = draws.circle;
    if (q.iCircleGiven == 0) {
        q.rCircumference = std::nearbyint(q.rCircumference);
        q.rRadius = q.rCircumference / kTwoPi;
    }

    q.rPeriod = draws.period + 5;
    q.rFrequency = 1.0 / q.rPeriod;
    q.rVelocityA = kTwoPi / q.rPeriod;
    q.rVelocityT = q.rVelocityA * q.rRadius;
    q.iRotationGiven = draws.rotation;
    switch (q.iRotationGiven) {
    case 1: // frequency, cut (not rounded) to two decimals
        q.rFrequency = std::trunc(100.0 * q.rFrequency) / 100.0;
        q.rPeriod = 1.0 / q.rFrequency;
        q.rVelocityA = kTwoPi / q.rPeriod;
        q.rVelocityT = q.rVelocityA * q.rRadius;
        break;
    case 2: // angular velocity, cut to two decimals
        q.rVelocityA = std::trunc(100.0 * q.rVelocityA) / 100.0;
        q.rPeriod = kTwoPi / q.rVelocityA;
        q.rFrequency = 1.0 / q.rPeriod;
        q.rVelocityT = q.rVelocityA * q.rRadius;
        break;
    case 3: // tangential velocity, rounded to a whole number
        q.rVelocityT = std::nearbyint(q.rVelocityT);
        q.rVelocityA = q.rVelocityT / q.rRadius;
        q.rPeriod = kTwoPi / q.rVelocityA;
        q.rFrequency = 1.0 / q.rPeriod;
        break;
    default: // period, already whole
        break;
    }

    q.rMass = draws.mass + 1;
    q.rAcceleration = (q.rVelocityA * q.rVelocityA) * q.rRadius;
    q.rForceC = ((q.rVelocityT * q.rVelocityT) * q.rMass) / q.rRadius;
    q.rEnergy = (q.rVelocityT * q.rVelocityT) * (0.5 * q.rMass);
}

} // namespace tavrano

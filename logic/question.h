// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <random>

namespace tavrano {

// One question on a body in uniform circular motion. The two selectors say
// which circle quantity (0 circumference, 1 or 2 radius) and which rotation
// quantity (0 period, 1 frequency, 2 angular velocity, 3 tangential velocity)
// are given; the mass is always given.
struct TQuestion {
    int32_t iCircleGiven = 0, iRotationGiven = 0;
    double rRadius = 0, rCircumference = 0, rVelocityA = 0, rVelocityT = 0, rPeriod = 0,
           rFrequency = 0, rMass = 0, rForceC = 0, rAcceleration = 0, rEnergy = 0;
};

// The program's one pseudo-random source: MT19937 with the 2002 reference
// seeding, each draw taking exactly one 32-bit output.
class RandomSource {
public:
    void SeedRandom(uint32_t seed);
    // 0 to n - 1, by the 64-bit multiply-shift of the next output; n >= 1.
    int32_t RandomInt(int32_t n);

private:
    std::mt19937 generator_;
};

void GenerateQuestion(TQuestion& question, RandomSource& random);

} // namespace tavrano

// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "workedsolution.h"

#include "numbertext.h"

#include <array>
#include <string_view>

namespace tavrano {

namespace {

    // The rotation quantity given, by iRotationGiven: T, f, ω, v.
    using ByRotation = std::array<const char*, 4>;

    struct Quantity {
        Field field;
        double TQuestion::*correct;
        const char* symbol;
        const char* unit;
        // The textbook relation, shown first where it is not the formula itself.
        const char* step;
        // The formula in the givens; nullptr where the quantity is given.
        ByRotation withRadius;
        ByRotation withCircumference;
    };

    constexpr std::array<Quantity, 9> kQuantities { {
        { Field::edRadius, &TQuestion::rRadius, "r", "m", nullptr,
            { nullptr, nullptr, nullptr, nullptr }, { "C/(2π)", "C/(2π)", "C/(2π)", "C/(2π)" } },
        { Field::edCircumference, &TQuestion::rCircumference, "C", "m", nullptr,
            { "2π·r", "2π·r", "2π·r", "2π·r" }, { nullptr, nullptr, nullptr, nullptr } },
        { Field::edPeriod, &TQuestion::rPeriod, "T", "s", "1/f",
            { nullptr, "1/f", "2π/ω", "2π·r/v" }, { nullptr, "1/f", "2π/ω", "C/v" } },
        { Field::edFrequency, &TQuestion::rFrequency, "f", "Hz", "1/T",
            { "1/T", nullptr, "ω/(2π)", "v/(2π·r)" }, { "1/T", nullptr, "ω/(2π)", "v/C" } },
        { Field::edVelocityA, &TQuestion::rVelocityA, "ω", "rad/s", "2π/T",
            { "2π/T", "2π·f", nullptr, "v/r" }, { "2π/T", "2π·f", nullptr, "2π·v/C" } },
        { Field::edVelocityT, &TQuestion::rVelocityT, "v", "m/s", "ω·r",
            { "2π·r/T", "2π·r·f", "ω·r", nullptr }, { "C/T", "C·f", "ω·C/(2π)", nullptr } },
        { Field::edAcceleration, &TQuestion::rAcceleration, "a", "m/s²", "ω²·r",
            { "4π²·r/T²", "4π²·r·f²", "ω²·r", "v²/r" },
            { "2π·C/T²", "2π·C·f²", "ω²·C/(2π)", "2π·v²/C" } },
        { Field::edForceC, &TQuestion::rForceC, "F", "N", "m·a",
            { "4π²·m·r/T²", "4π²·m·r·f²", "m·ω²·r", "m·v²/r" },
            { "2π·m·C/T²", "2π·m·C·f²", "m·ω²·C/(2π)", "2π·m·v²/C" } },
        { Field::edEnergy, &TQuestion::rEnergy, "E", "J", "½·m·v²",
            { "2π²·m·r²/T²", "2π²·m·r²·f²", "½·m·ω²·r²", "½·m·v²" },
            { "½·m·C²/T²", "½·m·C²·f²", "½·m·ω²·C²/(4π²)", "½·m·v²" } },
    } };

    constexpr std::string_view kOmega = "ω";

    // The given values as their fields show them.
    struct Givens {
        std::string circle, rotation, mass;
    };

    Givens GivensOf(const TQuestion& question)
    {
        return { NumberText(GivenCircleValue(question)), NumberText(GivenRotationValue(question)),
            NumberText(question.rMass) };
    }

    // The formula with each given symbol replaced by its number.
    std::string WithNumbers(std::string_view formula, const Givens& givens)
    {
        std::string numbers;
        for (size_t i = 0; i < formula.size(); ++i) {
            if (formula.substr(i, kOmega.size()) == kOmega) {
                numbers += givens.rotation;
                i += kOmega.size() - 1;
                continue;
            }
            switch (formula[i]) {
            case 'r':
            case 'C':
                numbers += givens.circle;
                break;
            case 'T':
            case 'f':
            case 'v':
                numbers += givens.rotation;
                break;
            case 'm':
                numbers += givens.mass;
                break;
            default:
                numbers += formula[i];
            }
        }
        return numbers;
    }

} // namespace

std::string WorkedSolution(const TQuestion& question, Field field)
{
    for (const Quantity& quantity : kQuantities) {
        if (quantity.field != field)
            continue;
        const ByRotation& formulas
            = question.iCircleGiven > 0 ? quantity.withRadius : quantity.withCircumference;
        const char* formula = formulas.at(static_cast<size_t>(question.iRotationGiven));
        if (!formula)
            return "";
        std::string line = std::string(quantity.symbol) + " = ";
        if (quantity.step && std::string_view(quantity.step) != formula)
            line += std::string(quantity.step) + " = ";
        return line + formula + " = " + WithNumbers(formula, GivensOf(question)) + " = "
            + RFormat(question.*quantity.correct, 2) + " " + quantity.unit;
    }
    return "";
}

} // namespace tavrano

// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "workedsolution.h"

#include "numbertext.h"
#include "quantity.h"
#include "spokentext.h"

#include <array>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

namespace tavrano {

namespace {

    // An answered quantity's formula in the givens, by the rotation quantity
    // given; nullptr where the quantity is itself given.
    struct ByRotation {
        const char* period;
        const char* frequency;
        const char* angularVelocity;
        const char* tangentialVelocity;

        const char* With(Field given) const
        {
            switch (given) {
            case Field::edPeriod:
                return period;
            case Field::edFrequency:
                return frequency;
            case Field::edVelocityA:
                return angularVelocity;
            case Field::edVelocityT:
                return tangentialVelocity;
            default:
                return nullptr;
            }
        }
    };

    struct Formulas {
        Field field;
        // The textbook relation, shown first where it is not the formula itself.
        const char* step;
        ByRotation withRadius;
        ByRotation withCircumference;
    };

    constexpr std::array<Formulas, 9> kFormulas { {
        { Field::edRadius, nullptr, { nullptr, nullptr, nullptr, nullptr },
            { "C/(2π)", "C/(2π)", "C/(2π)", "C/(2π)" } },
        { Field::edCircumference, nullptr, { "2π·r", "2π·r", "2π·r", "2π·r" },
            { nullptr, nullptr, nullptr, nullptr } },
        { Field::edPeriod, "1/f", { nullptr, "1/f", "2π/ω", "2π·r/v" },
            { nullptr, "1/f", "2π/ω", "C/v" } },
        { Field::edFrequency, "1/T", { "1/T", nullptr, "ω/(2π)", "v/(2π·r)" },
            { "1/T", nullptr, "ω/(2π)", "v/C" } },
        { Field::edVelocityA, "2π/T", { "2π/T", "2π·f", nullptr, "v/r" },
            { "2π/T", "2π·f", nullptr, "2π·v/C" } },
        { Field::edVelocityT, "ω·r", { "2π·r/T", "2π·r·f", "ω·r", nullptr },
            { "C/T", "C·f", "ω·C/(2π)", nullptr } },
        { Field::edAcceleration, "ω²·r", { "4π²·r/T²", "4π²·r·f²", "ω²·r", "v²/r" },
            { "2π·C/T²", "2π·C·f²", "ω²·C/(2π)", "2π·v²/C" } },
        { Field::edForceC, "m·a", { "4π²·m·r/T²", "4π²·m·r·f²", "m·ω²·r", "m·v²/r" },
            { "2π·m·C/T²", "2π·m·C·f²", "m·ω²·C/(2π)", "2π·m·v²/C" } },
        { Field::edEnergy, "½·m·v²", { "2π²·m·r²/T²", "2π²·m·r²·f²", "½·m·ω²·r²", "½·m·v²" },
            { "½·m·C²/T²", "½·m·C²·f²", "½·m·ω²·C²/(4π²)", "½·m·v²" } },
    } };

    // One piece of a formula: a quantity's symbol, a number, or a sign; as
    // written, and as spoken, where an empty text is not said.
    struct Piece {
        std::string written;
        std::string spoken;
        const Quantity* quantity = nullptr; // of a symbol
    };

    struct Sign {
        std::string_view written, spoken;
    };

    // The signs that formulas are written with besides symbols and digits.
    // Between symbols a product is said without "times", as in "m v squared";
    // the denominator of every formula runs to its end, so "divided by" needs
    // no parentheses.
    constexpr std::string_view kTimes = "·";
    constexpr Sign kSigns[] = { { "π", "pi" }, { "½", "one half" }, { "²", "squared" },
        { kTimes, "" }, { "/", "divided by" }, { "(", "" }, { ")", "" } };

    const Quantity* SymbolAt(std::string_view rest)
    {
        for (const Quantity& quantity : kQuantities)
            if (rest.starts_with(quantity.written.symbol))
                return &quantity;
        return nullptr;
    }

    // Cuts a formula of the table into its pieces; every character belongs to one.
    std::vector<Piece> Pieces(std::string_view formula)
    {
        std::vector<Piece> pieces;
        while (!formula.empty()) {
            Piece piece;
            size_t length = 0;
            if (formula[0] >= '0' && formula[0] <= '9') {
                while (length < formula.size() && formula[length] >= '0' && formula[length] <= '9')
                    ++length;
                piece.spoken = formula.substr(0, length);
            } else if ((piece.quantity = SymbolAt(formula))) {
                length = piece.quantity->written.symbol.size();
                piece.spoken = piece.quantity->spoken.symbol;
            } else {
                for (const Sign& sign : kSigns) {
                    if (formula.starts_with(sign.written)) {
                        length = sign.written.size();
                        piece.spoken = sign.spoken;
                    }
                }
            }
            if (length == 0)
                throw std::logic_error("a worked formula holds an unknown sign");
            piece.written = formula.substr(0, length);
            pieces.push_back(std::move(piece));
            formula.remove_prefix(length);
        }
        return pieces;
    }

    // The formula with each given quantity's symbol replaced by the text of
    // its field; between numbers a product is said.
    std::vector<Piece> WithNumbers(std::vector<Piece> pieces, const TQuestion& question)
    {
        for (Piece& piece : pieces) {
            if (piece.quantity) {
                piece.written = NumberText(ValueOf(question, piece.quantity->field));
                piece.spoken = SpokenNumber(piece.written);
                piece.quantity = nullptr;
            } else if (piece.written == kTimes) {
                piece.spoken = "times";
            }
        }
        return pieces;
    }

    // One side of an equals sign in the worked line.
    struct Step {
        std::string written, spoken;
    };

    Step StepOf(const std::vector<Piece>& pieces)
    {
        Step step;
        for (const Piece& piece : pieces) {
            step.written += piece.written;
            if (!piece.spoken.empty())
                step.spoken += (step.spoken.empty() ? "" : " ") + piece.spoken;
        }
        return step;
    }

    // The worked line of an answered field, from the quantity's symbol to its
    // two-decimal value; none for a given field, the mass and the evaluation line.
    std::vector<Step> Steps(const TQuestion& question, Field field)
    {
        for (const Formulas& formulas : kFormulas) {
            if (formulas.field != field)
                continue;
            const ByRotation& byRotation = GivenCircleField(question) == Field::edRadius
                ? formulas.withRadius
                : formulas.withCircumference;
            const char* formula = byRotation.With(GivenRotationField(question));
            if (!formula)
                return {};
            const Quantity& quantity = *QuantityOf(field);
            std::vector<Step> steps { { std::string(quantity.written.symbol),
                std::string(quantity.spoken.symbol) } };
            if (formulas.step && std::string_view(formulas.step) != formula)
                steps.push_back(StepOf(Pieces(formulas.step)));
            const std::vector<Piece> pieces = Pieces(formula);
            steps.push_back(StepOf(pieces));
            steps.push_back(StepOf(WithNumbers(pieces, question)));
            const std::string value = RFormat(ValueOf(question, field), 2);
            steps.push_back(
                { value + " " + std::string(quantity.written.unit), SpokenValue(field, value) });
            return steps;
        }
        return {};
    }

    std::string Joined(
        const std::vector<Step>& steps, std::string Step::*form, std::string_view equals)
    {
        std::string line;
        for (const Step& step : steps)
            line += (line.empty() ? "" : std::string(equals)) + step.*form;
        return line;
    }

} // namespace

std::string WorkedSolution(const TQuestion& question, Field field)
{
    return Joined(Steps(question, field), &Step::written, " = ");
}

std::string SpokenWorkedSolution(const TQuestion& question, Field field)
{
    return Joined(Steps(question, field), &Step::spoken, " equals ");
}

} // namespace tavrano

// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "workedsolution.h"

#include "numbertext.h"
#include "quantity.h"

#include <array>
#include <stdexcept>
#include <string_view>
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

    // One piece of a formula as written: a quantity's symbol, a number, or a sign.
    struct Piece {
        std::string written;
        const Quantity* quantity = nullptr; // of a symbol
    };

    // The signs that formulas are written with besides symbols and digits.
    constexpr std::string_view kSigns[] = { "π", "½", "²", "·", "/", "(", ")" };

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
            size_t length = 0;
            const Quantity* quantity = nullptr;
            if (formula[0] >= '0' && formula[0] <= '9') {
                while (length < formula.size() && formula[length] >= '0' && formula[length] <= '9')
                    ++length;
            } else if ((quantity = SymbolAt(formula))) {
                length = quantity->written.symbol.size();
            } else {
                for (std::string_view sign : kSigns)
                    if (formula.starts_with(sign))
                        length = sign.size();
            }
            if (length == 0)
                throw std::logic_error("a worked formula holds an unknown sign");
            pieces.push_back({ std::string(formula.substr(0, length)), quantity });
            formula.remove_prefix(length);
        }
        return pieces;
    }

    // The formula with each given quantity's symbol replaced by the text of
    // its field.
    std::vector<Piece> WithNumbers(std::vector<Piece> pieces, const TQuestion& question)
    {
        for (Piece& piece : pieces) {
            if (piece.quantity) {
                piece.written = NumberText(ValueOf(question, piece.quantity->field));
                piece.quantity = nullptr;
            }
        }
        return pieces;
    }

    std::string Written(const std::vector<Piece>& pieces)
    {
        std::string text;
        for (const Piece& piece : pieces)
            text += piece.written;
        return text;
    }

} // namespace

std::string WorkedSolution(const TQuestion& question, Field field)
{
    for (const Formulas& formulas : kFormulas) {
        if (formulas.field != field)
            continue;
        const ByRotation& byRotation = GivenCircleField(question) == Field::edRadius
            ? formulas.withRadius
            : formulas.withCircumference;
        const char* formula = byRotation.With(GivenRotationField(question));
        if (!formula)
            return "";
        const Quantity& quantity = *QuantityOf(field);
        std::string line = std::string(quantity.written.symbol) + " = ";
        if (formulas.step && std::string_view(formulas.step) != formula)
            line += std::string(formulas.step) + " = ";
        return line + formula + " = " + Written(WithNumbers(Pieces(formula), question)) + " = "
            + RFormat(ValueOf(question, field), 2) + " " + std::string(quantity.written.unit);
    }
    return "";
}

} // namespace tavrano

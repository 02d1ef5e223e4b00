// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "workedsolution.h"

#include "numbertext.h"
#include "quantity.h"
#include "spokentext.h"
#include "translation.h"

#include <array>
#include <stdexcept>
#include <string_view>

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

    struct Sign {
        std::string_view written, spoken;
    };

    // The signs that formulas are written with besides symbols and digits.
    // Between symbols a product is said without "times", as in "m v squared";
    // the denominator of every formula runs to its end, so "divided by" needs
    // no parentheses.
    constexpr std::string_view kTimes = "·";
    //: A worked line as spoken: the signs of a formula in words, as in "E equals one half m v
    //: squared".
    constexpr Sign kSigns[] = { { "π", TAVRANO_TRANSLATE_NOOP("WorkedSolution", "pi") },
        { "½", TAVRANO_TRANSLATE_NOOP("WorkedSolution", "one half") },
        { "²", TAVRANO_TRANSLATE_NOOP("WorkedSolution", "squared") }, { kTimes, "" },
        { "/", TAVRANO_TRANSLATE_NOOP("WorkedSolution", "divided by") }, { "(", "" }, { ")", "" } };

    std::string Said(std::string_view word)
    {
        // The table's words are literals, which end in a NUL.
        return word.empty() ? std::string() : Translate("WorkedSolution", word.data());
    }

    // Whether the formula goes on with the piece; its first byte mostly tells.
    bool GoesOnWith(std::string_view rest, std::string_view piece)
    {
        return rest[0] == piece[0] && rest.starts_with(piece);
    }

    const Quantity* SymbolAt(std::string_view rest)
    {
        for (const Quantity& quantity : kQuantities)
            if (GoesOnWith(rest, quantity.written.symbol))
                return &quantity;
        return nullptr;
    }

    enum class Form { Written, Spoken };

    // Appends a formula of the table, piece by piece, in the form asked for;
    // with the numbers of the question in place of the given quantities'
    // symbols when it is given one, and then a product between numbers is said.
    void AppendFormula(
        std::string& line, std::string_view formula, Form form, const TQuestion* numbers)
    {
        const bool written = form == Form::Written;
        bool first = true;
        // Written pieces join up; spoken ones are words, and an empty one is not said.
        const auto add = [&](std::string_view piece) {
            if (!written && !first && !piece.empty())
                line += ' ';
            line += piece;
            first = first && piece.empty();
        };
        while (!formula.empty()) {
            size_t length = 0;
            if (formula[0] >= '0' && formula[0] <= '9') {
                while (length < formula.size() && formula[length] >= '0' && formula[length] <= '9')
                    ++length;
                add(formula.substr(0, length));
            } else if (const Quantity* quantity = SymbolAt(formula)) {
                length = quantity->written.symbol.size();
                if (numbers) {
                    const std::string number = NumberText(ValueOf(*numbers, quantity->field));
                    add(written ? number : SpokenNumber(number));
                } else {
                    add(written ? std::string(quantity->written.symbol)
                                : InLanguage(quantity->spoken.symbol));
                }
            } else {
                for (const Sign& sign : kSigns) {
                    if (!GoesOnWith(formula, sign.written))
                        continue;
                    length = sign.written.size();
                    if (written)
                        add(sign.written);
                    else if (numbers && sign.written == kTimes)
                        //: Between two numbers of a worked line as spoken: "2 pi times 12".
                        add(Translate("WorkedSolution", "times"));
                    else
                        add(Said(sign.spoken));
                }
            }
            if (length == 0)
                throw std::logic_error("a worked formula holds an unknown sign");
            formula.remove_prefix(length);
        }
    }

    // The worked line of an answered field, from the quantity's symbol to its
    // two-decimal value; none for a given field, the mass and the evaluation line.
    std::string Line(const TQuestion& question, Field field, Form form)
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
            const bool written = form == Form::Written;
            //: Between the steps of a worked line as spoken: "C equals 2 pi r equals ...", with a
            //: space on each side.
            const std::string equals
                = written ? std::string(" = ") : Translate("WorkedSolution", " equals ");
            const Quantity& quantity = *QuantityOf(field);
            // Room for the longest line, about 90 bytes written and 210 spoken, at
            // once rather than growing it piece by piece.
            std::string line;
            line.reserve(256);
            line += written ? std::string(quantity.written.symbol)
                            : InLanguage(quantity.spoken.symbol);
            if (formulas.step && std::string_view(formulas.step) != formula) {
                line += equals;
                AppendFormula(line, formulas.step, form, nullptr);
            }
            line += equals;
            AppendFormula(line, formula, form, nullptr);
            line += equals;
            AppendFormula(line, formula, form, &question);
            line += equals;
            const std::string value = RFormat(ValueOf(question, field), 2);
            if (written)
                line.append(value).append(" ").append(quantity.written.unit);
            else
                line += SpokenValue(field, value);
            return line;
        }
        return "";
    }

} // namespace

std::string WorkedSolution(const TQuestion& question, Field field)
{
    return Line(question, field, Form::Written);
}

std::string SpokenWorkedSolution(const TQuestion& question, Field field)
{
    return Line(question, field, Form::Spoken);
}

} // namespace tavrano

// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "announcement.h"

#include "failure.h"
#include "numberformat.h"
#include "numbertext.h"
#include "parsenumber.h"
#include "quantity.h"
#include "spokentext.h"
#include "translation.h"

#include <algorithm>

namespace tavrano {

namespace {

    // "radius 12 metres"
    std::string Given(const TQuestion& question, Field field)
    {
        //: A given value in a question's announcement: the quantity's name, then its value and
        //: unit, "radius 12 metres".
        return Arg(Translate("Announcement", "%1 %2", "a quantity and its value"),
            { InLanguage(QuantityOf(field)->name),
                SpokenValue(field, NumberText(ValueOf(question, field))) });
    }

    // What the text would be with the other separator: "106.81" for
    // "106,81" where the decimal separator is a point; nothing where it holds
    // none.
    std::optional<std::string> WithTheOtherSeparator(std::string_view text, char separator)
    {
        const char other = separator == ',' ? '.' : ',';
        if (text.find(other) == std::string_view::npos)
            return std::nullopt;
        std::string mended(text);
        std::replace(mended.begin(), mended.end(), other, separator);
        return mended;
    }

} // namespace

std::string QuestionAnnouncement(int32_t question, int32_t questions, const TQuestion& given)
{
    //: A question as it is presented: its number of all, then the given values, "Question 2 of 10.
    //: Given radius 12 metres, period 5 seconds, mass 7 kilograms."
    return Arg(Translate("Announcement", "Question %1 of %2. Given %3, %4, %5."),
        { IntegerText(question), IntegerText(questions), Given(given, GivenCircleField(given)),
            Given(given, GivenRotationField(given)), Given(given, Field::edMass) });
}

std::string NewExerciseAnnouncement(int32_t questions)
{
    return Translate("Announcement",
        "New exercise of %n questions ready. The Start button starts it.", nullptr, questions);
}

std::string VerdictAnnouncement(int32_t question, int32_t questions, bool right)
{
    const std::string number = IntegerText(question);
    const std::string of = IntegerText(questions);
    if (right)
        return Arg(Translate("Announcement", "Question %1 of %2. All answers are correct."),
            { number, of });
    return Arg(
        Translate("Announcement", "Question %1 of %2. One or more of your answers are false!"),
        { number, of });
}

std::string QuestionCountAnnouncement(int32_t questionsNext, QuestionCountChoice choice)
{
    const std::string next = Translate(
        "Announcement", "The next exercise will have %n questions.", nullptr, questionsNext);
    switch (choice) {
    case QuestionCountChoice::RaisedToLeast:
        return Translate(
                   "Announcement", "An exercise has at least %n questions.", nullptr, questionsNext)
            + " " + next;
    case QuestionCountChoice::Kept:
        return Translate("Announcement", "The number of questions stays as it was.") + " " + next;
    default:
        return next;
    }
}

std::string ExerciseDoneAnnouncement()
{
    return Translate("Announcement",
        "The exercise is done, and the Answer button is unavailable. New, in the Exercise menu, "
        "starts another exercise.");
}

std::string UnreadableAnswerAnnouncement(Field field, std::string_view text)
{
    const Quantity* quantity = QuantityOf(field);
    const std::string characters = SpokenCharacters(text);
    std::string said = quantity
        ? Arg(Translate("Announcement", "%1 cannot be read as a number. Its text is %2."),
            { InLanguage(quantity->label), characters })
        : Arg(Translate("Announcement", "The field cannot be read as a number. Its text is %1."),
            { characters });
    const char separator = CurrentNumberFormat().decimalSeparator;
    if (separator != '.' && separator != ',')
        return said;
    const std::optional<std::string> mended = WithTheOtherSeparator(text, separator);
    if (!mended)
        return said;
    try {
        ParseNumber(*mended);
    } catch (const Failure&) {
        return said;
    }
    // Only the separator stands in the way: the pupil hears which one to type.
    const std::string number = SpokenNumber(*mended);
    if (separator == ',')
        //: After an answer that cannot be read, when it would be a number with a decimal comma in
        //: place of its points. %1 the number as spoken.
        return said + " "
            + Arg(Translate("Announcement", "Type a comma as the decimal separator: %1."),
                { number });
    //: After an answer that cannot be read, when it would be a number with a decimal point in place
    //: of its commas. %1 the number as spoken.
    return said + " "
        + Arg(Translate("Announcement", "Type a point as the decimal separator: %1."), { number });
}

std::string UncomparableAnswerAnnouncement(Field field, std::string_view text)
{
    const Quantity* quantity = QuantityOf(field);
    const std::string characters = SpokenCharacters(text);
    //: After the error box of an answer that reads as a number but has no two-decimal value,
    //: such as Inf or 1e400. %1 the field's label, %2 its text, every character named.
    return quantity
        ? Arg(Translate("Announcement",
                  "%1 cannot be compared with its correct value. Its text "
                  "is %2."),
            { InLanguage(quantity->label), characters })
        //: As above, for a field without a label.
        : Arg(Translate("Announcement",
                  "The field cannot be compared with its correct value. Its text is %1."),
            { characters });
}

} // namespace tavrano

// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "announcement.h"

#include "numbertext.h"
#include "quantity.h"
#include "spokentext.h"

namespace tavrano {

namespace {

    // "radius 12 metres"
    std::string Given(const TQuestion& question, Field field)
    {
        // QuantityOf's result is used without a null test, so the field must be one that has a
        // quantity; QuestionAnnouncement passes the given circle field, the given rotation field
        // and the mass.
        return std::string(QuantityOf(field)->name) + " "
            + SpokenValue(field, NumberText(ValueOf(question, field)));
    }

    std::string QuestionOf(int32_t question, int32_t questions)
    {
        // Ends at the full stop with no space after it, so what a caller appends brings its own
        // leading space.
        return "Question " + IntegerText(question) + " of " + IntegerText(questions) + ".";
    }

    std::string Questions(int32_t count)
    {
        // The plural fits because Exercise keeps the next count at 5 or more.
        return IntegerText(count) + " questions";
    }

} // namespace

std::string QuestionAnnouncement(int32_t question, int32_t questions, const TQuestion& given)
{
    // The same two selectors decide which fields PresentQuestion fills and marks read-only, so the
    // values heard are the ones shown.
    return QuestionOf(question, questions) + " Given " + Given(given, GivenCircleField(given))
        + ", " + Given(given, GivenRotationField(given)) + ", " + Given(given, Field::edMass) + ".";
}

std::string NewExerciseAnnouncement(int32_t questions)
{
    return "New exercise of " + IntegerText(questions)
        + " questions ready. The Start button starts it.";
}

std::string VerdictAnnouncement(int32_t question, int32_t questions, bool right)
{
    return QuestionOf(question, questions)
        + (right ? " All answers are correct." : " One or more of your answers are false!");
}

std::string QuestionCountAnnouncement(int32_t questionsNext, QuestionCountChoice choice)
{
    // Built ahead of the switch because each branch ends with it. On RaisedToLeast the count
    // passed in is already the raised one, so it also serves as the minimum: an entry of 3 arrives
    // here as 5, and both sentences say "5 questions".
    const std::string next = "The next exercise will have " + Questions(questionsNext) + ".";
    switch (choice) {
    case QuestionCountChoice::RaisedToLeast:
        return "An exercise has at least " + Questions(questionsNext) + ". " + next;
    case QuestionCountChoice::Kept:
        return "The number of questions stays as it was. " + next;
    default:
        return next;
    }
}

std::string ExerciseDoneAnnouncement()
{
    return "The exercise is done, and the Answer button is unavailable. New, in the Exercise "
           "menu, starts another exercise.";
}

std::string UnreadableAnswerAnnouncement(Field field, std::string_view text)
{
    const Quantity* quantity = QuantityOf(field);
    // A field without a quantity still gets a complete sentence, starting with "The field".
    const std::string name = quantity ? std::string(quantity->label) : "The field";
    return name + " cannot be read as a number. Its text is " + SpokenCharacters(text) + ".";
}

} // namespace tavrano

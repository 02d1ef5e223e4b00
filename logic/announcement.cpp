#include "announcement.h"

#include "numbertext.h"

#include <array>

namespace tavrano {

namespace {

    struct GivenQuantity {
        const char* name;
        double TQuestion::*value;
        const char* unit;
    };

    std::string Spoken(const GivenQuantity& quantity, const TQuestion& question)
    {
        return std::string(quantity.name) + " " + NumberText(question.*quantity.value) + " "
            + quantity.unit;
    }

} // namespace

std::string QuestionAnnouncement(int32_t question, int32_t questions, const TQuestion& given)
{
    static constexpr GivenQuantity kRadius { "radius", &TQuestion::rRadius, "m" };
    static constexpr GivenQuantity kCircumference { "circumference", &TQuestion::rCircumference,
        "m" };
    // In the order of the rotation selector.
    static constexpr std::array<GivenQuantity, 4> kRotation { {
        { "period", &TQuestion::rPeriod, "s" },
        { "frequency", &TQuestion::rFrequency, "Hz" },
        { "angular velocity", &TQuestion::rVelocityA, "rad/s" },
        { "tangential velocity", &TQuestion::rVelocityT, "m/s" },
    } };
    static constexpr GivenQuantity kMass { "mass", &TQuestion::rMass, "kg" };

    const GivenQuantity& circle = given.iCircleGiven > 0 ? kRadius : kCircumference;
    const GivenQuantity& rotation = kRotation.at(static_cast<size_t>(given.iRotationGiven));
    return "Question " + IntegerText(question) + " of " + IntegerText(questions)
        + ". Given: " + Spoken(circle, given) + ", " + Spoken(rotation, given) + ", "
        + Spoken(kMass, given) + ".";
}

std::string NewExerciseAnnouncement(int32_t questions)
{
    return "New exercise of " + IntegerText(questions)
        + " questions ready. The Start button starts it.";
}

} // namespace tavrano

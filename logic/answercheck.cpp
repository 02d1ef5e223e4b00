#include "answercheck.h"

#include "numbertext.h"

namespace tavrano {

void CheckAnswer(double correct, double answer, ExerciseView& view, Field field, Verdict& verdict)
{
    // The answer first: when it cannot be formatted the field stays untouched.
    std::string answerText = RFormat(answer, 2);
    std::string correctText = RFormat(correct, 2);
    if (answerText == correctText)
        return;
    view.SetFieldText(field, correctText);
    view.SetFieldColor(field, clRed);
    verdict = Verdict::Wrong;
}

} // namespace tavrano

#pragma once

#include "exerciseview.h"

namespace tavrano {

enum class Verdict { Right, Wrong };

// Compares the answer with the correct value by their two-decimal texts; when
// they differ, shows the correct value in the field in red and sets the
// verdict to wrong. A right answer changes neither the field nor the verdict.
void CheckAnswer(double correct, double answer, ExerciseView& view, Field field, Verdict& verdict);

} // namespace tavrano

// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "answercheck.h"

#include "numbertext.h"

namespace tavrano {

AnswerTexts MakeAnswerTexts(double correct, double answer)
{
    // The answer first: it is the one that can fail.
    AnswerTexts texts;
    texts.answer = RFormat(answer, 2);
    texts.correct = RFormat(correct, 2);
    return texts;
}

Verdict MarkAnswer(const AnswerTexts& texts, ExerciseView& view, Field field)
{
    if (texts.Agree())
        return Verdict::Right;
    view.SetFieldText(field, texts.correct);
    view.SetFieldColor(field, clRed);
    return Verdict::Wrong;
}

} // namespace tavrano

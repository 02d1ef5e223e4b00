// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "exerciseview.h"
#include "question.h"

#include <cstdint>

namespace tavrano {

// Runs one exercise at a time on the window behind the view. The exercise's
// state is the main button's caption and enabled flag, read back on every press.
class Exercise {
public:
    explicit Exercise(ExerciseView& view);

    // Window creation: the option becomes 10, the random source is seeded
    // with the caller's seed (the window reads the boot clock), and New runs.
    void FormCreate(uint32_t seed);

    void mExerciseNewClick();
    void btExerciseClick();
    void mOptionsQuestionsClick();
    void mHelpAboutClick();

    int32_t iQuestions() const { return iQuestions_; }
    int32_t iQuestionsNext() const { return iQuestionsNext_; }
    int32_t iQuestion() const { return iQuestion_; }
    int32_t iCorrect() const { return iCorrect_; }
    const TQuestion& CurrentQuestion() const { return question_; }

private:
    void PresentQuestion();
    void EvaluateAnswers();

    ExerciseView& view_;
    RandomSource random_;
    TQuestion question_;
    int32_t iQuestions_ = 0;
    int32_t iQuestionsNext_ = 10;
    int32_t iQuestion_ = 0;
    int32_t iCorrect_ = 0;
};

} // namespace tavrano

// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercise.h"

#include "announcement.h"
#include "answercheck.h"
#include "doubleprecision.h"
#include "failure.h"
#include "numbertext.h"
#include "parseinteger.h"
#include "parsenumber.h"
#include "quantity.h"
#include "translation.h"
#include "workedsolution.h"

#include <algorithm>
#include <array>
#include <utility>

namespace tavrano {

namespace {

    // The order in which New empties the quantity fields.
    constexpr std::array kQuantityFields {
        Field::edRadius,
        Field::edCircumference,
        Field::edMass,
        Field::edVelocityA,
        Field::edVelocityT,
        Field::edPeriod,
        Field::edFrequency,
        Field::edAcceleration,
        Field::edForceC,
        Field::edEnergy,
    };

    constexpr std::array kRotationFields {
        Field::edVelocityA,
        Field::edVelocityT,
        Field::edPeriod,
        Field::edFrequency,
    };

    constexpr std::array kDynamicsFields {
        Field::edAcceleration,
        Field::edForceC,
        Field::edEnergy,
    };

    // The main button's captions, which are the exercise's state, in the
    // pupil's language.
    //: The main button's caption before the first question.
    constexpr const char* kStart = TAVRANO_TRANSLATE_NOOP("Exercise", "Start");
    //: The main button's caption while a question waits for its answers.
    constexpr const char* kAnswer = TAVRANO_TRANSLATE_NOOP("Exercise", "Answer");
    //: The main button's caption between two questions.
    constexpr const char* kQuestion = TAVRANO_TRANSLATE_NOOP("Exercise", "Question");

    std::string Caption(const char* english)
    {
        return Translate("Exercise", english);
    }

    constexpr int32_t kDefaultQuestions = 10;
    constexpr int32_t kMinimumQuestions = 5;

    // The empty text on every field, then the default colour on every field.
    template <size_t N> void ClearFields(ExerciseView& view, const std::array<Field, N>& fields)
    {
        for (Field field : fields)
            view.SetFieldText(field, "");
        for (Field field : fields)
            view.SetFieldColor(field, clDefault);
    }

    // The fields that can carry a worked solution are the compared ones.
    void RemoveSolutions(ExerciseView& view)
    {
        for (Field field : kComparedFields)
            view.SetFieldSolution(field, "", "");
    }

    enum class Role { Given, Answered };

    // Read-only, tab stop, colour: always in this order.
    void SetRole(ExerciseView& view, Field field, Role role)
    {
        bool given = role == Role::Given;
        view.SetFieldReadOnly(field, given);
        view.SetFieldTabStop(field, !given);
        view.SetFieldColor(field, given ? clCream : clDefault);
    }

} // namespace

Exercise::Exercise(ExerciseView& view)
    : view_(view)
{
}

void Exercise::FormCreate(uint32_t seed)
{
    iQuestionsNext_ = kDefaultQuestions;
    random_.SeedRandom(seed);
    mExerciseNewClick();
}

void Exercise::mExerciseNewClick()
{
    iQuestions_ = iQuestionsNext_;
    iQuestion_ = 0;
    iCorrect_ = 0;
    ClearFields(view_, kQuantityFields);
    RemoveSolutions(view_);
    view_.SetFieldText(Field::edEval, "");
    view_.SetButtonCaption(Caption(kStart));
    view_.SetButtonEnabled(true);
    view_.Announce(NewExerciseAnnouncement(iQuestions_), News::Prompt);
}

void Exercise::btExerciseClick()
{
    std::string caption = view_.GetButtonCaption();
    if (caption == Caption(kStart) || caption == Caption(kQuestion))
        PresentQuestion();
    else
        EvaluateAnswers();
}

void Exercise::mOptionsQuestionsClick()
{
    std::optional<std::string> text = view_.AskText("Tavrano",
        Translate("Exercise", "Number of questions", "the dialog's prompt"),
        IntegerText(iQuestions_));
    // Cancel keeps the option as it is, and so does an empty entry.
    if (!text || text->empty()) {
        view_.Announce(
            QuestionCountAnnouncement(iQuestionsNext_, QuestionCountChoice::Kept), News::Outcome);
        return;
    }
    const int32_t entered = ParseInteger(*text);
    const bool raised = entered < kMinimumQuestions;
    iQuestionsNext_ = raised ? kMinimumQuestions : entered;
    view_.Announce(QuestionCountAnnouncement(iQuestionsNext_,
                       raised ? QuestionCountChoice::RaisedToLeast : QuestionCountChoice::Stored),
        News::Outcome);
}

void Exercise::mHelpAboutClick()
{
    view_.ShowInformation(Translate("Exercise", "About \"Tavrano\""),
        //: The About box's text, in its lines; an empty line ends a paragraph.
        Translate("Exercise",
            "Physics:\r\nTavrano exercise generator.\r\n\r\n"
            "Version 1.0, by the Tavrano developers, 2026"));
}

void Exercise::PresentQuestion()
{
    ++iQuestion_;
    GenerateQuestion(question_, random_);
    // Before the focus moves: a field entered shows no old solution.
    RemoveSolutions(view_);

    const Field givenCircle = GivenCircleField(question_);
    const bool radiusGiven = givenCircle == Field::edRadius;
    const std::string circleText = NumberText(ValueOf(question_, givenCircle));
    SetRole(view_, Field::edRadius, radiusGiven ? Role::Given : Role::Answered);
    SetRole(view_, Field::edCircumference, radiusGiven ? Role::Answered : Role::Given);
    view_.SetFieldText(Field::edRadius, radiusGiven ? circleText : "");
    view_.SetFieldText(Field::edCircumference, radiusGiven ? "" : circleText);
    view_.FocusField(radiusGiven ? Field::edCircumference : Field::edRadius);

    for (Field field : kRotationFields)
        view_.SetFieldReadOnly(field, false);
    for (Field field : kRotationFields)
        view_.SetFieldTabStop(field, true);
    for (Field field : kRotationFields)
        view_.SetFieldColor(field, clDefault);
    for (Field field : kRotationFields)
        view_.SetFieldText(field, "");

    const Field given = GivenRotationField(question_);
    SetRole(view_, given, Role::Given);
    view_.SetFieldText(given, NumberText(ValueOf(question_, given)));

    view_.SetFieldText(Field::edMass, NumberText(question_.rMass));
    view_.SetFieldColor(Field::edMass, clCream);
    ClearFields(view_, kDynamicsFields);
    view_.SetFieldText(Field::edEval, "");
    view_.SetButtonCaption(Caption(kAnswer));
    const std::string announcement = QuestionAnnouncement(iQuestion_, iQuestions_, question_);
    // After the focus has moved: a screen reader stops an announcement to
    // speak a new focus.
    view_.Announce(announcement, News::Prompt);
}

void Exercise::EvaluateAnswers()
{
    // Every answer is read and every text of the comparison made before any
    // field changes: a text that is not a number, or a number too large to
    // compare, leaves the whole window as it was.
    std::array<double, kComparedFields.size()> answers {};
    std::array<std::string, kComparedFields.size()> typed;
    for (size_t i = 0; i < kComparedFields.size(); ++i) {
        typed[i] = view_.GetFieldText(kComparedFields[i]);
        if (typed[i].empty())
            continue;
        try {
            answers[i] = ParseNumber(typed[i]);
        } catch (const Failure& failure) {
            throw UnreadableAnswer(failure, kComparedFields[i], std::move(typed[i]));
        }
    }
    std::array<AnswerTexts, kComparedFields.size()> texts;
    for (size_t i = 0; i < kComparedFields.size(); ++i) {
        try {
            texts[i] = MakeAnswerTexts(ValueOf(question_, kComparedFields[i]), answers[i]);
        } catch (const Failure& failure) {
            throw UnreadableAnswer(
                failure, kComparedFields[i], std::move(typed[i]), AnswerFault::Uncomparable);
        }
    }

    // Past this point nothing fails: the worked lines only repeat texts
    // already made.
    const bool right = std::all_of(
        texts.begin(), texts.end(), [](const AnswerTexts& answer) { return answer.Agree(); });
    const std::string verdict = VerdictAnnouncement(iQuestion_, iQuestions_, right);
    const bool last = iQuestion_ >= iQuestions_;
    // A screen reader speaks a box that opens before what it has not yet
    // taken from the window: the last verdict goes out ahead of the fields.
    if (last)
        view_.Announce(verdict, News::Outcome);

    for (size_t i = 0; i < kComparedFields.size(); ++i) {
        const Field field = kComparedFields[i];
        if (MarkAnswer(texts[i], view_, field) == Verdict::Wrong)
            view_.SetFieldSolution(
                field, WorkedSolution(question_, field), SpokenWorkedSolution(question_, field));
    }

    const std::string number = IntegerText(iQuestion_);
    const std::string of = IntegerText(iQuestions_);
    //: The evaluation line: the question's number, of all, and the verdict.
    const std::string evaluation = right
        ? Arg(Translate("Exercise", "Question %1/%2: All answers are correct."), { number, of })
        : Arg(Translate("Exercise", "Question %1/%2: One or more of your answers are false!"),
            { number, of });
    view_.SetFieldText(Field::edEval, evaluation);
    if (right)
        ++iCorrect_;
    if (!last) {
        view_.SetButtonCaption(Caption(kQuestion));
        // After the caption: a screen reader reads a changed focused button
        // again, and stops what it was saying to do so.
        view_.Announce(verdict, News::Outcome);
        return;
    }

    const double score = [this] {
        const DoublePrecision precision;
        return static_cast<double>(int64_t { iCorrect_ } * 100) / static_cast<double>(iQuestions_);
    }();
    //: The summary box. %n the questions of the exercise, %1 those answered fully right, %2 the
    //: score in per cent; "%." ends it after the score, "70%."
    view_.ShowInformation("Tavrano",
        Arg(Translate("Exercise",
                "Exercise done. From %n questions, you answered %1 correctly. Your score for this "
                "exercise: %2%.",
                nullptr, iQuestions_),
            { IntegerText(iCorrect_), RFormat(score, 2) }));
    view_.SetButtonEnabled(false);
    view_.Announce(ExerciseDoneAnnouncement(), News::Outcome);
}

} // namespace tavrano

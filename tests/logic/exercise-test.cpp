// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exercise.h"

#include "failure.h"
#include "numberformat.h"
#include "numbertesting.h"
#include "numbertext.h"
#include "recordingview.h"
#include "workedsolution.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>
#include <vector>

namespace tavrano {
namespace {

    using testing::RecordingView;
    using Calls = std::vector<std::string>;

    // Seeds whose first question is known.
    constexpr uint32_t kRadius13Tangential5Mass1 = 1; // radius and tangential velocity given
    constexpr uint32_t kCircumference38Frequency005Mass11 = 7; // circumference and frequency given
    // The period of 8 makes the frequency 0.125, which a double holds exactly and which lies
    // halfway between 0.12 and 0.13. Several tests below rely on its going to the even 0.12.
    constexpr uint32_t kRadius12Period8Mass5 = 75072;

    // Pairs a field with a pointer to the member holding its correct value, so that a loop can
    // reach the value as q.*correct without a switch over the fields.
    struct Compared {
        Field field;
        double TQuestion::*correct;
    };

    // The compared fields in the order a press reads them.
    constexpr std::array<Compared, 9> kReadOrder { {
        { Field::edRadius, &TQuestion::rRadius },
        { Field::edCircumference, &TQuestion::rCircumference },
        { Field::edPeriod, &TQuestion::rPeriod },
        { Field::edFrequency, &TQuestion::rFrequency },
        { Field::edVelocityA, &TQuestion::rVelocityA },
        { Field::edVelocityT, &TQuestion::rVelocityT },
        { Field::edForceC, &TQuestion::rForceC },
        { Field::edAcceleration, &TQuestion::rAcceleration },
        { Field::edEnergy, &TQuestion::rEnergy },
    } };

    class ExerciseTest : public ::testing::Test {
    protected:
        // The number format is shared by the whole program, so it is set to the default before and
        // after each test. Otherwise the comma of a ScoreTest case would leak into whichever test
        // runs next.
        void SetUp() override { SetNumberFormat({}); }
        void TearDown() override { SetNumberFormat({}); }

        // Window creation, then the calls recorded from here on only.
        void Create(uint32_t seed)
        {
            exercise.FormCreate(seed);
            view.calls.clear();
        }
        // Clears before the click, so the calls are those of this press even when it ends in an
        // exception.
        void Press()
        {
            view.calls.clear();
            exercise.btExerciseClick();
        }
        // Writes straight into the field, as the pupil's typing would, and also into a read-only
        // one: AnswerRight and the case with an unusable period both overwrite given fields.
        void Type(Field field, const std::string& text) { view[field].text = text; }
        // The two-decimal texts of the question on screen in every compared field.
        void AnswerRight()
        {
            // Needs a question on screen, so it comes between the presenting press and the
            // evaluating one. The texts are rounded to two decimals just as the comparison rounds,
            // so they count as right although they are not exact: 0.12 for a frequency of 0.125.
            // Given fields get the text they already show.
            const TQuestion& q = exercise.CurrentQuestion();
            for (const Compared& compared : kReadOrder)
                Type(compared.field, RFormat(q.*compared.correct, 2));
        }
        std::string Text(Field field) { return view[field].text; }

        // Declared before the exercise, which is built on it and writes to it during each test.
        RecordingView view;
        Exercise exercise { view };
    };

    // A field that is not compared has no correct value: asking for one is a
    // mistake in the test.
    double TQuestion::*CorrectOf(Field field)
    {
        for (const Compared& compared : kReadOrder)
            if (compared.field == field)
                return compared.correct;
        // Reached for the mass and the evaluation line, which are not in the reading order.
        // Throwing makes the test fail at once and name the field, where a null member pointer
        // would be undefined to use.
        throw std::out_of_range("no correct value for " + testing::FieldName(field));
    }

    // The calls of an evaluation that gets through its reading: the caption, which decides what
    // the press does, then all nine compared fields, the two given ones among them. That makes 10
    // entries, and a test for a failure halfway cuts the list short.
    Calls Reads()
    {
        Calls calls { "getcaption" };
        for (const Compared& compared : kReadOrder)
            calls.push_back("get " + testing::FieldName(compared.field));
        return calls;
    }

    // Presenting a question and New take every worked solution away.
    Calls SolutionsRemoved()
    {
        Calls calls;
        for (const Compared& compared : kReadOrder)
            calls.push_back("solution " + testing::FieldName(compared.field) + " ");
        return calls;
    }

    // Strings the parts together in the order given. The tests compare the complete list of calls,
    // so an extra, missing or swapped call fails them.
    Calls Join(std::initializer_list<Calls> parts)
    {
        Calls joined;
        for (const Calls& part : parts)
            joined.insert(joined.end(), part.begin(), part.end());
        return joined;
    }

    TEST_F(ExerciseTest, CreationEmptiesEveryFieldAndOffersStart)
    {
        // Caption and button start out wrong, so the test passes only if creation sets both
        // itself.
        view.caption = "Answer";
        view.enabled = false;
        exercise.FormCreate(kRadius12Period8Mass5);
        // A trailing space in a recorded call stands for an empty text. The evaluation line and
        // the button come last, after the ten fields have been emptied, uncoloured and freed of
        // solutions.
        EXPECT_EQ(view.calls,
            Join({ { "text edRadius ", "text edCircumference ", "text edMass ", "text edVelocityA ",
                       "text edVelocityT ", "text edPeriod ", "text edFrequency ",
                       "text edAcceleration ", "text edForceC ", "text edEnergy ",
                       "color edRadius default", "color edCircumference default",
                       "color edMass default", "color edVelocityA default",
                       "color edVelocityT default", "color edPeriod default",
                       "color edFrequency default", "color edAcceleration default",
                       "color edForceC default", "color edEnergy default" },
                SolutionsRemoved(), { "text edEval ", "caption Start", "enabled 1" } }));
        // Ten is the count without any choice in the options. No question is counted yet, because
        // the first one is drawn into the window by the press on Start.
        EXPECT_EQ(exercise.iQuestions(), 10);
        EXPECT_EQ(exercise.iQuestion(), 0);
    }

    // All four rotation fields are made writable, reachable by Tab, uncoloured and empty before
    // the given one is locked and filled. The order matters: done afterwards, the reset would wipe
    // the given value, and without it the field given in the previous question would stay locked.
    const Calls kRotationReset {
        "readonly edVelocityA 0",
        "readonly edVelocityT 0",
        "readonly edPeriod 0",
        "readonly edFrequency 0",
        "tabstop edVelocityA 1",
        "tabstop edVelocityT 1",
        "tabstop edPeriod 1",
        "tabstop edFrequency 1",
        "color edVelocityA default",
        "color edVelocityT default",
        "color edPeriod default",
        "color edFrequency default",
        "text edVelocityA ",
        "text edVelocityT ",
        "text edPeriod ",
        "text edFrequency ",
    };

    // The closing part of a presentation. The mass is given in each question, so its colour is set
    // here with no choice to make and without a read-only call. The caption changes last and makes
    // the next press an evaluation.
    Calls Rest(const std::string& mass)
    {
        return { "text edMass " + mass, "color edMass cream", "text edAcceleration ",
            "text edForceC ", "text edEnergy ", "color edAcceleration default",
            "color edForceC default", "color edEnergy default", "text edEval ", "caption Answer" };
    }

    TEST_F(ExerciseTest, StartPresentsAQuestionWithTheRadiusGiven)
    {
        Create(kRadius13Tangential5Mass1);
        Press();
        // The given field of the circle pair is locked and the other one freed before the texts
        // are set, and the focus goes to the one the pupil has to fill in, here the circumference.
        EXPECT_EQ(view.calls,
            Join({ { "getcaption" }, SolutionsRemoved(),
                { "readonly edRadius 1", "tabstop edRadius 0", "color edRadius cream",
                    "readonly edCircumference 0", "tabstop edCircumference 1",
                    "color edCircumference default", "text edRadius 13", "text edCircumference ",
                    "focus edCircumference" },
                kRotationReset,
                { "readonly edVelocityT 1", "tabstop edVelocityT 0", "color edVelocityT cream",
                    "text edVelocityT 5" },
                Rest("1") }));
        // The count goes up when a question is presented, not when it is evaluated.
        EXPECT_EQ(exercise.iQuestion(), 1);
    }

    TEST_F(ExerciseTest, StartPresentsAQuestionWithTheCircumferenceGiven)
    {
        Create(kCircumference38Frequency005Mass11);
        Press();
        // The mirror of the test before: the circumference is locked, the radius is freed and gets
        // the focus. The frequency shows as 0.05, so a given value is not always a whole number.
        EXPECT_EQ(view.calls,
            Join({ { "getcaption" }, SolutionsRemoved(),
                { "readonly edRadius 0", "tabstop edRadius 1", "color edRadius default",
                    "readonly edCircumference 1", "tabstop edCircumference 0",
                    "color edCircumference cream", "text edRadius ", "text edCircumference 38",
                    "focus edRadius" },
                kRotationReset,
                { "readonly edFrequency 1", "tabstop edFrequency 0", "color edFrequency cream",
                    "text edFrequency 0.05" },
                Rest("11") }));
    }

    TEST_F(ExerciseTest, EmptyAnswersAreMarkedTextFirstThenColour)
    {
        Create(kRadius12Period8Mass5);
        Press();
        // Nothing is typed between the presses. An empty field does not stop the evaluation as a
        // word would; it counts as a wrong answer, and the field gets the correct text, the red
        // colour and then the worked line.
        Press();
        // The given radius and period are compared too, and are right.
        EXPECT_EQ(view.calls,
            Join({ Reads(),
                { "text edCircumference 75.4", "color edCircumference red",
                    "solution edCircumference C = 2π·r = 2π·12 = 75.4 m", "text edFrequency 0.12",
                    "color edFrequency red", "solution edFrequency f = 1/T = 1/8 = 0.12 Hz",
                    "text edVelocityA 0.79", "color edVelocityA red",
                    "solution edVelocityA ω = 2π/T = 2π/8 = 0.79 rad/s", "text edVelocityT 9.42",
                    "color edVelocityT red",
                    "solution edVelocityT v = ω·r = 2π·r/T = 2π·12/8 = 9.42 m/s",
                    "text edForceC 37.01", "color edForceC red",
                    "solution edForceC F = m·a = 4π²·m·r/T² = 4π²·5·12/8² = 37.01 N",
                    "text edAcceleration 7.4", "color edAcceleration red",
                    "solution edAcceleration a = ω²·r = 4π²·r/T² = 4π²·12/8² = 7.4 m/s²",
                    "text edEnergy 222.07", "color edEnergy red",
                    "solution edEnergy E = ½·m·v² = 2π²·m·r²/T² = 2π²·5·12²/8² = 222.07 J",
                    "text edEval Question 1/10: One or more of your answers are false!",
                    "caption Question" } }));
        // A given field is left alone because its own text compares as right: it keeps 12 and its
        // cream colour.
        EXPECT_EQ(Text(Field::edRadius), "12");
        EXPECT_EQ(view[Field::edRadius].color, clCream);
        EXPECT_EQ(exercise.iCorrect(), 0);
        // The screen reader is given each worked line in words.
        EXPECT_EQ(view[Field::edFrequency].spokenSolution,
            SpokenWorkedSolution(exercise.CurrentQuestion(), Field::edFrequency));
        // Without this the comparison above would also pass if both texts were empty.
        EXPECT_FALSE(view[Field::edFrequency].spokenSolution.empty());
    }

    TEST_F(ExerciseTest, RightAnswersKeepTheUsersTexts)
    {
        Create(kRadius12Period8Mass5);
        Press();
        // The typed text itself is not what is compared: 75.40 would differ from the formatted
        // 75.4, but both come to the same value in two decimals.
        Type(Field::edCircumference, "75.40");
        Type(Field::edFrequency, "0.125"); // 12.5 hundredths go to the even 12
        // Rounds to 0.79, the same text as the correct value. More decimals than asked for do no
        // harm, and nor do those of 37.011 and 222.066.
        Type(Field::edVelocityA, "0.785398");
        Type(Field::edVelocityT, "9.42");
        Type(Field::edForceC, "37.011");
        Type(Field::edAcceleration, "7.4");
        Type(Field::edEnergy, "222.066");
        Press();
        // After the reads only the evaluation line and the caption are written, so no answer field
        // is touched.
        EXPECT_EQ(view.calls,
            Join({ Reads(),
                { "text edEval Question 1/10: All answers are correct.", "caption Question" } }));
        // The field still shows 0.125 and not the 0.12 it was judged as.
        EXPECT_EQ(Text(Field::edFrequency), "0.125");
        EXPECT_EQ(exercise.iCorrect(), 1);
    }

    TEST_F(ExerciseTest, OneWrongAnswerMarksOnlyItsField)
    {
        Create(kRadius12Period8Mass5);
        Press();
        AnswerRight();
        // The exact frequency 0.125 is as far from 0.13 as from 0.12, yet 0.13 is wrong, because
        // the half goes to the even 0.12 and the texts are compared.
        Type(Field::edFrequency, "0.13");
        Press();
        EXPECT_EQ(view.Calls("color"), (Calls { "color edFrequency red" }));
        EXPECT_EQ(Text(Field::edFrequency), "0.12");
        EXPECT_EQ(Text(Field::edEnergy), "222.07");
        EXPECT_EQ(view[Field::edEnergy].color, clDefault);
        EXPECT_EQ(Text(Field::edEval), "Question 1/10: One or more of your answers are false!");
        // A question counts only when all its answers are right; eight of nine earn nothing.
        EXPECT_EQ(exercise.iCorrect(), 0);
    }

    TEST_F(ExerciseTest, ATextThatIsNotANumberChangesNothing)
    {
        // A word, blanks alone and a number followed by its unit. Blanks are not taken for an
        // empty answer, which would have been evaluated as wrong instead of raising a failure.
        for (const char* bad : { "thirty", "   ", "37.01 N" }) {
            SCOPED_TRACE(bad);
            Create(kRadius12Period8Mass5);
            Press();
            Type(Field::edFrequency, "0.5"); // wrong, but never compared
            Type(Field::edForceC, bad);
            Type(Field::edEnergy, "later"); // read after the force, so never read
            try {
                Press();
                // Reached only if the press did not throw; without it the test would pass with no
                // failure at all.
                ADD_FAILURE() << "no failure";
            } catch (const UnreadableAnswer& failure) {
                EXPECT_EQ(failure.Message(), "\"" + std::string(bad) + "\" is an invalid float");
                // For the window to take the pupil there after the error box.
                EXPECT_EQ(failure.field(), Field::edForceC);
                EXPECT_EQ(failure.text(), bad);
            }
            // Read up to the bad field, nothing written.
            Calls reads = Reads();
            // One entry for the caption and seven for the fields up to the force, which is seventh
            // in the reading order. The equality below then shows that reading stopped there and
            // that the wrong frequency was not marked.
            reads.resize(1 + 7);
            EXPECT_EQ(view.calls, reads);
            // The caption must stay as it is, since it is what makes the next press evaluate the
            // same question again.
            EXPECT_EQ(view.caption, "Answer");
            EXPECT_EQ(exercise.iCorrect(), 0);

            // Mended, the same press evaluates from the start.
            Type(Field::edForceC, "37.01");
            // The energy has to be emptied too: its word was not reached before, but it would stop
            // this press.
            Type(Field::edEnergy, "");
            Press();
            EXPECT_EQ(Text(Field::edFrequency), "0.12");
            EXPECT_EQ(Text(Field::edEval), "Question 1/10: One or more of your answers are false!");
        }
    }

    TEST_F(ExerciseTest, RightAnswersCarryNoSolution)
    {
        Create(kRadius12Period8Mass5);
        Press();
        AnswerRight();
        // One field is left empty, so exactly one worked line is expected among eight right
        // answers.
        Type(Field::edEnergy, "");
        Press();
        EXPECT_EQ(view.Calls("solution"),
            (Calls { "solution edEnergy E = ½·m·v² = 2π²·m·r²/T² = 2π²·5·12²/8² = 222.07 J" }));
        // The next question takes it away before the focus moves.
        Press();
        // Entry 0 is the reading of the caption, so entry 1 is the first thing the presentation
        // does to the window.
        EXPECT_EQ(view.calls[1], "solution edRadius ");
        EXPECT_EQ(view[Field::edEnergy].solution, "");
    }

    // A number that reads but cannot be compared, among answers that are
    // wrong, right or empty: the press must reveal no correct value.
    struct Uncomparable {
        // A text that is read as a number without a failure, the field it is typed in, and the
        // message that the comparison then gives.
        Field field;
        const char* text;
        const char* message;
    };

    // Joins the fixture with a parameter, so the cases share Create, Press and the helpers with
    // the plain tests.
    class UncomparableTest : public ExerciseTest,
                             public ::testing::WithParamInterface<Uncomparable> { };

    TEST_P(UncomparableTest, ChangesNothingAndTheNextPressCountsOnlyWhatWasTyped)
    {
        const Uncomparable& c = GetParam();
        Create(kRadius12Period8Mass5);
        Press();
        Type(Field::edCircumference, "5"); // wrong
        Type(Field::edVelocityA, "0.79"); // right
        Type(Field::edForceC, "-1e15"); // wrong, and formats
        Type(c.field, c.text);
        // A copy taken after the typing, so that the check below also shows the typed texts to be
        // kept and not only the correct values to be withheld.
        const auto before = view.fields;
        try {
            Press();
            ADD_FAILURE() << "no failure";
        } catch (const UnreadableAnswer& failure) {
            // The window takes the pupil to the field, as for a text that is
            // no number.
            EXPECT_EQ(failure.Message(), c.message);
            EXPECT_EQ(failure.field(), c.field);
            EXPECT_EQ(failure.text(), c.text);
            // The fault tells this failure from that of a text which is no number; both arrive as
            // the same type with a field and a text.
            EXPECT_EQ(failure.fault(), AnswerFault::Uncomparable);
        } catch (const Failure& failure) {
            // This handler has to follow the more specific one, since handlers are tried in order.
            // A failure that lands here names no field, so the window could not lead the pupil
            // anywhere.
            ADD_FAILURE() << "no field for " << failure.Message();
        }
        // All nine reads and nothing after them: the failure comes after the reading but before
        // the first write. Marking field by field would already have shown 75.4 for the wrong
        // circumference when the energy failed.
        EXPECT_EQ(view.calls, Reads());
        EXPECT_EQ(view.caption, "Answer");
        EXPECT_EQ(exercise.iCorrect(), 0);
        for (size_t i = 0; i < before.size(); ++i) {
            EXPECT_EQ(view.fields[i].text, before[i].text) << testing::kFieldNames[i];
            EXPECT_EQ(view.fields[i].color, before[i].color) << testing::kFieldNames[i];
            EXPECT_EQ(view.fields[i].solution, "") << testing::kFieldNames[i];
        }

        // Only the mended field is new: the rest is judged as the pupil typed it.
        Type(c.field, RFormat(exercise.CurrentQuestion().*CorrectOf(c.field), 2));
        Press();
        Calls marked;
        // These six are wrong or empty and stand in the order of marking. The mended field drops
        // out where it is one of them; for the period, which is given, all six remain. The angular
        // velocity of 0.79 is right in each case.
        for (Field field : { Field::edCircumference, Field::edFrequency, Field::edVelocityT,
                 Field::edForceC, Field::edAcceleration, Field::edEnergy })
            if (field != c.field)
                marked.push_back("color " + testing::FieldName(field) + " red");
        EXPECT_EQ(view.Calls("color"), marked);
        EXPECT_EQ(Text(Field::edVelocityA), "0.79");
        EXPECT_EQ(Text(Field::edEval), "Question 1/10: One or more of your answers are false!");
        EXPECT_EQ(view.caption, "Question");
        EXPECT_EQ(exercise.iCorrect(), 0);
    }

    // The energy is compared last, so its cases have wrong answers before them, while the period
    // comes before most of them. 1e306 and 1e307 lie on either side of the change from one message
    // to the other.
    INSTANTIATE_TEST_SUITE_P(Exercise, UncomparableTest,
        ::testing::Values(
            Uncomparable { Field::edEnergy, "Inf", "Invalid floating point operation" },
            Uncomparable { Field::edEnergy, "-INF", "Invalid floating point operation" },
            Uncomparable { Field::edEnergy, "Nan", "Invalid floating point operation" },
            Uncomparable { Field::edEnergy, "1e400", "Invalid floating point operation" },
            Uncomparable { Field::edEnergy, "1e306", "Invalid floating point operation" },
            Uncomparable { Field::edEnergy, "1e307", "Floating point overflow" },
            // Before the wrong answers in the order of comparison, and after them.
            Uncomparable { Field::edPeriod, "Inf", "Invalid floating point operation" },
            Uncomparable { Field::edAcceleration, "1e307", "Floating point overflow" }),
        [](const auto& info) {
            // Test names may hold only letters and digits and must differ from one another. The
            // field loses its first two letters and a minus is spelled out, so -INF in the energy
            // becomes EnergyMinusINF.
            std::string name = testing::FieldName(info.param.field).substr(2);
            for (char c : std::string_view(info.param.text))
                name += c == '-' ? std::string("Minus") : std::string(1, c);
            return name;
        });

    TEST_F(ExerciseTest, TheFirstUncomparableAnswerInTheOrderOfComparisonIsReported)
    {
        Create(kRadius12Period8Mass5);
        Press();
        // The energy is typed first but compared after the force. The two texts give different
        // messages, so the message shows which field was met first: the overflow belongs to the
        // force.
        Type(Field::edEnergy, "Nan");
        Type(Field::edForceC, "1e307");
        try {
            Press();
            ADD_FAILURE() << "no failure";
        } catch (const Failure& failure) {
            EXPECT_EQ(failure.Message(), "Floating point overflow");
        }
    }

    TEST_F(ExerciseTest, OnlyTheExactCaptionsPresentAQuestion)
    {
        struct Case {
            const char* caption;
            bool presents;
        };
        // Case and trailing blanks count, and any other caption, even an empty one, makes the
        // press an evaluation.
        for (Case c : { Case { "Start", true }, Case { "Question", true }, Case { "Answer", false },
                 Case { "start", false }, Case { "Question ", false }, Case { "", false } }) {
            Create(kRadius12Period8Mass5);
            // Set after Create, which has just written Start there.
            view.caption = c.caption;
            Press();
            // Stops the test before entry 1 is looked at, should there be fewer calls.
            ASSERT_GE(view.calls.size(), 2u);
            // After the caption, an evaluation goes on by reading the radius, while a presentation
            // goes on by removing solutions. Entry 1 therefore tells the two apart.
            EXPECT_EQ(view.calls[1] == "get edRadius", !c.presents) << '"' << c.caption << '"';
            EXPECT_EQ(exercise.iQuestion(), c.presents ? 1 : 0) << '"' << c.caption << '"';
        }
    }

    TEST_F(ExerciseTest, AnExerciseOfTenEndsWithTheSummaryAndADisabledButton)
    {
        Create(kRadius12Period8Mass5);
        for (int question = 1; question <= 10; ++question) {
            Press();
            // The odd questions are answered rightly, which makes 5 of 10 and the 50% of the
            // summary. The tenth is even, so the last verdict is the one for false answers.
            if (question % 2 == 1)
                AnswerRight();
            Press();
            if (question < 10) {
                EXPECT_EQ(view.calls.back(), "caption Question") << question;
            }
        }
        EXPECT_EQ(Text(Field::edEval), "Question 10/10: One or more of your answers are false!");
        // The last three calls of the tenth evaluation: the verdict is on screen before the box
        // opens, and the button is disabled once the box has closed.
        Calls ending(view.calls.end() - 3, view.calls.end());
        EXPECT_EQ(ending,
            (Calls { "text edEval Question 10/10: One or more of your answers are false!",
                "info Tavrano|Exercise done. From 10 questions, you answered 5 "
                "correctly. Your score for this exercise: 50%.",
                "enabled 0" }));
        // No caption call follows the last question, so the caption still reads Answer and the
        // disabled button is what ends the exercise. New brings both back.
        EXPECT_EQ(view.caption, "Answer");
        EXPECT_FALSE(view.enabled);

        exercise.mExerciseNewClick();
        EXPECT_EQ(view.caption, "Start");
        EXPECT_TRUE(view.enabled);
    }

    // The program's own separators, or those of a comma locale.
    enum class Separators { Default, Comma };

    // The first answers are right and the remaining ones empty. The count must be at least 5,
    // because a smaller one is raised to 5 by the options and the loop would then not match the
    // exercise.
    struct Score {
        int right, questions;
        Separators separators;
        const char* score;
    };

    class ScoreTest : public ExerciseTest, public ::testing::WithParamInterface<Score> { };

    TEST_P(ScoreTest, SummaryShowsTheScoreToTwoDecimals)
    {
        const Score& c = GetParam();
        // Set in the test body, after SetUp has put the default in place; TearDown takes it away
        // again.
        SetNumberFormat(c.separators == Separators::Comma ? testing::kComma : NumberFormat {});
        Create(kRadius12Period8Mass5);
        view.askReply = std::to_string(c.questions);
        exercise.mOptionsQuestionsClick();
        // The chosen count takes effect only with a new exercise, so New has to follow the
        // options.
        exercise.mExerciseNewClick();
        for (int question = 1; question <= c.questions; ++question) {
            Press();
            if (question <= c.right)
                AnswerRight();
            Press();
        }
        // Comparing the filtered list as a whole also shows that the box appears exactly once.
        EXPECT_EQ(view.Calls("info"),
            (Calls { "info Tavrano|Exercise done. From " + std::to_string(c.questions)
                + " questions, you answered " + std::to_string(c.right)
                + " correctly. Your score for this exercise: " + c.score + "%." }));
    }

    // The score is right times 100 divided by the count: 1 of 6 gives 16.67. Exact halves go to
    // the even digit, so 23 of 160, which is 14.375, becomes 14.38, while 49 of 160, which is
    // 30.625, becomes 30.62. Trailing zeros are dropped, as in 12.5 and 70.
    INSTANTIATE_TEST_SUITE_P(Exercise, ScoreTest,
        ::testing::Values(Score { 0, 10, Separators::Default, "0" },
            Score { 7, 10, Separators::Default, "70" },
            Score { 10, 10, Separators::Default, "100" },
            Score { 1, 6, Separators::Default, "16.67" },
            Score { 4, 6, Separators::Default, "66.67" },
            Score { 1, 7, Separators::Default, "14.29" },
            Score { 1, 8, Separators::Default, "12.5" }, Score { 1, 6, Separators::Comma, "16,67" },
            // Exactly one hundredth keeps the plain form.
            Score { 1, 10000, Separators::Default, "0.01" },
            // The score is an exact half of a hundredth here only when the product
            // of the count and 100 is divided last: 2300 / 160 is 14.375.
            Score { 23, 160, Separators::Default, "14.38" },
            Score { 49, 160, Separators::Default, "30.62" },
            Score { 15, 96, Separators::Default, "15.62" },
            Score { 27, 96, Separators::Default, "28.12" }),
        // Named by the case, not by the separators it ends up with, so that a
        // wrong default fails the cases rather than their registration.
        [](const auto& info) {
            const Score& score = info.param;
            // The suffix keeps the two cases of 1 out of 6 apart, as two tests of one suite may
            // not share a name.
            return "Right" + std::to_string(score.right) + "Of" + std::to_string(score.questions)
                + (score.separators == Separators::Comma ? "WithComma" : "");
        });

    TEST_F(ExerciseTest, NewInTheMiddleRestartsWithoutASummary)
    {
        Create(kRadius12Period8Mass5);
        Press();
        AnswerRight();
        Press();
        // The third press presents question 2, so New arrives with one question counted as right
        // and another still open.
        Press();
        exercise.mExerciseNewClick();
        EXPECT_TRUE(view.Calls("info").empty());
        EXPECT_EQ(exercise.iQuestion(), 0);
        EXPECT_EQ(exercise.iCorrect(), 0);
        EXPECT_EQ(view.caption, "Start");
        // The field given in the dropped question is empty but still read-only.
        Field given = exercise.CurrentQuestion().iCircleGiven > 0 ? Field::edRadius
                                                                  : Field::edCircumference;
        EXPECT_EQ(Text(given), "");
        // New empties and uncolours the field but leaves its lock; the next presentation sets the
        // locks afresh.
        EXPECT_TRUE(view[given].readOnly);
        EXPECT_EQ(view[given].color, clDefault);
        Press();
        AnswerRight();
        Press();
        // The answers are accepted as question 1, which shows that the lock left over from the
        // dropped question did not carry into the new exercise's numbering or verdict.
        EXPECT_EQ(Text(Field::edEval), "Question 1/10: All answers are correct.");
    }

    TEST_F(ExerciseTest, NumberOfQuestionsOffersTheCountInProgressAndAppliesAtNew)
    {
        Create(kRadius12Period8Mass5);
        view.askReply = "20";
        exercise.mOptionsQuestionsClick();
        // The recorded call holds the title, the prompt and the number offered, divided by bars.
        EXPECT_EQ(view.calls, (Calls { "ask Tavrano|Number of questions|10" }));
        // The choice is kept apart from the running exercise, whose count stays 10 until New
        // copies it over.
        EXPECT_EQ(exercise.iQuestionsNext(), 20);
        EXPECT_EQ(exercise.iQuestions(), 10);

        view.calls.clear();
        view.askReply.reset(); // Cancel keeps the earlier choice
        exercise.mOptionsQuestionsClick();
        // The dialog offers the 10 of the running exercise again, not the 20 already chosen.
        EXPECT_EQ(view.calls, (Calls { "ask Tavrano|Number of questions|10" }));
        EXPECT_EQ(exercise.iQuestionsNext(), 20);

        // An empty entry is treated as Cancel and not as a text that is no integer, so nothing is
        // thrown and the choice stays.
        view.askReply = "";
        exercise.mOptionsQuestionsClick();
        EXPECT_EQ(exercise.iQuestionsNext(), 20);

        exercise.mExerciseNewClick();
        EXPECT_EQ(exercise.iQuestions(), 20);
        Press();
        Press();
        EXPECT_EQ(Text(Field::edEval), "Question 1/20: One or more of your answers are false!");

        view.calls.clear();
        view.askReply = "20"; // OK on the offered count stores it
        exercise.mOptionsQuestionsClick();
        // Now that New has made 20 the running count, it is the number offered.
        EXPECT_EQ(view.calls, (Calls { "ask Tavrano|Number of questions|20" }));
    }

    TEST_F(ExerciseTest, NumberOfQuestionsIsAtLeastFive)
    {
        struct Case {
            const char* text;
            int32_t stored;
        };
        // Anything below 5, zero and negative numbers included, is raised to 5 without a failure.
        // 5 and 6 test both sides of the limit, and 1000 shows that a large count is kept.
        for (Case c : { Case { "3", 5 }, Case { "0", 5 }, Case { "-7", 5 }, Case { "5", 5 },
                 Case { "6", 6 }, Case { "1000", 1000 } }) {
            Create(kRadius12Period8Mass5);
            view.askReply = c.text;
            exercise.mOptionsQuestionsClick();
            EXPECT_EQ(exercise.iQuestionsNext(), c.stored) << c.text;
        }
    }

    TEST_F(ExerciseTest, NumberOfQuestionsThatIsNotAnIntegerKeepsTheOption)
    {
        Create(kRadius12Period8Mass5);
        // A choice other than the default of 10, so that keeping the option can be told from
        // falling back to the default.
        view.askReply = "12";
        exercise.mOptionsQuestionsClick();
        view.askReply = "twelve";
        try {
            exercise.mOptionsQuestionsClick();
            ADD_FAILURE() << "no failure";
        } catch (const Failure& failure) {
            EXPECT_STREQ(failure.what(), "\"twelve\" is an invalid integer");
        }
        EXPECT_EQ(exercise.iQuestionsNext(), 12);
    }

    TEST_F(ExerciseTest, AboutShowsFourLines)
    {
        Create(kRadius12Period8Mass5);
        exercise.mHelpAboutClick();
        // Stops the test if the box is missing, since entry 0 is used below.
        ASSERT_EQ(view.calls.size(), 1u);
        const std::string prefix
            = "info About \"Tavrano\"|Physics:\r\nTavrano exercise generator.\r\n\r\n";
        const std::string& call = view.calls[0];
        // Must hold before the text is cut, because substr throws when the call is shorter than
        // the prefix.
        ASSERT_EQ(call.compare(0, prefix.size(), prefix), 0) << call;
        std::string version = call.substr(prefix.size());
        // The version has to go on after 1.0, but the rest is left open so that the test does not
        // depend on it. With no line break in it, it is the fourth line, after two lines of text
        // and an empty one.
        EXPECT_EQ(version.rfind("Version 1.0", 0), 0u) << version;
        EXPECT_GT(version.size(), std::string("Version 1.0").size());
        EXPECT_EQ(version.find_first_of("\r\n"), std::string::npos);
    }

} // namespace
} // namespace tavrano

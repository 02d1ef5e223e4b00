// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "announcement.h"

#include "exercise.h"
#include "failure.h"
#include "numbertesting.h"
#include "numbertext.h"
#include "quantity.h"
#include "recordingview.h"
#include "spokentext.h"

#include <gtest/gtest.h>

#include <cctype>
#include <optional>
#include <string>
#include <vector>

namespace tavrano {
namespace {

    // Seeds whose first question is known.
    constexpr uint32_t kRadius13Tangential5Mass1 = 1;
    constexpr uint32_t kCircumference38Frequency005Mass11 = 7;
    constexpr uint32_t kRadius12Period8Mass5 = 75072;

    // Fills both circle values and all four rotation values, whichever pair is given, so an
    // announcement that picks the wrong one shows a wrong number. The values need not fit
    // together: a radius of 12 has the circumference 75.4, not 151, and a period of 5 does not go
    // with a frequency of 0.25. Quantities to be worked out, such as the force, keep what
    // TQuestion gives them.
    TQuestion Given(int32_t circle, int32_t rotation)
    {
        TQuestion q;
        q.iCircleGiven = circle;
        q.iRotationGiven = rotation;
        q.rRadius = 12;
        q.rCircumference = 151;
        q.rPeriod = 5;
        q.rFrequency = 0.25;
        q.rVelocityA = 1.25;
        q.rVelocityT = 9;
        q.rMass = 7;
        return q;
    }

    TEST(QuestionAnnouncementTest, NamesTheGivenValuesWithTheirUnits)
    {
        struct Case {
            int32_t circle, rotation;
            const char* expected;
        };
        // The rotation number runs from 0 to 3, one row each: period, frequency, angular velocity,
        // tangential velocity. A circle number of 0 announces the circumference, while 1 and 2
        // both announce the radius.
        const Case cases[] = {
            { 0, 0,
                "Question 2 of 10. Given circumference 151 metres, period 5 seconds, mass 7 "
                "kilograms." },
            { 1, 1,
                "Question 2 of 10. Given radius 12 metres, frequency 0.25 hertz, mass 7 "
                "kilograms." },
            { 2, 2,
                "Question 2 of 10. Given radius 12 metres, angular velocity 1.25 radians per "
                "second, mass 7 kilograms." },
            { 0, 3,
                "Question 2 of 10. Given circumference 151 metres, tangential velocity 9 metres "
                "per second, mass 7 kilograms." },
        };
        for (const Case& c : cases)
            EXPECT_EQ(QuestionAnnouncement(2, 10, Given(c.circle, c.rotation)), c.expected);
    }

    TEST(QuestionAnnouncementTest, SpeaksTheDecimalCommaThatIsTyped)
    {
        // The separators must be in place before the text is made. Under a comma 0.25 is spoken as
        // 0 comma 2 5, with its decimals digit by digit; under a point it stays in one piece.
        const testing::ScopedNumberFormat separators(testing::kComma);
        std::string text = QuestionAnnouncement(1, 5, Given(1, 1));
        EXPECT_EQ(text,
            "Question 1 of 5. Given radius 12 metres, frequency 0 comma 2 5 hertz, mass 7 "
            "kilograms.");
    }

    TEST(UnreadableAnswerAnnouncementTest, NamesTheFieldAsTheWindowDoesAndEveryCharacter)
    {
        // Both commas of 12,,3 are listed one by one, because the doubled one is what makes the
        // text unreadable.
        EXPECT_EQ(UnreadableAnswerAnnouncement(Field::edForceC, "12,,3"),
            "Centripetal force cannot be read as a number. Its text is 1, 2, comma, comma, 3.");
        // Two blanks look like an empty field on the screen, so they are named one by one as well.
        EXPECT_EQ(UnreadableAnswerAnnouncement(Field::edAcceleration, "  "),
            "Acceleration cannot be read as a number. Its text is space, space.");
    }

    // A text that is a number once its separator is the other one: the pupil
    // typed what the other convention writes, and hears which separator to
    // type instead. Any other unreadable text gets no such hint.
    TEST(UnreadableAnswerAnnouncementTest, NamesTheSeparatorToTypeWhereOnlyItIsWrong)
    {
        // A hint begins with a space because it is appended straight after the full stop that ends
        // the list of characters.
        const struct {
            const char* name;
            NumberFormat format;
            const char* text;
            const char* hint; // empty: none
        } cases[] = {
            { "point under a comma", testing::kComma, "106.81",
                " Type a comma as the decimal separator: 106 comma 8 1." },
            { "comma under a point", testing::kDot, "106,81",
                " Type a point as the decimal separator: 106.81." },
            { "leading point", testing::kComma, ".5",
                " Type a comma as the decimal separator: comma, 5." },
            { "two points", testing::kComma, "1.2.3", "" },
            { "a word", testing::kComma, "abc", "" },
            { "point and comma", testing::kComma, "1.2,3", "" },
            { "no separator at all", testing::kComma, "12x", "" },
        };
        for (const auto& c : cases) {
            // Lives for one pass of the loop, since each case brings its own separators.
            const testing::ScopedNumberFormat separators(c.format);
            const std::string said = UnreadableAnswerAnnouncement(Field::edForceC, c.text);
            const std::string start = "Centripetal force cannot be read as a number. Its text is "
                + SpokenCharacters(c.text) + ".";
            // The whole text is compared, so an empty hint means that the announcement must end
            // with the listed characters. The expected list comes from SpokenCharacters, which
            // leaves the hint as the part spelled out by hand.
            EXPECT_EQ(said, start + c.hint) << c.name;
        }
    }

    TEST(UncomparableAnswerAnnouncementTest, NamesTheFieldAndEveryCharacter)
    {
        // 1e400 has the form of a number but lies beyond the range of a double, so the sentence
        // speaks of comparing and not of reading.
        EXPECT_EQ(UncomparableAnswerAnnouncement(Field::edEnergy, "1e400"),
            "Rotational energy cannot be compared with its correct value. Its text is 1, e, 4, "
            "0, 0.");
    }

    TEST(NewExerciseAnnouncementTest, SaysTheCountAndWhatStartsIt)
    {
        EXPECT_EQ(NewExerciseAnnouncement(5),
            "New exercise of 5 questions ready. The Start button starts it.");
    }

    // Announcements take their place among the window's changes.
    class AnnouncingView : public testing::RecordingView {
    public:
        // The base class records the text and its kind in lists of their own, which say nothing
        // about order against other window calls. Adding the text to the calls as well lets a test
        // ask whether it came before or after a focus, colour or box. Position finds it by the
        // word announce.
        void Announce(const std::string& text, News kind) override
        {
            RecordingView::Announce(text, kind);
            calls.push_back("announce " + text);
        }
    };

    class ExerciseAnnouncementTest : public ::testing::Test {
    protected:
        // Creating the form announces a new exercise, so both lists are emptied afterwards. The
        // kinds in view.news are not cleared here; the one test that reads them creates the form
        // itself and counts from the start.
        void Create(uint32_t seed)
        {
            exercise.FormCreate(seed);
            view.calls.clear();
            view.announcements.clear();
        }
        // Clears before the click, so that after the press, or after a failure thrown out of it,
        // the lists hold what this one press did.
        void Press()
        {
            view.calls.clear();
            view.announcements.clear();
            exercise.btExerciseClick();
        }
        // The index of the first recorded call that begins with the given text.
        size_t Position(const std::string& start) const
        {
            for (size_t i = 0; i < view.calls.size(); ++i)
                if (view.calls[i].compare(0, start.size(), start) == 0)
                    return i;
            // The failure is recorded here because the comparison in the caller may still pass: a
            // missing call gets the index past the end, which is greater than that of a call that
            // was found.
            ADD_FAILURE() << "no call " << start;
            return view.calls.size();
        }

        // Must be declared before the exercise, which is built on it and goes on calling it:
        // members are constructed in this order and destroyed in the reverse one.
        AnnouncingView view;
        Exercise exercise { view };
    };

    TEST_F(ExerciseAnnouncementTest, NewAnnouncesTheExerciseLast)
    {
        // Calls FormCreate directly, because Create would clear the announcement under test.
        exercise.FormCreate(kRadius12Period8Mass5);
        EXPECT_EQ(view.announcements,
            (std::vector<std::string> {
                "New exercise of 10 questions ready. The Start button starts it." }));
        EXPECT_EQ(view.calls.back(),
            "announce New exercise of 10 questions ready. The Start button starts it.");
    }

    // A screen reader stops an announcement to speak a new focus or a
    // focused button's new caption: a question and a verdict go out after
    // the window's changes.
    TEST_F(ExerciseAnnouncementTest, AQuestionIsAnnouncedAfterTheFocusMoves)
    {
        struct Case {
            uint32_t seed;
            const char* announcement;
        };
        // The two seeds differ in both givens, and the masses 1 and 11 cover the singular and the
        // plural of kilogram.
        for (Case c : { Case { kRadius13Tangential5Mass1,
                            "Question 1 of 10. Given radius 13 metres, tangential velocity 5 "
                            "metres per second, mass 1 kilogram." },
                 Case { kCircumference38Frequency005Mass11,
                     "Question 1 of 10. Given circumference 38 metres, frequency 0.05 hertz, "
                     "mass 11 kilograms." } }) {
            Create(c.seed);
            Press();
            EXPECT_EQ(view.announcements, (std::vector<std::string> { c.announcement }));
            EXPECT_EQ(view.calls.back(), std::string("announce ") + c.announcement);
            EXPECT_LT(Position("focus "), Position("announce "));
        }
    }

    // The summary box would be spoken before whatever the screen reader has
    // not yet taken: the last verdict goes out before any field changes.
    TEST_F(ExerciseAnnouncementTest, EveryVerdictIsAnnouncedAndTheLastBeforeTheSummary)
    {
        Create(kRadius12Period8Mass5);
        // The first press of a pair presents the question and the second evaluates it. Nothing is
        // typed in between, so all ten verdicts are the one for false answers, and the lists hold
        // the evaluating press alone.
        for (int question = 1; question <= 10; ++question) {
            Press();
            Press();
            std::vector<std::string> said { "Question " + std::to_string(question)
                + " of 10. One or more of your answers are false!" };
            if (question < 10) {
                EXPECT_EQ(view.calls.back(), "announce " + said.front()) << question;
            }
            if (question == 10)
                said.push_back(ExerciseDoneAnnouncement());
            EXPECT_EQ(view.announcements, said) << question;
        }
        // The calls are still those of the tenth evaluation. The colour is the first red mark, the
        // info call is the summary box, and the closing announcement has to wait until the button
        // has been disabled.
        EXPECT_LT(Position("announce Question 10 of 10"), Position("color "));
        EXPECT_LT(Position("announce Question 10 of 10"), Position("info "));
        EXPECT_GT(Position("announce The exercise is done"), Position("enabled 0"));
    }

    TEST_F(ExerciseAnnouncementTest, TheNextCountIsSaidAfterTheDialogHasClosed)
    {
        struct Case {
            std::optional<std::string> reply; // nothing: Cancel or Escape
            const char* said;
        };
        // One after the other: Cancel and an empty entry keep what the one before set.
        const Case cases[] = {
            { "12", "The next exercise will have 12 questions." },
            { std::nullopt,
                "The number of questions stays as it was. The next exercise will have "
                "12 questions." },
            { "3",
                "An exercise has at least 5 questions. The next exercise will have 5 "
                "questions." },
            { "",
                "The number of questions stays as it was. The next exercise will have 5 "
                "questions." },
            { "5", "The next exercise will have 5 questions." },
            { "-2147483648",
                "An exercise has at least 5 questions. The next exercise will have 5 "
                "questions." },
        };
        Create(kRadius12Period8Mass5);
        // The exercise is created once, before the loop, because the cases build on one another:
        // Cancel after 12 must still name 12, and the empty entry after 3 must name the 5 that 3
        // was raised to.
        for (const Case& c : cases) {
            view.calls.clear();
            view.announcements.clear();
            view.askReply = c.reply;
            exercise.mOptionsQuestionsClick();
            EXPECT_EQ(view.announcements, (std::vector<std::string> { c.said }))
                << c.reply.value_or("Cancel");
            // The recorded ask call stands for the dialog, so the announcement must come after it.
            EXPECT_LT(Position("ask "), Position("announce "));
        }
    }

    TEST_F(ExerciseAnnouncementTest, ACountThatIsNoIntegerIsLeftToItsErrorBox)
    {
        Create(kRadius12Period8Mass5);
        view.askReply = "twelve";
        // The failure leaves the handler before anything is announced, and Create has already
        // emptied the list, so it must still be empty.
        EXPECT_THROW(exercise.mOptionsQuestionsClick(), Failure);
        EXPECT_TRUE(view.announcements.empty());
    }

    // A speech server names the signs it meets ("colon", "slash", "dash"), and
    // a decimal comma is silent: what is announced holds words, digits, the
    // point between digits and the marks that end a clause or a sentence.
    TEST_F(ExerciseAnnouncementTest, AWholeExerciseIsAnnouncedInWords)
    {
        const testing::ScopedNumberFormat separators(testing::kComma);
        view.askReply = "5";
        exercise.FormCreate(kRadius12Period8Mass5);
        // The count of 5 applies from the next New on, so it has to be chosen before
        // mExerciseNewClick for the loop of five questions to reach the end of the exercise.
        exercise.mOptionsQuestionsClick();
        exercise.mExerciseNewClick();
        for (int question = 1; question <= 5; ++question) {
            exercise.btExerciseClick();
            // Only the first question is answered rightly, so that both wordings of the verdict
            // pass through the character check below.
            if (question == 1)
                for (Field field : kComparedFields)
                    view[field].text = RFormat(ValueOf(exercise.CurrentQuestion(), field), 2);
            exercise.btExerciseClick();
        }
        // New, the count, New, five questions with their verdicts, the end.
        ASSERT_EQ(view.announcements.size(), 14u);
        EXPECT_EQ(view.announcements[4], "Question 1 of 5. All answers are correct.");
        // A quick press makes a prompt stale and keeps an outcome: a verdict
        // taken for a prompt would be dropped by the next question.
        using enum News;
        // Prompts are the two new exercises and the five questions; outcomes are the chosen count,
        // the five verdicts and the end, which makes 7 of each.
        EXPECT_EQ(view.news,
            (std::vector<News> { Prompt, Outcome, Prompt, Prompt, Outcome, Prompt, Outcome, Prompt,
                Outcome, Prompt, Outcome, Prompt, Outcome, Outcome }));
        for (const std::string& said : view.announcements) {
            for (size_t i = 0; i < said.size(); ++i) {
                const char c = said[i];
                const bool digitBefore
                    = i > 0 && std::isdigit(static_cast<unsigned char>(said[i - 1]));
                // A point passes between two digits, as in 0.25, and a mark passes before a space
                // or at the end, as after 1 of 5. A comma between digits, as in 12,5, fits neither
                // rule and fails.
                const bool decimalPoint = c == '.' && digitBefore && i + 1 < said.size()
                    && std::isdigit(static_cast<unsigned char>(said[i + 1]));
                const bool ending = (c == '.' || c == ',' || c == '!')
                    && (i + 1 == said.size() || said[i + 1] == ' ');
                // The cast matters because isalnum is undefined for a negative char, which a byte
                // outside ASCII can be.
                EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c)) || c == ' ' || decimalPoint
                    || ending)
                    << "'" << c << "' in \"" << said << '"';
            }
        }
    }

    TEST_F(ExerciseAnnouncementTest, AFailedEvaluationAnnouncesNothing)
    {
        Create(kRadius12Period8Mass5);
        Press();
        view[Field::edForceC].text = "thirty";
        // The first press announced the question, but Press clears the lists before its click, so
        // what is checked is the failed evaluation alone.
        EXPECT_THROW(Press(), Failure);
        EXPECT_TRUE(view.announcements.empty());
    }

} // namespace
} // namespace tavrano

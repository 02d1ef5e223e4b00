// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "announcement.h"

#include "exercise.h"
#include "failure.h"
#include "numbertesting.h"
#include "recordingview.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tavrano {
namespace {

    // Seeds whose first question is known.
    constexpr uint32_t kRadius13Tangential5Mass1 = 1;
    constexpr uint32_t kCircumference38Frequency005Mass11 = 7;
    constexpr uint32_t kRadius12Period8Mass5 = 75072;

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
        const Case cases[] = {
            { 0, 0, "Question 2 of 10. Given: circumference 151 m, period 5 s, mass 7 kg." },
            { 1, 1, "Question 2 of 10. Given: radius 12 m, frequency 0.25 Hz, mass 7 kg." },
            { 2, 2,
                "Question 2 of 10. Given: radius 12 m, angular velocity 1.25 rad/s, mass 7 kg." },
            { 0, 3,
                "Question 2 of 10. Given: circumference 151 m, tangential velocity 9 m/s, mass 7 "
                "kg." },
        };
        for (const Case& c : cases)
            EXPECT_EQ(QuestionAnnouncement(2, 10, Given(c.circle, c.rotation)), c.expected);
    }

    TEST(QuestionAnnouncementTest, SpeaksValuesAsTheFieldsShowThem)
    {
        const testing::ScopedNumberFormat separators(testing::kComma);
        std::string text = QuestionAnnouncement(1, 5, Given(1, 1));
        EXPECT_EQ(text, "Question 1 of 5. Given: radius 12 m, frequency 0,25 Hz, mass 7 kg.");
    }

    TEST(NewExerciseAnnouncementTest, SaysTheCountAndWhatStartsIt)
    {
        EXPECT_EQ(NewExerciseAnnouncement(5),
            "New exercise of 5 questions ready. The Start button starts it.");
    }

    // Announcements take their place among the window's changes.
    class AnnouncingView : public testing::RecordingView {
    public:
        void Announce(const std::string& text) override
        {
            RecordingView::Announce(text);
            calls.push_back("announce " + text);
        }
    };

    class ExerciseAnnouncementTest : public ::testing::Test {
    protected:
        void Create(uint32_t seed)
        {
            exercise.FormCreate(seed);
            view.calls.clear();
            view.announcements.clear();
        }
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
            ADD_FAILURE() << "no call " << start;
            return view.calls.size();
        }

        AnnouncingView view;
        Exercise exercise { view };
    };

    TEST_F(ExerciseAnnouncementTest, NewAnnouncesTheExerciseLast)
    {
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
        for (Case c : { Case { kRadius13Tangential5Mass1,
                            "Question 1 of 10. Given: radius 13 m, tangential velocity 5 m/s, "
                            "mass 1 kg." },
                 Case { kCircumference38Frequency005Mass11,
                     "Question 1 of 10. Given: circumference 38 m, frequency 0.05 Hz, mass 11 "
                     "kg." } }) {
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
        for (int question = 1; question <= 10; ++question) {
            Press();
            Press();
            std::string verdict = "Question " + std::to_string(question)
                + "/10: One or more of your answers are false!";
            EXPECT_EQ(view.announcements, (std::vector<std::string> { verdict })) << question;
            if (question < 10)
                EXPECT_EQ(view.calls.back(), "announce " + verdict) << question;
        }
        EXPECT_LT(Position("announce Question 10/10"), Position("color "));
        EXPECT_LT(Position("announce Question 10/10"), Position("info "));
    }

    TEST_F(ExerciseAnnouncementTest, AFailedEvaluationAnnouncesNothing)
    {
        Create(kRadius12Period8Mass5);
        Press();
        view[Field::edForceC].text = "thirty";
        EXPECT_THROW(Press(), Failure);
        EXPECT_TRUE(view.announcements.empty());
    }

} // namespace
} // namespace tavrano

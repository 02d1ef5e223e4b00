// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "translation.h"

#include "announcement.h"
#include "exercise.h"
#include "recordingview.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

namespace tavrano {
namespace {

    TEST(Arg, PutsEachArgumentWhereThePatternSays)
    {
        const struct {
            const char* pattern;
            const char* expected;
        } cases[] = {
            { "%1 of %2", "3 of 10" },
            // A translation may order them as its language does.
            { "%2: %1", "10: 3" },
            { "%1%2%1", "3103" },
            // A "%" before anything but a number of an argument stays.
            { "%1%.", "3%." },
            { "100%", "100%" },
            { "%n %3 %0", "%n %3 %0" },
            { "", "" },
        };
        for (const auto& c : cases)
            EXPECT_EQ(Arg(c.pattern, { "3", "10" }), c.expected) << c.pattern;
        // An argument is put in as it is, never read as a pattern itself.
        EXPECT_EQ(Arg("%1 and %2", { "%2", "x" }), "%2 and x");
        EXPECT_EQ(Arg("%1", { std::string_view("a\0b", 3) }), std::string("a\0b", 3));
    }

    // A translator of the window's kind: a table by context and text, with
    // the plural forms of a language that says "1 Frage", "2 Fragen".
    class TableTranslator {
    public:
        std::map<std::pair<std::string, std::string>, std::string> singular, plural;
        std::string operator()(const char* context, const char* text, const char*, int n) const
        {
            const auto key = std::make_pair(std::string(context), std::string(text));
            const auto& forms = n > 1 && plural.count(key) ? plural : singular;
            const auto found = forms.find(key);
            return found == forms.end() ? text : found->second;
        }
    };

    class TranslateTest : public ::testing::Test {
    protected:
        ~TranslateTest() override { SetTranslator({}); }
    };

    TEST_F(TranslateTest, WithoutATranslatorEveryTextIsItsEnglish)
    {
        EXPECT_EQ(Translate("Exercise", "Start"), "Start");
        EXPECT_EQ(Translate("Announcement", "%n questions", nullptr, 12), "12 questions");
        EXPECT_EQ(Translate("Announcement", "%n of %n", nullptr, 5), "5 of 5");
        // Only a counted text has its %n filled.
        EXPECT_EQ(Translate("Announcement", "%n questions"), "%n questions");
    }

    TEST_F(TranslateTest, TheLogicSpeaksTheTranslatorsLanguage)
    {
        TableTranslator german;
        german.singular[{ "Exercise", "Start" }] = "Los";
        german.singular[{ "Exercise", "Answer" }] = "Antworten";
        german.singular[{ "Exercise", "Question %1/%2: One or more of your answers are false!" }]
            = "Frage %1/%2: Eine oder mehrere deiner Antworten sind falsch!";
        german.singular[{
            "Announcement", "New exercise of %n questions ready. The Start button starts it." }]
            = "Neue Übung mit %n Frage bereit.";
        german.plural[{
            "Announcement", "New exercise of %n questions ready. The Start button starts it." }]
            = "Neue Übung mit %n Fragen bereit.";
        SetTranslator(german);

        EXPECT_EQ(NewExerciseAnnouncement(12), "Neue Übung mit 12 Fragen bereit.");
        EXPECT_EQ(NewExerciseAnnouncement(1), "Neue Übung mit 1 Frage bereit.");

        // The caption is the exercise's state: it is read back in the same
        // language, and a press still presents and then evaluates.
        testing::RecordingView view;
        Exercise exercise(view);
        exercise.FormCreate(7);
        EXPECT_EQ(view.GetButtonCaption(), "Los");
        exercise.btExerciseClick();
        EXPECT_EQ(view.GetButtonCaption(), "Antworten");
        exercise.btExerciseClick();
        EXPECT_EQ(view.GetFieldText(Field::edEval),
            "Frage 1/10: Eine oder mehrere deiner Antworten sind falsch!");
    }

} // namespace
} // namespace tavrano

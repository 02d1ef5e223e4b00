// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The question generator and one whole evaluation, each against a reference
// made of the standard library's own parts for the same work, in the same run;
// the ratios are printed at the end, and the time of one evaluation against
// 20 us, far below what a pupil pressing "Answer" could notice.
//
// References:
// - GenerateQuestion: the five raw draws alone (std::mt19937 and the
//   multiply-shift), i.e. what any generator of the question must pay.
// - Evaluation: nine std::from_chars of the same field texts, and for each of
//   the nine quantities two std::to_chars with two fixed decimals and a text
//   comparison, i.e. the conversions the check is made of, without its rules.
#include "exercise.h"
#include "question.h"
#include "ratioreporter.h"

#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace tavrano;

void BM_GenerateQuestion(benchmark::State& state)
{
    RandomSource random;
    random.SeedRandom(5489u);
    TQuestion question;
    for (auto _ : state) {
        GenerateQuestion(question, random);
        benchmark::DoNotOptimize(question);
    }
}

void BM_FiveRawDraws(benchmark::State& state)
{
    std::mt19937 generator(5489u);
    constexpr uint64_t kCounts[] = { 21, 3, 16, 4, 25 };
    for (auto _ : state)
        for (uint64_t n : kCounts)
            benchmark::DoNotOptimize(static_cast<int32_t>((uint64_t { generator() } * n) >> 32));
}

// The answers to the question with radius 12 m, period 8 s and mass 5 kg, in
// the order the fields are read: right ones in several spellings and one wrong.
constexpr std::array<const char*, 9> kTexts {
    "12",
    "75.4",
    "8",
    "0.125",
    "0.79",
    "9.4",
    "37.011017",
    "7.40",
    "222.07",
};

// Answers the exercise's questions from memory, and ignores every write.
class NullView : public ExerciseView {
public:
    std::string caption = "Start";

    void SetFieldText(Field, const std::string&) override { }
    std::string GetFieldText(Field field) const override
    {
        return field == Field::edEval || field == Field::edMass ? "" : texts.at(ReadIndex(field));
    }
    void SetFieldReadOnly(Field, bool) override { }
    void SetFieldTabStop(Field, bool) override { }
    void SetFieldColor(Field, TColor) override { }
    void FocusField(Field) override { }
    void SetFieldSolution(Field, const std::string&, const std::string&) override { }
    std::string GetButtonCaption() const override { return caption; }
    void SetButtonCaption(const std::string&) override { }
    void SetButtonEnabled(bool) override { }
    void Announce(const std::string&, News) override { }
    void ShowInformation(const std::string&, const std::string&) override { }
    std::optional<std::string> AskText(
        const std::string&, const std::string&, const std::string&) override
    {
        return std::nullopt;
    }

    std::array<std::string, 9> texts;

private:
    static size_t ReadIndex(Field field)
    {
        switch (field) {
        case Field::edRadius:
            return 0;
        case Field::edCircumference:
            return 1;
        case Field::edPeriod:
            return 2;
        case Field::edFrequency:
            return 3;
        case Field::edVelocityA:
            return 4;
        case Field::edVelocityT:
            return 5;
        case Field::edForceC:
            return 6;
        case Field::edAcceleration:
            return 7;
        default:
            return 8;
        }
    }
};

// The seed whose first question is radius 12 m, period 8 s, mass 5 kg.
constexpr uint32_t kWorkedQuestionSeed = 75072;

void BM_Evaluation(benchmark::State& state)
{
    NullView view;
    for (size_t i = 0; i < kTexts.size(); ++i)
        view.texts[i] = kTexts[i];
    Exercise exercise(view);
    exercise.FormCreate(kWorkedQuestionSeed);
    exercise.btExerciseClick();
    // The caption stays "Answer", so every press evaluates question 1 again.
    view.caption = "Answer";
    for (auto _ : state)
        exercise.btExerciseClick();
}

void BM_StandardConversions(benchmark::State& state)
{
    RandomSource random;
    random.SeedRandom(kWorkedQuestionSeed);
    TQuestion q;
    GenerateQuestion(q, random);
    const std::array<double, 9> correct { q.rRadius, q.rCircumference, q.rPeriod, q.rFrequency,
        q.rVelocityA, q.rVelocityT, q.rForceC, q.rAcceleration, q.rEnergy };
    std::array<std::string, 9> texts;
    for (size_t i = 0; i < kTexts.size(); ++i)
        texts[i] = kTexts[i];

    for (auto _ : state) {
        std::array<double, 9> answers {};
        for (size_t i = 0; i < texts.size(); ++i)
            std::from_chars(texts[i].data(), texts[i].data() + texts[i].size(), answers[i]);
        int wrong = 0;
        for (size_t i = 0; i < answers.size(); ++i) {
            char a[32], c[32];
            char* aEnd
                = std::to_chars(a, a + sizeof a, answers[i], std::chars_format::fixed, 2).ptr;
            char* cEnd
                = std::to_chars(c, c + sizeof c, correct[i], std::chars_format::fixed, 2).ptr;
            wrong += std::string(a, aEnd) != std::string(c, cEnd);
        }
        benchmark::DoNotOptimize(wrong);
    }
}

BENCHMARK(BM_GenerateQuestion)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(BM_FiveRawDraws)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(BM_Evaluation)->Repetitions(5)->ReportAggregatesOnly();
BENCHMARK(BM_StandardConversions)->Repetitions(5)->ReportAggregatesOnly();

} // namespace

int main(int argc, char** argv)
{
    return tavrano::bench::RunWithRatios(argc, argv,
        "a question drawn against the five random draws it is made of, and one Answer press "
        "(nine fields read and checked) against std::from_chars and std::to_chars on the same "
        "texts",
        { { "BM_GenerateQuestion", "BM_FiveRawDraws" },
            { "BM_Evaluation", "BM_StandardConversions" } },
        { { "BM_Evaluation", "one Answer press, nine parses and checks", 20e-6 } });
}

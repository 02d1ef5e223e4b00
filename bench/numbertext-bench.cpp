// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

// NumberText and ParseNumber against the standard library's conversions on the
// same values in the same run; the ratios are printed at the end.
#include "numbertext.h"
#include "parsenumber.h"
#include "ratioreporter.h"

#include <benchmark/benchmark.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace tavrano;

// Values like the ones the exercise shows and compares: short given values
// and computed quantities with all their digits.
std::vector<double> Answers()
{
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> quantity(0.04, 5000.0);
    std::uniform_int_distribution<int> hundredths(4, 2500);
    std::vector<double> values;
    for (int i = 0; i < 1024; ++i)
        values.push_back(i % 3 == 0 ? hundredths(random) / 100.0 : quantity(random));
    return values;
}

// Values over the whole range of doubles.
std::vector<double> FullRange()
{
    std::mt19937_64 random(8);
    std::uniform_real_distribution<double> mantissa(1.0, 10.0);
    std::uniform_int_distribution<int> exponent(-300, 300);
    std::vector<double> values;
    for (int i = 0; i < 1024; ++i)
        values.push_back(mantissa(random) * std::pow(10.0, exponent(random)));
    return values;
}

const std::vector<double> kAnswers = Answers();
const std::vector<double> kFullRange = FullRange();

// An answer as a pupil types or copies it: its general number text.
std::vector<std::string> NumberTexts(const std::vector<double>& values)
{
    std::vector<std::string> texts;
    for (const double value : values)
        texts.push_back(NumberText(value));
    return texts;
}

// The 17 digits that keep every double.
std::vector<std::string> FullTexts(const std::vector<double>& values)
{
    std::vector<std::string> texts;
    for (const double value : values) {
        char text[32];
        texts.emplace_back(text,
            std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, 16).ptr);
    }
    return texts;
}

const std::vector<std::string> kAnswerTexts = NumberTexts(kAnswers);
const std::vector<std::string> kFullRangeTexts = FullTexts(kFullRange);

void NumberTextOn(benchmark::State& state, const std::vector<double>& values)
{
    for (auto _ : state)
        for (const double value : values)
            benchmark::DoNotOptimize(NumberText(value));
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(values.size()));
}

void ToChars17On(benchmark::State& state, const std::vector<double>& values)
{
    char text[32];
    for (auto _ : state)
        for (const double value : values) {
            benchmark::DoNotOptimize(
                std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, 16));
            benchmark::ClobberMemory();
        }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(values.size()));
}

void ParseNumberOn(benchmark::State& state, const std::vector<std::string>& texts)
{
    for (auto _ : state)
        for (const std::string& text : texts)
            benchmark::DoNotOptimize(ParseNumber(text));
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(texts.size()));
}

void FromCharsOn(benchmark::State& state, const std::vector<std::string>& texts)
{
    for (auto _ : state)
        for (const std::string& text : texts) {
            double value = 0;
            std::from_chars(text.data(), text.data() + text.size(), value);
            benchmark::DoNotOptimize(value);
        }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(texts.size()));
}

// Each measurement is the median of five, which shrugs off a busy machine.
#define TAVRANO_BENCH(function, inputs, values)                                                    \
    BENCHMARK_CAPTURE(function, inputs, values)->Repetitions(5)->ReportAggregatesOnly()

TAVRANO_BENCH(NumberTextOn, Answers, kAnswers);
TAVRANO_BENCH(ToChars17On, Answers, kAnswers);
TAVRANO_BENCH(NumberTextOn, FullRange, kFullRange);
TAVRANO_BENCH(ToChars17On, FullRange, kFullRange);
TAVRANO_BENCH(ParseNumberOn, Answers, kAnswerTexts);
TAVRANO_BENCH(FromCharsOn, Answers, kAnswerTexts);
TAVRANO_BENCH(ParseNumberOn, FullRange, kFullRangeTexts);
TAVRANO_BENCH(FromCharsOn, FullRange, kFullRangeTexts);

} // namespace

int main(int argc, char** argv)
{
    std::vector<tavrano::bench::Ratio> ratios;
    for (const std::string inputs : { "Answers", "FullRange" }) {
        ratios.emplace_back("NumberTextOn/" + inputs, "ToChars17On/" + inputs);
        ratios.emplace_back("ParseNumberOn/" + inputs, "FromCharsOn/" + inputs);
    }
    return tavrano::bench::RunWithRatios(argc, argv,
        "NumberText against std::to_chars, and ParseNumber against std::from_chars, on "
        "answers' values and across the range of doubles",
        ratios);
}

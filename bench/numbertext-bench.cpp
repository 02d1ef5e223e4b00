// NumberText and ParseNumber against the standard library's conversions on the
// same values in the same run; the ratios are printed at the end.
#include "numbertext.h"

#include <benchmark/benchmark.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <map>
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

// Keeps the time of every run, by name, besides printing it.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter()
        : ConsoleReporter(OO_Tabular)
    {
    }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                times[run.run_name.function_name] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }

    void PrintRatio(const std::string& measured, const std::string& reference) const
    {
        const auto a = times.find(measured);
        const auto b = times.find(reference);
        if (a == times.end() || b == times.end() || b->second <= 0)
            return;
        std::printf(
            "%-28s / %-26s = %.2f\n", measured.c_str(), reference.c_str(), a->second / b->second);
    }

private:
    std::map<std::string, double> times;
};

} // namespace

int main(int argc, char** argv)
{
    // The repetitions of all benchmarks run interleaved, so that a change in
    // the machine's load falls on both sides of a ratio alike.
    std::vector<char*> arguments(argv, argv + argc);
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    arguments.insert(arguments.begin() + 1, interleave);
    argc = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);
    argv = arguments.data();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nRatios of the medians (goal: at most 1.5):\n");
    for (const char* inputs : { "Answers", "FullRange" }) {
        reporter.PrintRatio(
            std::string("NumberTextOn/") + inputs, std::string("ToChars17On/") + inputs);
        reporter.PrintRatio(
            std::string("ParseNumberOn/") + inputs, std::string("FromCharsOn/") + inputs);
    }
    benchmark::Shutdown();
    return 0;
}

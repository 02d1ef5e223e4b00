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

// Values like the ones the program shows and compares: short given values,
// computed quantities with full digits, and a few across the whole range.
std::vector<double> Values()
{
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> quantity(0.04, 5000.0);
    std::uniform_int_distribution<int> whole(1, 200);
    std::uniform_int_distribution<int> exponent(-300, 300);
    std::vector<double> values;
    for (int i = 0; i < 1024; ++i) {
        switch (i % 4) {
        case 0:
            values.push_back(whole(random) / 100.0);
            break;
        case 3:
            values.push_back(quantity(random) * std::pow(10.0, exponent(random)));
            break;
        default:
            values.push_back(quantity(random));
        }
    }
    return values;
}

const std::vector<double> kValues = Values();

std::vector<std::string> Texts(bool fullDigits)
{
    std::vector<std::string> texts;
    for (const double value : kValues) {
        if (!fullDigits) {
            texts.push_back(NumberText(value));
            continue;
        }
        char text[32];
        texts.emplace_back(text,
            std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, 16).ptr);
    }
    return texts;
}

// What a pupil types or copies from a given value, and the 17 digits that
// keep every double.
const std::vector<std::string> kShortTexts = Texts(false);
const std::vector<std::string> kFullTexts = Texts(true);

void BM_NumberText(benchmark::State& state)
{
    for (auto _ : state)
        for (const double value : kValues)
            benchmark::DoNotOptimize(NumberText(value));
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(kValues.size()));
}

void BM_ToChars17(benchmark::State& state)
{
    char text[32];
    for (auto _ : state)
        for (const double value : kValues) {
            benchmark::DoNotOptimize(
                std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, 16));
            benchmark::ClobberMemory();
        }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(kValues.size()));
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

BENCHMARK(BM_NumberText);
BENCHMARK(BM_ToChars17);
BENCHMARK_CAPTURE(ParseNumberOn, ShortTexts, kShortTexts);
BENCHMARK_CAPTURE(FromCharsOn, ShortTexts, kShortTexts);
BENCHMARK_CAPTURE(ParseNumberOn, FullTexts, kFullTexts);
BENCHMARK_CAPTURE(FromCharsOn, FullTexts, kFullTexts);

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
            if (run.run_type == Run::RT_Iteration && !run.error_occurred)
                times[run.benchmark_name()] = run.GetAdjustedRealTime();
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
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    std::printf("\nRatios (goal: at most 1.5):\n");
    reporter.PrintRatio("BM_NumberText", "BM_ToChars17");
    reporter.PrintRatio("ParseNumberOn/ShortTexts", "FromCharsOn/ShortTexts");
    reporter.PrintRatio("ParseNumberOn/FullTexts", "FromCharsOn/FullTexts");
    benchmark::Shutdown();
    return 0;
}

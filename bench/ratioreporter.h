// SPDX-FileCopyrightText: 2026 The Tavrano developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace tavrano::bench {

// Prints the benchmarks as usual and keeps the median time of each, so that
// the ratios of measured to reference, from the same run, follow.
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
                times_[run.run_name.function_name]
                    = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        ConsoleReporter::ReportRuns(runs);
    }

    void PrintRatio(const std::string& measured, const std::string& reference) const
    {
        const auto a = times_.find(measured);
        const auto b = times_.find(reference);
        if (a == times_.end() || b == times_.end() || b->second <= 0)
            return;
        std::printf(
            "%-28s / %-26s = %.2f\n", measured.c_str(), reference.c_str(), a->second / b->second);
    }

    // The median time itself, against a bound that a person would notice.
    void PrintTime(const std::string& name, const std::string& what, double boundSeconds) const
    {
        const auto time = times_.find(name);
        if (time == times_.end())
            return;
        std::printf("%s (%s): %.2f us, %s the bound of %.0f us\n", what.c_str(), name.c_str(),
            time->second * 1e6, time->second < boundSeconds ? "within" : "BEYOND",
            boundSeconds * 1e6);
    }

private:
    // Seconds.
    std::map<std::string, double> times_;
};

using Ratio = std::pair<std::string, std::string>;

// A benchmark whose median time is reported against an absolute bound.
struct Bound {
    std::string name;
    std::string what;
    double seconds;
};

// Says in one line what the benchmark compares with what (`about`), runs
// every registered benchmark with its repetitions interleaved, so that a
// change in the machine's load falls on both sides of a ratio alike, and then
// prints the ratios of the medians and the bounded times.
inline int RunWithRatios(int argc, char** argv, const char* about, const std::vector<Ratio>& ratios,
    const std::vector<Bound>& bounds = {})
{
    const std::string program = argv[0];
    std::printf("== %s: %s. Each ratio is Tavrano's time over the reference's: lower is "
                "better, below 1 Tavrano is faster.\n",
        program.substr(program.find_last_of('/') + 1).c_str(), about);
    std::fflush(stdout);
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
    std::printf("\nRatios of the medians:\n");
    for (const auto& [measured, reference] : ratios)
        reporter.PrintRatio(measured, reference);
    for (const Bound& bound : bounds)
        reporter.PrintTime(bound.name, bound.what, bound.seconds);
    benchmark::Shutdown();
    return 0;
}

} // namespace tavrano::bench

#pragma once

#include <benchmark/benchmark.h>

#include <iosfwd>
#include <map>
#include <string>
#include <vector>

// One line of the closing summary: a measured benchmark against a baseline
// benchmark of the same run, and the goal the ratio should stay within
// (0 for a figure without a goal). A baseline "A+B" is the sum of the two.
struct RatioLine {
    std::string label;
    std::string measured;
    std::string baseline;
    double goal = 0;
    double items = 0;        // files or points per iteration, for the per-item times
    std::string itemName;    // "file", "point"
};

// The console output of Google Benchmark, plus the time per iteration of
// every benchmark that ran (the median when it was repeated), so that main
// can print the ratios when all have run.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Colours only on a terminal, as the library's own console output does.
    RatioReporter();

    void ReportRuns(const std::vector<Run>& runs) override;

    // Seconds per iteration of a benchmark (by its registered name; "A+B"
    // sums two), or a negative value when one did not run.
    double secondsPerIteration(const std::string& name) const;

    // Prints the table of ratios; lines whose benchmarks did not both run are
    // left out. Returns the number of lines over their goal.
    int printSummary(const std::vector<RatioLine>& lines, std::ostream& out) const;

private:
    std::map<std::string, double> seconds_; // the last single run
    std::map<std::string, double> medians_; // the median of repetitions
};

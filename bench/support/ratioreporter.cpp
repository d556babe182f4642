/*
 * Gathers seconds per iteration while Google Benchmark reports its runs, then sets them against
 * each other. ReportRuns files the times by function name, secondsPerIteration looks them up with
 * medians first, and printSummary divides them and counts missed goals. The summary therefore has
 * to come after the runs.
 */
#include "support/ratioreporter.h"

#include <cstdio>
#include <ostream>
#include <unistd.h>

namespace {

std::string formatted(const char* format, double value)
{
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// A time in the unit that suits it.
std::string duration(double seconds)
{
    // For example, 0.0005 s fails the first two tests and prints as "500.00 us".
    if (seconds >= 1)
        return formatted("%.3f s", seconds);
    if (seconds >= 1e-3)
        return formatted("%.2f ms", seconds * 1e3);
    if (seconds >= 1e-6)
        return formatted("%.2f us", seconds * 1e6);
    return formatted("%.1f ns", seconds * 1e9);
}

// Text that fills its column still gets one space, so neighbouring columns never run together.
std::string padded(const std::string& text, std::size_t width)
{
    return text.size() >= width ? text + " " : text + std::string(width - text.size(), ' ');
}

} // namespace

RatioReporter::RatioReporter()
    : ConsoleReporter(::isatty(STDOUT_FILENO) ? OO_ColorTabular : OO_Tabular)
{
}

void RatioReporter::ReportRuns(const std::vector<Run>& runs)
{
    for (const Run& run : runs) {
        // Skipping runs without iterations also keeps the division below from dividing by zero.
        if (run.error_occurred || run.iterations == 0)
            continue;
        // function_name leaves out suffixes such as the iteration count, so withIterations does
        // not change the key.
        const std::string& name = run.run_name.function_name;
        const double seconds = run.real_accumulated_time / double(run.iterations);
        // With repetitions the median stands for the benchmark: on a shared
        // machine it is the figure least moved by another program's burst.
        if (run.run_type == Run::RT_Aggregate) {
            if (run.aggregate_name == "median")
                medians_[name] = seconds;
            // Other aggregates, such as the mean or the deviation, must not land in seconds_ as if
            // they were runs.
            continue;
        }
        seconds_[name] = seconds;
    }
    ConsoleReporter::ReportRuns(runs);
}

double RatioReporter::secondsPerIteration(const std::string& name) const
{
    // Splits at the first '+' and recurses on the rest, so "A+B+C" works too; one missing part
    // makes the whole sum -1.
    const std::size_t plus = name.find('+');
    if (plus != std::string::npos) {
        const double first = secondsPerIteration(name.substr(0, plus));
        const double rest = secondsPerIteration(name.substr(plus + 1));
        return first < 0 || rest < 0 ? -1 : first + rest;
    }
    if (const auto median = medians_.find(name); median != medians_.end())
        return median->second;
    const auto found = seconds_.find(name);
    return found == seconds_.end() ? -1 : found->second;
}

int RatioReporter::printSummary(const std::vector<RatioLine>& lines, std::ostream& out) const
{
    int missed = 0;
    out << "\nRatios to the baselines of this run (time per iteration, wall clock; the median when repeated)\n"
        << padded("figure", 40) << padded("measured", 12) << padded("baseline", 12) << padded("ratio", 9)
        << padded("goal", 9) << padded("verdict", 9) << "per item (measured / baseline)\n";
    for (const RatioLine& line : lines) {
        const double measured = secondsPerIteration(line.measured);
        const double baseline = secondsPerIteration(line.baseline);
        // Negative means not run; a zero baseline would leave no ratio to form.
        if (measured < 0 || baseline <= 0)
            continue;
        const double ratio = measured / baseline;
        std::string verdict = "-";
        // The goal itself still counts as met: 4 ms against 2 ms is 2.00x and meets a goal of 2.
        // Without a goal the verdict stays "-" and nothing is counted.
        if (line.goal > 0) {
            verdict = ratio <= line.goal ? "met" : "MISSED";
            missed += ratio <= line.goal ? 0 : 1;
        }
        out << padded(line.label, 40) << padded(duration(measured), 12) << padded(duration(baseline), 12)
            << padded(formatted("%.2fx", ratio), 9)
            << padded(line.goal > 0 ? formatted("<=%.1fx", line.goal) : std::string("-"), 9) << padded(verdict, 9);
        if (line.items > 0)
            out << duration(measured / line.items) << " / " << duration(baseline / line.items) << " per "
                << line.itemName;
        out << '\n';
    }
    return missed;
}

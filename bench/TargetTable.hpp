/*
 * Gathers benchmark results while they run and prints them as one table at the end, judged against
 * limits. runWithTable gives the targets to a TableReporter, and the library then calls
 * ReportContext before the runs, ReportRuns with finished results and Finalize last. ReportRuns
 * only stores rows, so Finalize can fit the name column to the longest name and compare each row
 * with the targets whose prefix it has. Times are held in milliseconds, whatever unit a benchmark
 * uses.
 */
#pragma once

// One table for a Google Benchmark program: a row per benchmark with its time, its
// counters and, where the program sets one, its target and whether it was met. Each
// program calls bench::runWithTable(argc, argv, targets) from its main instead of
// BENCHMARK_MAIN(); the usual flags still work (--benchmark_filter and the others).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace bench {

// A limit on one figure of the benchmarks whose name starts with `benchmark`: its time in
// milliseconds ("ms") or one of its counters, at most (or, with `atLeast`, at least) `limit`.
struct Target {
    // Matched as a prefix: "BM_Draw" covers "BM_Draw/8" but also "BM_DrawText", and an empty
    // string covers every row.
    std::string benchmark;
    std::string figure;
    double limit = 0;
    bool atLeast = false;
};

class TableReporter : public benchmark::BenchmarkReporter {
public:
    explicit TableReporter(std::vector<Target> targets) : targets_(std::move(targets)) {}

    bool ReportContext(const Context& context) override {
        std::printf("%d CPUs at %.0f MHz, load average %.1f\n", context.cpu_info.num_cpus,
                    context.cpu_info.cycles_per_second / 1e6,
                    context.cpu_info.load_avg.empty() ? 0.0 : context.cpu_info.load_avg[0]);
        // Returning false would make the library stop before running a benchmark.
        return true;
    }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // With repetitions the library also reports aggregates such as mean and deviation. Of
            // these only the median gets a row, next to the single runs.
            if (run.run_type != Run::RT_Iteration && run.aggregate_name != "median") {
                continue;
            }
            Row row;
            row.name = run.benchmark_name();
            if (run.error_occurred) {
                row.figures = "skipped: " + run.error_message;
                rows_.push_back(row);
                continue;
            }
            // The adjusted time is per iteration and in the run's own unit: 2500 microseconds
            // times 1e-3 gives 2.5.
            row.milliseconds = run.GetAdjustedRealTime() * toMilliseconds(run.time_unit);
            for (const auto& [key, counter] : run.counters) {
                // Inverted rates come as seconds per item; they are named in nanoseconds.
                const bool perItem = (counter.flags & benchmark::Counter::kInvert) != 0;
                // A limit on such a counter must be given in nanoseconds too, since 2.5e-7 seconds
                // per item is stored as 250.
                const double value = perItem ? counter.value * 1e9 : counter.value;
                char text[96];
                std::snprintf(text, sizeof text, "%s%s=%s", row.figures.empty() ? "" : " ",
                              key.c_str(), format(value).c_str());
                row.figures += text;
                // Kept unrounded beside the text, so targets are judged on the value and not on
                // the printed digits.
                row.counters.emplace_back(key, value);
            }
            rows_.push_back(row);
        }
    }

    void Finalize() override {
        // The length of the heading "benchmark", the least the column needs.
        std::size_t width = 9;
        for (const Row& row : rows_) {
            width = std::max(width, row.name.size());
        }
        std::printf("\n%-*s %12s  %-32s %-8s %s\n", static_cast<int>(width), "benchmark", "time ms",
                    "target", "", "figures");
        int missed = 0;
        for (const Row& row : rows_) {
            std::string target;
            std::string verdict;
            // Several targets can fit one row. Their limits are joined with commas, and they share
            // one verdict.
            for (const Target& t : targets_) {
                if (row.name.rfind(t.benchmark, 0) != 0) {
                    continue;
                }
                double value = 0;
                // A target on a figure that this row does not have counts neither as met nor as
                // missed.
                if (!row.find(t.figure, value)) {
                    continue;
                }
                // The limit itself still passes, in both directions.
                const bool met = t.atLeast ? value >= t.limit : value <= t.limit;
                // Counts pairs of row and target, so one target can be missed several times.
                missed += met ? 0 : 1;
                if (!target.empty()) {
                    target += ", ";
                }
                target += t.figure + (t.atLeast ? " >= " : " <= ") + format(t.limit);
                // One miss settles the row: a later target that is met cannot turn the verdict
                // back.
                verdict = verdict == "MISSED" || !met ? "MISSED" : "met";
            }
            std::printf("%-*s %12.3f  %-32s %-8s %s\n", static_cast<int>(width), row.name.c_str(),
                        row.milliseconds, target.c_str(), verdict.c_str(), row.figures.c_str());
        }
        std::printf("%s\n", missed == 0 ? "all targets met" : "some targets missed");
    }

private:
    struct Row {
        std::string name;
        double milliseconds = 0;
        std::string figures;
        std::vector<std::pair<std::string, double>> counters;
        bool find(const std::string& figure, double& value) const {
            // Tested before the counters, so a counter that is itself called "ms" cannot be the
            // figure of a target.
            if (figure == "ms") {
                value = milliseconds;
                return true;
            }
            for (const auto& [key, counted] : counters) {
                if (key == figure) {
                    value = counted;
                    return true;
                }
            }
            return false;
        }
    };

    // Gives the factor that turns a time in this unit into milliseconds.
    static double toMilliseconds(benchmark::TimeUnit unit) {
        switch (unit) {
        case benchmark::kNanosecond:
            return 1e-6;
        case benchmark::kMicrosecond:
            return 1e-3;
        case benchmark::kMillisecond:
            return 1;
        case benchmark::kSecond:
            return 1e3;
        }
        return 1;
    }
    // Keeps figures short: 1234567 becomes 1.23e+06, 42 stays 42 and 2.5 becomes 2.500. Size is
    // tested first, so a large whole number such as 2000000 is shortened as well, while zero is
    // exempt and prints as 0.
    static std::string format(double value) {
        char text[32];
        const double magnitude = std::fabs(value);
        if (magnitude != 0 && (magnitude >= 1e6 || magnitude < 1e-3)) {
            std::snprintf(text, sizeof text, "%.3g", value);
        } else if (value == std::floor(value)) {
            std::snprintf(text, sizeof text, "%.0f", value);
        } else {
            std::snprintf(text, sizeof text, "%.3f", value);
        }
        return text;
    }

    std::vector<Target> targets_;
    // Grows over all ReportRuns calls, so the table keeps the order in which results arrived.
    std::vector<Row> rows_;
};

// A missed target shows in the table only; the return value is 1 just for unknown arguments.
inline int runWithTable(int argc, char** argv, std::vector<Target> targets) {
    // Takes the flags it knows out of argv, so whatever is left besides the program name is
    // reported as unrecognised.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    TableReporter reporter(std::move(targets));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

} // namespace bench

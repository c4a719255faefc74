#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "bench_cases.h"
#include "calc/line_format.h"
#include "cli/cli_options.h"
#include "cli/cli_run.h"
#include "result_numbers.h"

// Times the searches in process, as zarvell-cli runs them (list file read and parsed,
// lines written to /dev/null), and, for searches that find many lines, formatting and
// writing those lines alone. Run with --print-cases to list the cases for
// run-benchmarks.sh, which adds end-to-end times, the literal search and peak memory.
namespace zarvell::bench {
namespace {

const NumberSeparators Separators{".", ","};

// Searches that find more lines than this are also timed against their lines alone.
constexpr std::ptrdiff_t ManyLines = 100000;

std::string RunSearch(const BenchCase& c, std::ostream& out, std::string_view path)
{
    std::vector<std::string_view> args(c.Args.begin(), c.Args.end());
    args.push_back("--search");
    args.push_back(path);
    std::ostringstream err;
    if (RunCli(ParseCliOptions(args), Separators, out, err) != ExitRan)
        std::fprintf(stderr, "%s: %s", c.Name.c_str(), err.str().c_str());
    return err.str();
}

std::string OutputOf(const BenchCase& c)
{
    std::ostringstream out;
    RunSearch(c, out, "fast");
    return out.str();
}

void BenchmarkSearch(benchmark::State& state, const BenchCase& c, std::string_view path)
{
    const std::string output = OutputOf(c);
    std::ofstream null("/dev/null", std::ios::binary);
    for (auto _ : state)
        RunSearch(c, null, path);
    state.counters["lines"] = static_cast<double>(std::ranges::count(output, '\n'));
}

// The same lines, formatted one after the other by the calculators' line formatter and
// written in blocks of a megabyte, as the fast search writes them.
void BenchmarkFormatAndWrite(benchmark::State& state, const BenchCase& c)
{
    const ResultLines lines = ReadResultLines(OutputOf(c));
    const LineFormat format(lines.Format);
    std::ofstream null("/dev/null", std::ios::binary);
    std::string text;
    for (auto _ : state) {
        for (const std::vector<double>& n : lines.Numbers) {
            format.Append(text, {n[0], n[1], n[2], n[3], n[4], n[5], n[6], n[7], n[8]}, Separators);
            text += '\n';
            if (text.size() >= (1u << 20)) {
                null << text;
                text.clear();
            }
        }
        null << text;
        text.clear();
    }
    state.counters["lines"] = static_cast<double>(lines.Numbers.size());
}

// Each benchmark runs a few times; the shortest run is the one least disturbed by other
// work on the machine, and the summary compares those.
constexpr int Repetitions = 5;

double Shortest(const std::vector<double>& times) { return *std::ranges::min_element(times); }

// Keeps the console output and collects each benchmark's shortest time, for the summary.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "min")
                Milliseconds[run.run_name.function_name] =
                    run.GetAdjustedRealTime() * benchmark::GetTimeUnitMultiplier(benchmark::kMillisecond) /
                    benchmark::GetTimeUnitMultiplier(run.time_unit);
    }

    std::map<std::string, double> Milliseconds;
};

void Configure(benchmark::internal::Benchmark* bench)
{
    bench->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->Repetitions(Repetitions)
        ->ComputeStatistics("min", Shortest)
        ->DisplayAggregatesOnly();
}

void PrintSummary(const std::map<std::string, double>& ms)
{
    std::printf("\nShortest of %d runs:\n%-28s %12s %16s %8s\n", Repetitions, "search", "fast (ms)",
                "lines alone (ms)", "ratio");
    for (const auto& [name, formatMs] : ms) {
        if (!name.starts_with("FormatAndWrite/"))
            continue;
        const std::string search = "Search/" + name.substr(std::string_view("FormatAndWrite/").size()) + "/fast";
        if (const auto fast = ms.find(search); fast != ms.end())
            std::printf("%-28s %12.1f %16.1f %8.2f\n", search.c_str() + 7, fast->second, formatMs,
                        fast->second / formatMs);
    }
    std::printf("\n%-34s %12s %14s %8s\n", "search with the design checks", "with (ms)", "without (ms)", "ratio");
    for (const auto& [name, withMs] : ms) {
        const std::size_t suffix = name.find(ChecksSuffix);
        if (!name.starts_with("Search/") || suffix == std::string::npos)
            continue;
        const std::string without = name.substr(0, suffix) + name.substr(suffix + ChecksSuffix.size());
        if (const auto plain = ms.find(without); plain != ms.end())
            std::printf("%-34s %12.1f %14.1f %8.2f\n", name.c_str() + 7, withMs, plain->second, withMs / plain->second);
    }
}

std::vector<BenchCase> AllCases()
{
    std::vector<BenchCase> cases = AllRangesCases();
    for (const std::vector<BenchCase>& more : {JumperCases(), BuiltinListCases()})
        cases.insert(cases.end(), more.begin(), more.end());
    return cases;
}

// The design checks' searches are timed here only, against the same searches without them.
void RegisterCases()
{
    std::vector<BenchCase> cases = AllCases();
    const std::vector<BenchCase> checks = DesignCheckCases();
    cases.insert(cases.end(), checks.begin(), checks.end());
    for (const BenchCase& c : cases) {
        Configure(benchmark::RegisterBenchmark(("Search/" + c.Name + "/fast").c_str(), BenchmarkSearch, c, "fast"));
        if (std::ranges::count(OutputOf(c), '\n') > ManyLines)
            Configure(benchmark::RegisterBenchmark(("FormatAndWrite/" + c.Name).c_str(), BenchmarkFormatAndWrite, c));
    }
}

void PrintCases(const std::vector<BenchCase>& cases)
{
    for (const BenchCase& c : cases) {
        std::printf("%s", c.Name.c_str());
        for (const std::string& arg : c.Args)
            std::printf("\t%s", arg.c_str());
        std::printf("\n");
    }
}

}  // namespace
}  // namespace zarvell::bench

int main(int argc, char** argv)
{
    if (argc == 2 && std::string_view(argv[1]) == "--print-cases") {
        zarvell::bench::PrintCases(zarvell::bench::AllCases());
        return 0;
    }
    if (argc == 2 && std::string_view(argv[1]) == "--print-ranked-cases") {
        zarvell::bench::PrintCases(zarvell::bench::RankedCases());
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    zarvell::bench::RegisterCases();
    zarvell::bench::SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    zarvell::bench::PrintSummary(reporter.Milliseconds);
    benchmark::Shutdown();
    return 0;
}

/*
 * Builds the command lines that the benchmarks time, each a named list of arguments. The searches
 * over the seven ranges read their resistor list from a file in the temporary directory, derived
 * from the built-in list and written on the first call that needs it in a run. The jumper list is
 * the same text with one more line, while the built-in cases pass no list at all. The design-check
 * cases are made from AllRangesCases() by name, so a renamed case there must be renamed in both
 * places.
 */
#include "bench_cases.h"

#include <filesystem>
#include <fstream>
#include <regex>

#include "library/builtin_list.h"

namespace zarvell::bench {

namespace {

std::string AllRangesList()
{
    // Only a semicolon directly before "begin" at the start of a line goes; other commented lines
    // stay as they are.
    return std::regex_replace(std::string(BuiltinResistorList()), std::regex("\n;begin"), "\nbegin");
}

std::string WrittenOnce(const char* name, const std::string& list)
{
    const std::filesystem::path file = std::filesystem::temp_directory_path() / name;
    // The temporary stream closes at the end of this statement, so the text is on its way to the
    // file before the path is handed out. Binary mode keeps the line breaks unchanged.
    std::ofstream(file, std::ios::binary) << list;
    return file.string();
}

}  // namespace

const std::string& AllRangesListFile()
{
    static const std::string Path = WrittenOnce("zarvell-bench-all-ranges.reslist", AllRangesList());
    return Path;
}

const std::string& JumperListFile()
{
    static const std::string Path = [] {
        std::string list = AllRangesList();
        // Finds the start of the line after the first "begin" line: in "x\nbegin 1\n5" the search
        // from index 2 meets the line break at 9, so the jumper goes in at 10, before the 5.
        const std::size_t firstRange = list.find('\n', list.find("\nbegin") + 1) + 1;
        return WrittenOnce("zarvell-bench-all-ranges-jumper.reslist", list.insert(firstRange, "0,1\n"));
    }();
    return Path;
}

std::vector<BenchCase> AllRangesCases()
{
    const std::string& list = AllRangesListFile();
    return {
        {"divider-7-ranges-3RSP", {"divider", "--list", list, "--arrangement", "3RSP", "--ratio", "0.25", "--tol", "0.1",
                                   "--input-impedance", "10000:12000"}},
        {"value-7-ranges-3RP", {"value", "--list", list, "--arrangement", "3RP", "--value", "4321", "--tol", "0.05"}},
        {"psu-7-ranges-3RS2S", {"psu", "--list", list, "--arrangement", "3RS2S"}},
        {"divider-7-ranges-3RSP-1pct", {"divider", "--list", list, "--arrangement", "3RSP", "--ratio", "0.25", "--tol", "1"}},
        {"value-7-ranges-3RP-1pct", {"value", "--list", list, "--arrangement", "3RP", "--value", "4321", "--tol", "1"}},
    };
}

std::vector<BenchCase> RankedCases()
{
    const std::string& list = AllRangesListFile();
    return {
        {"divider-7-ranges-3RSP-5pct", {"divider", "--list", list, "--arrangement", "3RSP", "--tol", "5"}},
    };
}

std::vector<BenchCase> JumperCases()
{
    const std::string& list = JumperListFile();
    return {
        {"divider-jumper-3RSP", {"divider", "--list", list, "--arrangement", "3RSP", "--ratio", "0.25", "--tol", "0.5",
                                 "--input-impedance", "10000:12000"}},
        {"divider-jumper-3RPS", {"divider", "--list", list, "--arrangement", "3RPS", "--ratio", "0.25", "--tol", "0.5",
                                 "--input-impedance", "10000:12000"}},
        {"value-jumper-3RP", {"value", "--list", list, "--arrangement", "3RP", "--value", "4321", "--tol", "0.2"}},
        {"psu-jumper-3RS2S", {"psu", "--list", list, "--arrangement", "3RS2S"}},
    };
}

std::vector<BenchCase> DesignCheckCases()
{
    const auto withChecks = [](const std::string& name, std::vector<std::string> checks) {
        // Takes each case by value, so the match can be renamed, extended and returned without
        // touching the original.
        for (BenchCase c : AllRangesCases())
            if (c.Name == name) {
                // PrintSummary() cuts this suffix out again to find the search to compare with.
                c.Name += ChecksSuffix;
                c.Args.insert(c.Args.end(), checks.begin(), checks.end());
                return c;
            }
        return BenchCase{};
    };
    return {
        withChecks("divider-7-ranges-3RSP-1pct", {"--vin", "12", "--max-power", "0.01", "--tcr", "25", "--temp", "0:70"}),
        withChecks("value-7-ranges-3RP-1pct", {"--vin", "5", "--max-power", "0.01", "--tcr", "25", "--temp", "0:70"}),
        withChecks("psu-7-ranges-3RS2S", {"--max-power", "0.001", "--tcr", "25", "--temp", "0:70", "--idiv-min", "300"}),
    };
}

std::vector<BenchCase> BuiltinListCases()
{
    std::vector<BenchCase> cases;
    // std::string rather than a bare literal, so that + can join it to the names below.
    for (const std::string arrangement : {"3RSP", "3RPS", "3R2SS", "3RS2S"}) {
        cases.push_back({"divider-builtin-" + arrangement, {"divider", "--arrangement", arrangement}});
        cases.push_back({"psu-builtin-" + arrangement, {"psu", "--arrangement", arrangement}});
    }
    cases.push_back({"value-builtin-3RP", {"value", "--arrangement", "3RP", "--value", "4321", "--tol", "1"}});
    return cases;
}

}  // namespace zarvell::bench

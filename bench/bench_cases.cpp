#include "bench_cases.h"

#include <filesystem>
#include <fstream>
#include <regex>

#include "library/builtin_list.h"

namespace zarvell::bench {

const std::string& AllRangesListFile()
{
    static const std::string path = [] {
        const std::filesystem::path file = std::filesystem::temp_directory_path() / "zarvell-bench-all-ranges.reslist";
        const std::string list(BuiltinResistorList());
        std::ofstream(file, std::ios::binary) << std::regex_replace(list, std::regex("\n;begin"), "\nbegin");
        return file.string();
    }();
    return path;
}

std::vector<TBenchCase> AllRangesCases()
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

std::vector<TBenchCase> RankedCases()
{
    const std::string& list = AllRangesListFile();
    return {
        {"divider-7-ranges-3RSP-5pct", {"divider", "--list", list, "--arrangement", "3RSP", "--tol", "5"}},
    };
}

std::vector<TBenchCase> BuiltinListCases()
{
    std::vector<TBenchCase> cases;
    for (const std::string arrangement : {"3RSP", "3RPS", "3R2SS", "3RS2S"}) {
        cases.push_back({"divider-builtin-" + arrangement, {"divider", "--arrangement", arrangement}});
        cases.push_back({"psu-builtin-" + arrangement, {"psu", "--arrangement", arrangement}});
    }
    cases.push_back({"value-builtin-3RP", {"value", "--arrangement", "3RP", "--value", "4321", "--tol", "1"}});
    return cases;
}

}  // namespace zarvell::bench

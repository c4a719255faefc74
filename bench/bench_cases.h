#pragma once

#include <string>
#include <string_view>
#include <vector>

// The searches the benchmarks time, as zarvell-cli arguments.
namespace zarvell::bench {

struct BenchCase {
    std::string Name;
    std::vector<std::string> Args;
};

// The built-in list with its seven ranges switched on, written to a file once.
[[nodiscard]] const std::string& AllRangesListFile();

// Searches over the seven ranges: the three that the literal search takes seconds to
// minutes for, and three that find hundreds of thousands of lines.
[[nodiscard]] std::vector<BenchCase> AllRangesCases();

// Searches that find millions of combinations, to time ranked output (--best 100000
// --format csv) against the plain text of the same search.
[[nodiscard]] std::vector<BenchCase> RankedCases();

// The seven ranges and one 0 ohm jumper ("0,1" at the top of the first range), written
// to a file once.
[[nodiscard]] const std::string& JumperListFile();

// Three-resistor searches over the seven ranges with the jumper: lists the literal search
// once had to take for the fast one, as an arithmetic failure must stop both at one line.
[[nodiscard]] std::vector<BenchCase> JumperCases();

// Searches of AllRangesCases() with every design check set (a voltage, a power limit,
// drift over a temperature range and, for the PSU divider, a minimum current), named as
// the search without them with "-checks" after it.
inline constexpr std::string_view ChecksSuffix = "-checks";
[[nodiscard]] std::vector<BenchCase> DesignCheckCases();

// Every three-resistor search over the built-in list as shipped.
[[nodiscard]] std::vector<BenchCase> BuiltinListCases();

}  // namespace zarvell::bench

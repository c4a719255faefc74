#pragma once

#include <string>
#include <string_view>
#include <vector>

// Result lines turned back into the numbers they print, so that the benchmarks can time
// formatting and writing the lines of a search without the search.
namespace zarvell::bench {

struct ResultLines {
    std::string Format;                        // the line format of the calculator
    std::vector<std::vector<double>> Numbers;  // each line's numbers, in order
};

// Reads the three-resistor result lines of `text` (with "." and "," as separators).
[[nodiscard]] ResultLines ReadResultLines(std::string_view text);

}  // namespace zarvell::bench

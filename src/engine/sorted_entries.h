#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "library/resistor.h"

namespace zarvell {

// The table entries in order of value, equal values in table order: where the fast search
// looks up the resistors whose value falls in a range.
struct TSortedEntries {
    std::vector<std::uint32_t> Index;  // table index of each, smallest value first
    std::vector<double> Values;        // the value of each, ascending
    std::vector<double> Conductances;  // 1 / value of each, as CombineParallel computes it
};

[[nodiscard]] TSortedEntries SortByValue(std::span<const TResistor> entries);

}  // namespace zarvell

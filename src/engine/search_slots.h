#pragma once

#include <array>

#include "library/resistor.h"

namespace zarvell {

// One row of a tab's "Fixed Values" group, as its fields hold it.
struct FixedValueRow {
    bool Fixed = false;
    double Value = 1000.0;
    double TolPercent = 1.0;
};

using FixedValues = std::array<FixedValueRow, 3>;

// One of R1, R2 and R3: the resistor the enumerator presents there now, and the resistor
// the user pinned in place of table entries, with whether it is pinned.
struct SearchSlot {
    TResistor Candidate;
    TResistor FixedResistor;
    bool IsFixed = false;
};

// The slots through which the enumerators hand a combination to an evaluator, indexed
// 0 for R1 to 2 for R3.
using SearchSlots = std::array<SearchSlot, 3>;

// Copies the three rows into the fixed resistors and flags. A row whose numbers are not
// finite gives a fixed resistor of 0 ohm at 0 %, not valid.
void ReadFixedValues(const FixedValues& rows, SearchSlots& slots);

}  // namespace zarvell

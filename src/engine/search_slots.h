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

// The slots through which the enumerators hand a combination to an evaluator, and the
// resistors the user pinned in place of table entries.
struct SearchSlots {
    TResistor CandR1, CandR2, CandR3;
    TResistor FixedR1, FixedR2, FixedR3;
    bool R1Fixed = false;
    bool R2Fixed = false;
    bool R3Fixed = false;
};

// Slot n of the three, 0 standing for R1.
[[nodiscard]] TResistor& CandidateSlot(SearchSlots& slots, int n);
[[nodiscard]] const TResistor& CandidateSlot(const SearchSlots& slots, int n);
[[nodiscard]] const TResistor& FixedSlot(const SearchSlots& slots, int n);
[[nodiscard]] bool IsSlotFixed(const SearchSlots& slots, int n);

// Copies the three rows into the fixed slots and flags. A row whose numbers are not
// finite gives a fixed slot of 0 ohm at 0 %, not valid.
void ReadFixedValues(const FixedValues& rows, SearchSlots& slots);

}  // namespace zarvell

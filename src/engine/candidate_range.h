#pragma once

#include <cstddef>

#include "engine/arm_shape.h"
#include "engine/arm_window.h"

namespace zarvell {

// Positions Begin to End - 1 of the entries sorted by value.
struct TPositions {
    std::size_t Begin = 0;
    std::size_t End = 0;
};

// The positions whose entry, put in the pruned slot, gives an arm value inside window.
// A rough inverse of the shape tells where to look; the exact arm values decide.
[[nodiscard]] TPositions PositionsInWindow(const TSortedEntries& sorted, const TArmShape& shape,
                                           TArmWindow window);

// The positions whose entry, put in the pruned slot, gives an arm value that passes the
// relaxed tests, found by bisecting the positions.
[[nodiscard]] TPositions PositionsPassing(const TSortedEntries& sorted, const TArmShape& shape,
                                          const TRelaxedTests& tests);

}  // namespace zarvell

#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace zarvell {

// The parts a cell of reference designators names, as bills of materials group them:
// "R1,R2,R5", "R1 R2", "R1-R4", or one of them ("C3"). Each reference is letters followed
// by digits; a range runs between two references of the same letters, the first not above
// the last. Nothing when the cell is not such a list (a value, a blank cell, "R4-R1").
struct ReferenceCount {
    std::size_t Parts = 0;
    // Those whose letters are R alone (in either case): resistors, not networks (RN) or others.
    std::size_t Resistors = 0;
};

[[nodiscard]] std::optional<ReferenceCount> CountReferences(std::string_view cell);

}  // namespace zarvell

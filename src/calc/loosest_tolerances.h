#pragma once

#include <span>
#include <vector>

#include "engine/result_record.h"

namespace zarvell {

// The cheapest tolerances that still pass: of the records with the same arrangement and the
// same values in the same slots, which differ only in their parts' tolerances, keep each
// one that no other record of them beats, one whose every part is at least as loose and
// one part looser. A value the list holds at one tolerance only cannot move, so its record
// stays. Returns a flag per record, in the records' order.
[[nodiscard]] std::vector<bool> LoosestTolerances(std::span<const ResultRecord> records);

}  // namespace zarvell

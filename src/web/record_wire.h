#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/result_record.h"

// How records travel between the module in the Web Worker and the one on the page: a plain
// copy of their bytes, which both read alike, being the same build.
namespace zarvell {

[[nodiscard]] std::span<const std::uint8_t> RecordBytes(std::span<const ResultRecord> records);

// The records the bytes hold. Throws ZarvellError for bytes that are no whole number of
// records, or a record no search makes (an arrangement, kind or part count out of range, a
// flag neither true nor false), which could not be shown safely.
[[nodiscard]] std::vector<ResultRecord> RecordsFromBytes(std::span<const std::uint8_t> bytes);

}  // namespace zarvell

#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

#include "calc/record_builds.h"
#include "engine/result_record.h"

namespace zarvell {

// The best records of a search at one moment, best first. The searching thread makes it
// and the table shows it as it is; it is never changed after, so handing it from one
// thread to the other copies nothing.
using BestRecords = std::shared_ptr<const std::vector<ResultRecord>>;

// The best `count` of the records given (all of them when fewer), best first, with their
// yields where builds ask for them and the search left them out.
[[nodiscard]] BestRecords RankedSnapshot(std::span<const ResultRecord> records, std::size_t count,
                                         const RecordBuilds* builds = nullptr);

// The records given, ranked best first where they lie: no second copy of them is made.
[[nodiscard]] BestRecords RankedInPlace(std::vector<ResultRecord> records, const RecordBuilds* builds = nullptr);

}  // namespace zarvell

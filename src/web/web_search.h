#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "engine/result_record.h"

// A whole search for the page's Web Worker, on the calling thread: it reads the page's
// state and list as the window reads its fields and list, runs the calculator into the
// window's results queue (at most its 100,000 lines, then its overflow line; the best
// 100,000 records), and hands on what it found as it goes. The page cancels a search by
// ending the worker.
namespace zarvell {

struct SearchCallbacks {
    // Result lines, each ended by '\n', exactly as zarvell-cli writes them.
    std::function<void(std::string_view lines)> Lines;
    // How many it found so far and the fraction done, about every 100 ms.
    std::function<void(std::uint64_t found, double fraction)> Progress;
    // The best 1,000 so far, best first, about every 250 ms.
    std::function<void(std::span<const ResultRecord> records)> Snapshot;
    // The best 100,000 kept, best first, once, after the last lines.
    std::function<void(std::span<const ResultRecord> records)> Records;
    // Once, last: {"found", "status", "error", "errorLine", "columns", "rangeNames"}, the
    // last the names of the list's ranges, which ResultTable takes.
    std::function<void(std::string_view json)> Done;
};

// The values already on the board, as the page's dialog holds them (empty for none), and
// how many new values a result may add to be kept (none for any number).
struct WebBoard {
    std::string Values;
    std::optional<int> MaxNew;
};

void RunWebSearch(std::string_view calculator, std::string_view stateJson, std::string_view listText,
                  const SearchCallbacks& callbacks, const WebBoard& board = {});

}  // namespace zarvell

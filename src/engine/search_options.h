#pragma once

#include <functional>

#include "engine/stop_flag.h"

namespace zarvell {

// Literal: the enumerators present every combination to the evaluator, one by one.
// Fast: the same lines in the same order, from only the combinations that can pass.
enum class SearchPath { Literal, Fast };

// How a search runs. A shell that searches on a worker thread passes a stop token and a
// progress callback; the search checks the token often enough to end within a few
// milliseconds, and the lines already handed to the sink stay.
struct SearchOptions {
    SearchPath Path = SearchPath::Fast;
    StopToken Stop;
    // Called on the searching thread with the fraction of the search done, 0 to 1.
    std::function<void(double)> Progress;
    // Threads that judge combinations; 0 means one per processor, or just the calling
    // thread for a search too small to gain from more.
    unsigned Threads = 0;
};

}  // namespace zarvell

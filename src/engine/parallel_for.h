#pragma once

#include <cstdint>
#include <functional>

namespace zarvell {

// Runs work(i) for i from 0 to count - 1 on `threads` threads, in no particular order.
// The first exception thrown stops the others from taking more work and is rethrown.
// With one thread the work runs on the calling thread.
void ParallelFor(std::uint64_t count, unsigned threads, const std::function<void(std::uint64_t)>& work);

}  // namespace zarvell

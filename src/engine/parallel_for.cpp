/*
 * Shares numbered items among threads through one atomic counter, so a thread that finishes early
 * simply takes the next item.
 */
#include "engine/parallel_for.h"

#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace zarvell {

void ParallelFor(std::uint64_t count, unsigned threads, const std::function<void(std::uint64_t)>& work)
{
    if (threads <= 1) {
        for (std::uint64_t item = 0; item < count; ++item)
            work(item);
        return;
    }
    std::atomic<std::uint64_t> next{0};
    std::exception_ptr error;
    std::mutex errorMutex;
    {
        // The inner scope ends by joining every jthread, so error can then be read without the
        // lock.
        std::vector<std::jthread> workers;
        for (unsigned i = 0; i < threads; ++i)
            workers.emplace_back([&] {
                try {
                    for (std::uint64_t item = next++; item < count; item = next++)
                        work(item);
                } catch (...) {
                    const std::lock_guard lock(errorMutex);
                    error = std::current_exception();
                    // Items already begun run to their end; later fetches get at least count and
                    // leave the loop.
                    next = count;
                }
            });
    }
    if (error)
        std::rethrow_exception(error);
}

}  // namespace zarvell

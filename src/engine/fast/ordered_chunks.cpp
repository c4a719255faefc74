#include "engine/fast/ordered_chunks.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

// The WebAssembly build has no threads: it is compiled with ZARVELL_SEARCH_THREADS 0, and
// every run of chunks takes the one-thread path, on the calling thread.
#ifndef ZARVELL_SEARCH_THREADS
#define ZARVELL_SEARCH_THREADS 1
#endif

namespace zarvell {
namespace {

#if ZARVELL_SEARCH_THREADS
// Chunks filled ahead of the one being emitted, per worker thread.
constexpr std::uint64_t ChunksAheadPerThread = 4;
// How often the emitting thread, waiting for lines, looks whether a stop is requested.
constexpr std::chrono::milliseconds StopPollInterval{2};

struct Chunk {
    std::uint64_t Number;
    std::uint64_t First;
    std::uint64_t Last;
};

class ChunkPipe {
public:
    ChunkPipe(std::uint64_t count, std::uint64_t perChunk, unsigned threads)
        : count_(count), perChunk_(perChunk), ahead_(ChunksAheadPerThread * threads), held_(ahead_)
    {
    }

    // The next chunk to fill, once there is room for it; nothing when all are taken or
    // the run is over.
    std::optional<Chunk> Take()
    {
        std::unique_lock lock(mutex_);
        room_.wait(lock, [&] { return over_ || nextFirst_ >= count_ || nextNumber_ < nextEmit_ + ahead_; });
        if (over_ || nextFirst_ >= count_)
            return std::nullopt;
        const Chunk chunk{nextNumber_++, nextFirst_, std::min(count_, nextFirst_ + perChunk_)};
        nextFirst_ = chunk.Last;
        return chunk;
    }

    // Hands on a part of a chunk's lines. A part that is not the last waits until it has
    // been emitted, so each chunk holds one part at most. False when the run is over.
    bool Put(std::uint64_t number, ChunkLines&& lines, bool last)
    {
        std::unique_lock lock(mutex_);
        Held& held = held_[number % ahead_];
        held.Lines = std::move(lines);
        held.Last = last;
        filled_.notify_all();
        if (!last)
            room_.wait(lock, [&] { return over_ || !held.Lines; });
        return !over_;
    }

    // The next part of chunk `number` once handed on, and whether it is the chunk's last;
    // nothing when the run is over or a stop is requested first.
    std::optional<std::pair<ChunkLines, bool>> Next(std::uint64_t number, const StopToken& stop)
    {
        std::unique_lock lock(mutex_);
        Held& held = held_[number % ahead_];
        while (!over_ && !held.Lines.has_value() && !stop.StopRequested())
            filled_.wait_for(lock, StopPollInterval);
        if (over_ || stop.StopRequested())
            return std::nullopt;
        std::pair<ChunkLines, bool> part{std::move(*held.Lines), held.Last};
        held.Lines.reset();
        if (part.second)
            nextEmit_ = number + 1;
        room_.notify_all();
        return part;
    }

    // Emptied lines whose buffers the next chunk can reuse; parts keep coming from a
    // few buffers instead of fresh memory.
    ChunkLines Spare()
    {
        std::lock_guard lock(mutex_);
        if (spare_.empty())
            return {};
        ChunkLines lines = std::move(spare_.back());
        spare_.pop_back();
        return lines;
    }

    void Recycle(ChunkLines&& lines)
    {
        lines.Text.clear();
        lines.Records.clear();
        lines.Error = nullptr;
        std::lock_guard lock(mutex_);
        spare_.push_back(std::move(lines));
    }

    void End()
    {
        {
            std::lock_guard lock(mutex_);
            over_ = true;
        }
        room_.notify_all();
        filled_.notify_all();
    }

private:
    struct Held {
        std::optional<ChunkLines> Lines;
        bool Last = false;
    };

    const std::uint64_t count_, perChunk_, ahead_;
    std::mutex mutex_;
    std::condition_variable room_, filled_;
    std::vector<Held> held_;
    std::vector<ChunkLines> spare_;
    std::uint64_t nextNumber_ = 0, nextFirst_ = 0, nextEmit_ = 0;
    bool over_ = false;
};

void FillChunks(ChunkPipe& pipe, const ChunkFiller& fill)
{
    while (const auto chunk = pipe.Take()) {
        for (std::uint64_t first = chunk->First;;) {
            ChunkLines lines = pipe.Spare();
            try {
                fill(first, chunk->Last, lines);
            } catch (...) {
                lines.Error = std::current_exception();
            }
            first = lines.Next;
            const bool last = lines.Error || first >= chunk->Last;
            if (!pipe.Put(chunk->Number, std::move(lines), last))
                return;
            if (last)
                break;
        }
    }
}

// Ends the pipe when the emitting side leaves, normally or by an exception, so that the
// workers stop before they are joined.
struct PipeCloser {
    ChunkPipe& Pipe;
    ~PipeCloser() { Pipe.End(); }
};

void RunOnThreads(std::uint64_t count, std::uint64_t perChunk, unsigned threads, const ChunkFiller& fill,
                  const ChunkEmitter& emit, const StopToken& stop)
{
    ChunkPipe pipe(count, perChunk, threads);
    std::vector<std::jthread> workers;
    const PipeCloser closer{pipe};
    for (unsigned i = 0; i < threads; ++i)
        workers.emplace_back([&] { FillChunks(pipe, fill); });
    const std::uint64_t chunks = (count + perChunk - 1) / perChunk;
    for (std::uint64_t number = 0; number < chunks; ++number) {
        for (bool last = false; !last;) {
            auto part = pipe.Next(number, stop);
            if (!part)
                return;
            emit(part->first);
            if (part->first.Error)
                std::rethrow_exception(part->first.Error);
            last = part->second;
            pipe.Recycle(std::move(part->first));
        }
    }
}

void ParallelForOnThreads(std::uint64_t count, unsigned threads, const std::function<void(std::uint64_t)>& work)
{
    std::atomic<std::uint64_t> next{0};
    std::exception_ptr error;
    std::mutex errorMutex;
    {
        std::vector<std::jthread> workers;
        for (unsigned i = 0; i < threads; ++i)
            workers.emplace_back([&] {
                try {
                    for (std::uint64_t item = next++; item < count; item = next++)
                        work(item);
                } catch (...) {
                    const std::lock_guard lock(errorMutex);
                    error = std::current_exception();
                    next = count;
                }
            });
    }
    if (error)
        std::rethrow_exception(error);
}
#endif

// One thread: each part is filled and emitted on the calling thread in turn.
void FillAndEmit(std::uint64_t count, const ChunkFiller& fill, const ChunkEmitter& emit, const StopToken& stop)
{
    ChunkLines lines;
    for (std::uint64_t first = 0; first < count && !stop.StopRequested(); first = lines.Next) {
        lines.Text.clear();
        lines.Records.clear();
        try {
            fill(first, count, lines);
        } catch (...) {
            lines.Error = std::current_exception();
        }
        emit(lines);
        if (lines.Error)
            std::rethrow_exception(lines.Error);
    }
}

}  // namespace

unsigned ProcessorThreads()
{
#if ZARVELL_SEARCH_THREADS
    return std::max(1u, std::thread::hardware_concurrency());
#else
    return 1;
#endif
}

void RunOrderedChunks(std::uint64_t count, [[maybe_unused]] std::uint64_t perChunk, [[maybe_unused]] unsigned threads,
                      const ChunkFiller& fill, const ChunkEmitter& emit, const StopToken& stop)
{
#if ZARVELL_SEARCH_THREADS
    if (threads > 1) {
        RunOnThreads(count, perChunk, threads, fill, emit, stop);
        return;
    }
#endif
    FillAndEmit(count, fill, emit, stop);
}

void ParallelFor(std::uint64_t count, [[maybe_unused]] unsigned threads, const std::function<void(std::uint64_t)>& work)
{
#if ZARVELL_SEARCH_THREADS
    if (threads > 1) {
        ParallelForOnThreads(count, threads, work);
        return;
    }
#endif
    for (std::uint64_t item = 0; item < count; ++item)
        work(item);
}

}  // namespace zarvell

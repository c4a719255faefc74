#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "engine/result_record.h"
#include "engine/stop_flag.h"

namespace zarvell {

// Result lines found over a run of outer combinations: their text, each line followed by
// '\n'; the record of each line, when records are asked for; Next is the first outer
// combination not covered yet; Error is the exception that ended the run early, if any.
struct ChunkLines {
    std::string Text;
    std::vector<ResultRecord> Records;
    std::uint64_t Next = 0;
    std::exception_ptr Error;
};

// Covers outer combinations first to last - 1, or only the first ones of them when the
// lines grow long, setting lines.Next to where it stopped.
using ChunkFiller = std::function<void(std::uint64_t first, std::uint64_t last, ChunkLines& lines)>;
using ChunkEmitter = std::function<void(const ChunkLines& lines)>;

// The threads a search can judge combinations on: one per processor, or just the calling
// thread in a build without threads (WebAssembly), where the functions below take the
// one-thread path whatever they are asked for.
[[nodiscard]] unsigned ProcessorThreads();

// Splits outer combinations 0 to count - 1 into chunks of perChunk, fills them on
// `threads` worker threads and hands the lines to emit on the calling thread, in order,
// as soon as they and all lines before them are found. A chunk whose lines grow long is
// handed on in parts, and only a few chunks are held at a time, so memory stays bounded
// however many lines the search finds. A filler that throws has its lines emitted, and
// then its exception is rethrown here. A stop request ends the run without emitting more.
// With one thread everything happens on the calling thread.
void RunOrderedChunks(std::uint64_t count, std::uint64_t perChunk, unsigned threads, const ChunkFiller& fill,
                      const ChunkEmitter& emit, const StopToken& stop);

// Runs work(i) for i from 0 to count - 1 on `threads` threads, in no particular order.
// The first exception thrown stops the others from taking more work and is rethrown.
// With one thread the work runs on the calling thread.
void ParallelFor(std::uint64_t count, unsigned threads, const std::function<void(std::uint64_t)>& work);

}  // namespace zarvell

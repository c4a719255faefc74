#include "engine/fast/fast_search.h"

#include <algorithm>

#include "engine/fast/pruned_walk.h"
#include "engine/progress_reporter.h"

namespace zarvell {
namespace {

// Outer combinations per chunk: enough chunks to keep every thread busy to the end, few
// enough that handing them over costs little.
constexpr std::uint64_t ChunksPerThread = 32;
constexpr std::uint64_t MaxOuterPerChunk = 4096;
// A chunk whose lines pass this size is handed on in parts.
constexpr std::size_t PartBytes = std::size_t{1} << 18;
// Searches with fewer outer combinations take a few milliseconds: starting threads and
// handing chunks between them would cost more than they save, all the more when other
// programs keep the processors busy.
constexpr std::uint64_t MinOuterForThreads = 65536;

unsigned ThreadCount(const SearchOptions& options, std::uint64_t outerCount)
{
    if (options.Threads > 0)
        return options.Threads;
    if (outerCount < MinOuterForThreads)
        return 1;
    return ProcessorThreads();
}

// Numbers the records in search order as they are handed on, each with its line.
void EmitRecords(const ChunkLines& lines, ResultSink& sink, std::uint64_t& found)
{
    const std::string_view text = lines.Text;
    std::size_t begin = 0;
    for (const ResultRecord& chunkRecord : lines.Records) {
        const std::size_t end = text.find('\n', begin);
        ResultRecord record = chunkRecord;
        record.SearchOrder = found++;
        sink.AddRecord(record, text.substr(begin, end - begin));
        begin = end + 1;
    }
}

}  // namespace

void RunFastSearch(const SearchProblem& problem, std::span<const TResistor> entries, const SearchSlots& slots,
                   const PrunePlan& plan, ResultSink& sink, const SearchOptions& options)
{
    const std::uint64_t outerCount = OuterCount(plan, entries.size());
    const unsigned threads = ThreadCount(options, outerCount);
    const PrunedWalk walk(problem, entries, slots, plan, threads, options.Stop);
    const std::uint64_t perChunk = std::clamp<std::uint64_t>(outerCount / (threads * ChunksPerThread), 1,
                                                            MaxOuterPerChunk);
    const std::uint64_t chunks = (outerCount + perChunk - 1) / perChunk;
    ProgressReporter progress(options.Progress);
    const bool records = sink.WantsRecords();
    std::uint64_t found = 0;
    RunOrderedChunks(
        outerCount, perChunk, static_cast<unsigned>(std::min<std::uint64_t>(threads, chunks)),
        [&](std::uint64_t first, std::uint64_t last, ChunkLines& lines) {
            walk.Walk(first, last, PartBytes, lines, options.Stop, records);
        },
        [&](const ChunkLines& lines) {
            if (records)
                EmitRecords(lines, sink, found);
            else if (!lines.Text.empty())
                sink.AddResults(lines.Text);
            progress.Report(static_cast<double>(lines.Next) / static_cast<double>(outerCount));
        },
        options.Stop);
}

}  // namespace zarvell

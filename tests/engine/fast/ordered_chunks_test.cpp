/*
 * Runs RunOrderedChunks over numbered combinations and checks the text that reaches the emit
 * callback, whichever worker finishes first. The fill callbacks write one line per number into a
 * ChunkLines and move its Next along, while the emit callbacks gather the text, which is compared
 * with lines built by plain counting. Further tests cover an exception thrown in a fill, a stop
 * request, and how far filling may run ahead of emission.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>

#include "engine/fast/ordered_chunks.h"

namespace zarvell {
namespace {

// The line of outer combination n.
std::string LineOf(std::uint64_t n) { return std::to_string(n) + "\n"; }

std::string AllLines(std::uint64_t count)
{
    std::string text;
    for (std::uint64_t n = 0; n < count; ++n)
        text += LineOf(n);
    return text;
}

// Writes the line of every outer combination, finishing chunks in a scrambled order, and
// at most `linesPerPart` lines per call.
void FillScrambled(std::uint64_t first, std::uint64_t last, ChunkLines& lines, std::uint64_t linesPerPart)
{
    // The delay depends on where the range starts: 0 waits 0 µs, 7 waits 233 µs and 14 waits 166
    // µs, so with chunks of 7 a later chunk can be done before an earlier one.
    std::this_thread::sleep_for(std::chrono::microseconds((first * 7919) % 300));
    // Next ends at the first combination not yet written. With 64 per chunk and 5 lines per part,
    // the first call stops at 5, and the rest must be asked for again or the comparison fails.
    for (lines.Next = first; lines.Next < last && lines.Next < first + linesPerPart; ++lines.Next)
        lines.Text += LineOf(lines.Next);
}

struct ChunkRunCase {
    std::uint64_t Count;
    std::uint64_t PerChunk;
    unsigned Threads;
    std::uint64_t LinesPerPart;
};

class OrderedChunks : public ::testing::TestWithParam<ChunkRunCase> {};

TEST_P(OrderedChunks, EmitEveryLineInOrderWhicheverThreadFinishesFirst)
{
    const ChunkRunCase& c = GetParam();
    std::string emitted;
    RunOrderedChunks(
        c.Count, c.PerChunk, c.Threads,
        [&](std::uint64_t first, std::uint64_t last, ChunkLines& lines) { FillScrambled(first, last, lines, c.LinesPerPart); },
        [&](const ChunkLines& lines) { emitted += lines.Text; }, {});
    EXPECT_EQ(emitted, AllLines(c.Count));
}

INSTANTIATE_TEST_SUITE_P(Runs, OrderedChunks,
                         ::testing::Values(ChunkRunCase{0, 1, 2, 100}, ChunkRunCase{1, 1, 3, 100}, ChunkRunCase{500, 7, 3, 100},
                                           ChunkRunCase{500, 64, 2, 5}, ChunkRunCase{333, 1, 1, 1}),
                         [](const auto& info) {
                             const ChunkRunCase& c = info.param;
                             // GoogleTest needs a distinct name for each case, so all four numbers
                             // go into it, as in 0Outer1PerChunk2Threads100PerPart.
                             return std::to_string(c.Count) + "Outer" + std::to_string(c.PerChunk) + "PerChunk" +
                                    std::to_string(c.Threads) + "Threads" + std::to_string(c.LinesPerPart) +
                                    "PerPart";
                         });

class OrderedChunksOnThreads : public ::testing::TestWithParam<unsigned> {};

TEST_P(OrderedChunksOnThreads, EmitTheLinesBeforeAFailureAndThenRethrowIt)
{
    std::string emitted;
    const auto fill = [](std::uint64_t first, std::uint64_t last, ChunkLines& lines) {
        for (lines.Next = first; lines.Next < last; ++lines.Next) {
            if (lines.Next == 250)
                throw std::runtime_error("combination 250 failed");
            lines.Text += LineOf(lines.Next);
        }
    };
    EXPECT_THROW(
        RunOrderedChunks(1000, 9, GetParam(), fill, [&](const ChunkLines& lines) { emitted += lines.Text; }, {}),
        std::runtime_error);
    EXPECT_EQ(emitted, AllLines(250));
}

TEST_P(OrderedChunksOnThreads, StopEmittingOnAStopRequest)
{
    StopSource stop;
    std::string emitted;
    int emits = 0;
    RunOrderedChunks(
        100000, 10, GetParam(),
        [&](std::uint64_t first, std::uint64_t last, ChunkLines& lines) { FillScrambled(first, last, lines, 100); },
        [&](const ChunkLines& lines) {
            emitted += lines.Text;
            if (++emits == 5)
                stop.RequestStop();
        },
        stop.Token());
    EXPECT_EQ(emits, 5);
    EXPECT_EQ(emitted.substr(0, AllLines(50).size()), AllLines(50));
    EXPECT_LE(emitted.size(), AllLines(500).size());
}

INSTANTIATE_TEST_SUITE_P(Threads, OrderedChunksOnThreads, ::testing::Values(1u, 3u),
                         [](const auto& info) { return std::to_string(info.param) + "Threads"; });

void RaiseTo(std::atomic<std::uint64_t>& most, std::uint64_t value)
{
    std::uint64_t seen = most.load();
    // A failed exchange reloads `seen`, so if another thread has stored 7 meanwhile, a value of 5
    // ends the loop without lowering the maximum.
    while (value > seen && !most.compare_exchange_weak(seen, value))
        ;
}

TEST(OrderedChunksRun, FillsOnlyAFewChunksAheadOfTheEmittedOnes)
{
    std::atomic<std::uint64_t> emitted{0}, furthestAhead{0};
    RunOrderedChunks(
        2000, 1, 2,
        [&](std::uint64_t first, std::uint64_t last, ChunkLines& lines) {
            // A chunk holds one combination here, so `first` is also the number of chunks before
            // it. In-order emission keeps the unsigned difference from wrapping.
            RaiseTo(furthestAhead, first - emitted.load());
            // Marks the chunk as complete without any text; it must still be emitted for the count
            // to reach 2000.
            lines.Next = last;
        },
        [&](const ChunkLines&) {
            std::this_thread::sleep_for(std::chrono::microseconds(20));
            ++emitted;
        },
        {});
    EXPECT_EQ(emitted, 2000u);
    EXPECT_LE(furthestAhead, 16u);
}

}  // namespace
}  // namespace zarvell

#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/fast/acceptance_window.h"
#include "engine/fast/candidate_lookup.h"
#include "engine/fast/ordered_chunks.h"
#include "engine/fast/plan.h"
#include "engine/stop_flag.h"

namespace zarvell {

// One fast search, laid out: the outer combinations are numbered in enumeration order,
// and any run of them can be judged on its own, on any thread.
// Entries outside the prunable range (odd entries: zero, negative, tiny or huge values,
// tolerances above 99 %) are never looked up by value: an outer combination holding one
// is judged with every entry in the pruned slot, and every other outer combination with
// its candidates and every odd entry. So each combination that holds an odd entry is
// judged, in enumeration order, and the first whose combination rule fails throws where
// the literal search throws; a combination of prunable resistors never fails.
class PrunedWalk {
public:
    // Expects what RunFastSearch expects, and the plan for the problem's arrangement and
    // the slots. Works out the arm windows on `threads` threads, unless a stop is
    // requested first.
    PrunedWalk(const SearchProblem& problem, std::span<const TResistor> entries, const SearchSlots& slots,
                const PrunePlan& plan, unsigned threads, const StopToken& stop);

    // Judges outer combinations first to last - 1 with every candidate for the pruned
    // slot and appends the accepted lines, each followed by '\n', in enumeration order,
    // and with records set, the record of each. Stops early, setting out.Next, once the
    // text passes partBytes or a stop is requested.
    void Walk(std::uint64_t first, std::uint64_t last, std::size_t partBytes, ChunkLines& out,
              const StopToken& stop, bool records = false) const;

private:
    using SlotIndex = std::array<std::uint32_t, 3>;
    // The candidates of every entry of the innermost outer slot, for one group of outer
    // combinations that differ only there.
    struct GroupSweep {
        std::uint64_t Group;
        std::vector<Positions> ByEntry;
    };

    void FindWindows(unsigned threads, const StopToken& stop);
    [[nodiscard]] TResistor OtherArm(const SearchSlots& slots) const;
    [[nodiscard]] ArmValueWindow WindowWith(const TResistor& other) const;
    [[nodiscard]] const ArmValueWindow* WindowOf(const SlotIndex& index) const;
    [[nodiscard]] Positions Candidates(const SearchSlots& slots, const SlotIndex& index) const;
    void SweepGroup(SearchSlots& slots, const SlotIndex& index, std::vector<Positions>& byEntry) const;
    void AssignOuter(std::uint64_t outer, SearchSlots& slots, SlotIndex& index) const;
    [[nodiscard]] std::uint64_t NextOuter(std::uint64_t outer, SearchSlots& slots, SlotIndex& index) const;
    [[nodiscard]] bool IsOdd(const SlotIndex& index, int slot) const;
    [[nodiscard]] bool OuterHoldsOdd(const SlotIndex& index) const;
    [[nodiscard]] std::span<const std::uint32_t> Picks(SearchSlots& slots, const SlotIndex& index, GroupSweep& sweep,
                                                       std::uint64_t outer, std::vector<std::uint32_t>& picks) const;
    void Judge(SearchSlots& slots, std::span<const std::uint32_t> picks, ChunkLines& out, bool records,
               std::size_t& lineStart) const;

    const SearchProblem& problem_;
    std::span<const TResistor> entries_;
    SearchSlots base_;
    PrunePlan plan_;
    SortedEntries sorted_;
    TolRange tolerances_;
    std::uint64_t outerCount_;
    // 0 to N - 1, the picks of an outer combination that holds an odd entry.
    std::vector<std::uint32_t> everyEntry_;
    // Whether each entry is odd, and the odd entries in table order.
    std::vector<bool> odd_;
    std::vector<std::uint32_t> oddEntries_;
    // What the pruned slot holds between judgements, and free slots before they are
    // assigned: a prunable entry, so that the windows and shapes see prunable arms only.
    TResistor placeholder_;
    // Outer combinations per entry of the outermost outer slot.
    std::uint64_t leadingStride_ = 1;
    // One window when the other arm has no free slot, one per entry when it has one; with
    // two the candidates are found from the relaxed tests for each outer combination.
    std::vector<ArmValueWindow> windows_;
    // Whether the innermost outer slot leaves the window alone, so that the candidates of
    // all its entries are swept at once (SweepPositions) for each run of them.
    bool sweeps_ = false;
};

}  // namespace zarvell

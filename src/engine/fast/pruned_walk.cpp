#include "engine/fast/pruned_walk.h"

#include <algorithm>
#include <iterator>
#include <numeric>

namespace zarvell {

PrunedWalk::PrunedWalk(const SearchProblem& problem, std::span<const TResistor> entries,
                         const SearchSlots& slots, const PrunePlan& plan, unsigned threads, const StopToken& stop)
    : problem_(problem), entries_(entries), base_(slots), plan_(plan), sorted_(SortByValue(entries)),
      tolerances_(PrunedArmTolerances(plan_, entries)), outerCount_(OuterCount(plan_, entries.size())),
      everyEntry_(entries.size())
{
    std::iota(everyEntry_.begin(), everyEntry_.end(), std::uint32_t{0});
    std::transform(entries_.begin(), entries_.end(), std::back_inserter(odd_),
                   [](const TResistor& r) { return !IsPrunable(r); });
    std::copy_if(everyEntry_.begin(), everyEntry_.end(), std::back_inserter(oddEntries_),
                 [&](std::uint32_t entry) { return odd_[entry]; });
    placeholder_ = entries_[sorted_.Index.front()];
    for (int n = 0; n < 3; ++n)
        base_[n].Candidate = base_[n].IsFixed ? base_[n].FixedResistor : placeholder_;
    leadingStride_ = plan_.Outer.empty() ? 1 : outerCount_ / entries.size();
    FindWindows(threads, stop);
    sweeps_ = !windows_.empty() && !plan_.Outer.empty() &&
              (windows_.size() == 1 || plan_.OtherArmFree.front() != plan_.Outer.back());
}

// One window for the other arm as fixed, or one per prunable entry of its free slot.
void PrunedWalk::FindWindows(unsigned threads, const StopToken& stop)
{
    if (plan_.OtherArmFree.empty()) {
        windows_.push_back(WindowWith(OtherArm(base_)));
        return;
    }
    if (plan_.OtherArmFree.size() > 1)
        return;
    windows_.resize(entries_.size());
    ParallelFor(entries_.size(), threads, [&](std::uint64_t entry) {
        if (stop.StopRequested() || odd_[entry])
            return;
        SearchSlots slots = base_;
        slots[plan_.OtherArmFree.front()].Candidate = entries_[entry];
        windows_[entry] = WindowWith(OtherArm(slots));
    });
}

TResistor PrunedWalk::OtherArm(const SearchSlots& slots) const
{
    if (plan_.Arm.Side == ArmSide::Whole)
        return {};
    const Arms arms = DividerArms(problem_.Arrangement(), slots);
    return plan_.Arm.Side == ArmSide::Top ? arms.Bottom : arms.Top;
}

ArmValueWindow PrunedWalk::WindowWith(const TResistor& other) const
{
    return ArmWindow(RelaxedTests(problem_, plan_.Arm.Side, other, tolerances_));
}

// The window of the current outer combination; none when it is found anew each time.
const ArmValueWindow* PrunedWalk::WindowOf(const SlotIndex& index) const
{
    if (windows_.size() <= 1)
        return windows_.empty() ? nullptr : &windows_.front();
    return &windows_[index[static_cast<std::size_t>(plan_.OtherArmFree.front())]];
}

Positions PrunedWalk::Candidates(const SearchSlots& slots, const SlotIndex& index) const
{
    const ArmValueWindow* window = WindowOf(index);
    if (window == nullptr)
        return PositionsPassing(sorted_, ShapeOf(plan_, slots),
                                RelaxedTests(problem_, plan_.Arm.Side, OtherArm(slots), tolerances_));
    if (window->Empty())
        return {};
    return PositionsInWindow(sorted_, ShapeOf(plan_, slots), *window);
}

// The candidates of every entry of the innermost outer slot, the others as index has them.
void PrunedWalk::SweepGroup(SearchSlots& slots, const SlotIndex& index, std::vector<Positions>& byEntry) const
{
    const int swept = plan_.Outer.back();
    const ArmValueWindow& window = *WindowOf(index);
    byEntry.assign(entries_.size(), {});
    if (window.Empty())
        return;
    SweepPositions(sorted_, window,
                   [&](std::uint32_t entry) {
                       slots[swept].Candidate = entries_[entry];
                       return ShapeOf(plan_, slots);
                   },
                   byEntry);
    slots[swept].Candidate = entries_[index[static_cast<std::size_t>(swept)]];
}

// Outer combination numbers count in base N, the outermost slot as the leading digit.
void PrunedWalk::AssignOuter(std::uint64_t outer, SearchSlots& slots, SlotIndex& index) const
{
    for (auto slot = plan_.Outer.rbegin(); slot != plan_.Outer.rend(); ++slot) {
        const auto entry = static_cast<std::uint32_t>(outer % entries_.size());
        outer /= entries_.size();
        index[static_cast<std::size_t>(*slot)] = entry;
        slots[*slot].Candidate = entries_[entry];
    }
}

// The next outer combination in enumeration order, skipping the rest of the outermost
// slot's entry when its window, which holds for all of them, is empty and no odd entry
// is left to judge. Steps the slots on like an odometer, the innermost outer slot fastest.
std::uint64_t PrunedWalk::NextOuter(std::uint64_t outer, SearchSlots& slots, SlotIndex& index) const
{
    if (oddEntries_.empty() && windows_.size() > 1 && plan_.OtherArmFree.front() == plan_.Outer.front() &&
        WindowOf(index)->Empty()) {
        const std::uint64_t next = (outer / leadingStride_ + 1) * leadingStride_;
        if (next < outerCount_)
            AssignOuter(next, slots, index);
        return next;
    }
    for (auto slot = plan_.Outer.rbegin(); slot != plan_.Outer.rend(); ++slot) {
        std::uint32_t& entry = index[static_cast<std::size_t>(*slot)];
        entry = entry + 1 < entries_.size() ? entry + 1 : 0;
        slots[*slot].Candidate = entries_[entry];
        if (entry != 0)
            break;
    }
    return outer + 1;
}

bool PrunedWalk::IsOdd(const SlotIndex& index, int slot) const
{
    return odd_[index[static_cast<std::size_t>(slot)]];
}

bool PrunedWalk::OuterHoldsOdd(const SlotIndex& index) const
{
    return !oddEntries_.empty() && std::any_of(plan_.Outer.begin(), plan_.Outer.end(),
                                                [&](int slot) { return IsOdd(index, slot); });
}

// The entries of the pruned slot to judge for the current outer combination, in table order.
std::span<const std::uint32_t> PrunedWalk::Picks(SearchSlots& slots, const SlotIndex& index, GroupSweep& sweep,
                                                  std::uint64_t outer, std::vector<std::uint32_t>& picks) const
{
    if (OuterHoldsOdd(index))
        return everyEntry_;
    if (sweeps_ && outer / entries_.size() != sweep.Group) {
        SweepGroup(slots, index, sweep.ByEntry);
        sweep.Group = outer / entries_.size();
    }
    const Positions positions =
        sweeps_ ? sweep.ByEntry[index[static_cast<std::size_t>(plan_.Outer.back())]] : Candidates(slots, index);
    if (positions.Begin == positions.End)
        return oddEntries_;
    picks.assign(sorted_.Index.begin() + static_cast<std::ptrdiff_t>(positions.Begin),
                 sorted_.Index.begin() + static_cast<std::ptrdiff_t>(positions.End));
    picks.insert(picks.end(), oddEntries_.begin(), oddEntries_.end());
    if (picks.size() > 1)
        std::sort(picks.begin(), picks.end());
    return picks;
}

// lineStart is where the line of the combination being judged begins, for Walk to cut a
// failing combination's part of a line away.
void PrunedWalk::Judge(SearchSlots& slots, std::span<const std::uint32_t> picks, ChunkLines& out, bool records,
                        std::size_t& lineStart) const
{
    ResultRecord record;
    for (const std::uint32_t entry : picks) {
        slots[plan_.Pruned].Candidate = entries_[entry];
        lineStart = out.Text.size();
        if (!problem_.Evaluate(slots, out.Text, records ? &record : nullptr))
            continue;
        out.Text += '\n';
        if (records)
            out.Records.push_back(record);
    }
    slots[plan_.Pruned].Candidate = placeholder_;
}

void PrunedWalk::Walk(std::uint64_t first, std::uint64_t last, std::size_t partBytes, ChunkLines& out,
                       const StopToken& stop, bool records) const
{
    SearchSlots slots = base_;
    SlotIndex index{};
    std::vector<std::uint32_t> picks;
    GroupSweep sweep{outerCount_, {}};
    out.Text.reserve(partBytes + partBytes / 8);
    AssignOuter(first, slots, index);
    // A combination that fails leaves no part of its line behind, as in the literal search.
    // One handler for the whole run, not one per combination: WebAssembly built with
    // emscripten's exceptions pays for every call made inside a handler's reach.
    std::size_t lineStart = out.Text.size();
    try {
        for (out.Next = first; out.Next < last && out.Text.size() < partBytes && !stop.StopRequested();
             out.Next = std::min(last, NextOuter(out.Next, slots, index)))
            Judge(slots, Picks(slots, index, sweep, out.Next, picks), out, records, lineStart);
    } catch (...) {
        out.Text.resize(lineStart);
        throw;
    }
}

}  // namespace zarvell

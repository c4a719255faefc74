/*
 * Parses a block and a list with the same reader and counts how many block entries the list
 * already holds. CompareBlockWithList reads the block itself and leaves the list to HeldEntries,
 * so a list that fails to parse costs only the count.
 */
#include "app/list/block_against_list.h"

#include <algorithm>
#include <set>
#include <utility>

#include "library/list_parser.h"
#include "library/zarvell_error.h"

namespace zarvell {
namespace {

std::optional<int> HeldEntries(const CandidateTable& block, std::string_view listText, std::string_view decimalSeparator)
{
    CandidateTable list;
    try {
        LoadResistorList(listText, list, decimalSeparator);
    } catch (const ZarvellError&) {
        return std::nullopt;
    }
    // Doubles are compared exactly, which works because both texts go through the same parser. A
    // list naming 120 twice still gives one match for a block entry of 120 with equal tolerance.
    std::set<std::pair<double, double>> held;
    for (const TResistor& entry : list.Entries())
        held.emplace(entry.Value, entry.Tol);
    return static_cast<int>(std::count_if(block.Entries().begin(), block.Entries().end(), [&](const TResistor& entry) {
        return held.contains({entry.Value, entry.Tol});
    }));
}

}  // namespace

BlockAgainstList CompareBlockWithList(std::string_view blockText, std::string_view listText,
                                      std::string_view decimalSeparator)
{
    CandidateTable block;
    // Not caught here: a block that does not parse throws to the caller, unlike a bad list.
    LoadResistorList(blockText, block, decimalSeparator);
    BlockAgainstList compared;
    compared.Entries = block.ResistorCount();
    if (!block.RangeNames().empty())
        compared.RangeName = block.RangeNames().front();
    compared.Held = HeldEntries(block, listText, decimalSeparator);
    return compared;
}

}  // namespace zarvell

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zarvell {

// A block of values about to join a resistor list, against what the list holds.
struct BlockAgainstList {
    // The block's entries and the name of its range.
    int Entries = 0;
    std::string RangeName;
    // How many of them the list already holds with the same value and tolerance: the
    // search takes such an entry once however often the list names it, so they add nothing
    // to it. Nothing when the list does not read (a value line that is no number, or more
    // entries than a list may hold).
    std::optional<int> Held;
};

// Reads both texts as the list reader reads them with this decimal separator; the block
// is one range as SeriesBlock writes it.
[[nodiscard]] BlockAgainstList CompareBlockWithList(std::string_view blockText, std::string_view listText,
                                                    std::string_view decimalSeparator);

}  // namespace zarvell

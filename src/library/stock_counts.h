#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string_view>
#include <utility>

#include "library/resistor.h"

namespace zarvell {

// The largest count a list holds: 2^53, up to which a double holds every whole number.
inline constexpr std::uint64_t MostInStock = 9007199254740992;

// The count in stock of each part a list names one for: the third word of its value line,
// "qty=120" (import-stock writes it there; the list's own reading ignores it).
class StockCounts {
public:
    // Reads the list's value lines as the list does (the same ranges, words and numbers).
    // A part listed on several lines has the sum of their counts (at most MostInStock), and
    // no count (so no limit) where one of its lines has none. Throws ListLineError for a value
    // line the list refuses and for a "qty=" word that is not a whole number from 0 to
    // MostInStock.
    [[nodiscard]] static StockCounts FromList(std::string_view listText, std::string_view decimalSeparator);

    // Whether no line names a count.
    [[nodiscard]] bool Empty() const { return !counted_; }
    // The part's count; nothing where the list names none (the stock then sets no limit).
    [[nodiscard]] std::optional<std::uint64_t> CountOf(const TResistor& part) const;

private:
    void Add(const TResistor& part, std::optional<std::uint64_t> count);

    // The bits of the value and the tolerance, as the list's table tells parts apart (0 and
    // -0 alike).
    using PartKey = std::pair<std::uint64_t, std::uint64_t>;
    static PartKey KeyOf(const TResistor& part);

    std::map<PartKey, std::optional<std::uint64_t>> counts_;
    bool counted_ = false;
};

}  // namespace zarvell

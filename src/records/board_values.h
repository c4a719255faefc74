#pragma once

#include <optional>
#include <vector>

#include "engine/result_record.h"
#include "library/resistor.h"

namespace zarvell {

// A resistor already on the board: its resistance in ohm and, where the board names one,
// its tolerance as a fraction (0.01 is 1 %).
struct BoardPart {
    double Ohms = 0.0;
    std::optional<double> Tol;
};

// The values already on the board a design goes onto: a combination built from them needs
// no new reel on the assembler's machine and no new line on the bill of materials.
class BoardValues {
public:
    BoardValues() = default;
    explicit BoardValues(std::vector<BoardPart> parts);

    [[nodiscard]] bool Empty() const { return parts_.empty(); }
    [[nodiscard]] std::size_t Size() const { return parts_.size(); }
    // Whether the board has the part's resistance at the same or a tighter tolerance, or
    // without a tolerance named, which stands for any.
    [[nodiscard]] bool Holds(const TResistor& part) const;
    // How many of the record's different parts (value and tolerance) the board does not hold.
    [[nodiscard]] int NewValuesOf(const ResultRecord& record) const;
    // The record with its count of new values; nothing where it adds more than maxNew.
    [[nodiscard]] std::optional<ResultRecord> Counted(const ResultRecord& record, std::optional<int> maxNew) const;

private:
    // By resistance, for a binary search.
    std::vector<BoardPart> parts_;
};

}  // namespace zarvell

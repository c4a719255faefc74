/*
 * Answers which parts of a found combination a board already has, and counts those it lacks. The
 * constructor sorts the board's parts by resistance, and the binary search in Holds depends on
 * that order. Counted builds on NewValuesOf, which asks Holds about each different part.
 */
#include "records/board_values.h"

#include <algorithm>
#include <cmath>

namespace zarvell {
namespace {

// Values written differently ("4k7", "4.7k", "4700") may differ in their last bit.
constexpr double SameValueShare = 1e-9;

// The margin grows with the values: at 4700 ohm it is 0.0000047 ohm.
bool SameValue(double a, double b) { return std::abs(a - b) <= SameValueShare * std::max(std::abs(a), std::abs(b)); }

bool AtMostTolerance(const BoardPart& board, double tol)
{
    return !board.Tol || *board.Tol <= std::abs(tol) * (1.0 + SameValueShare);
}

bool SamePart(const TResistor& a, const TResistor& b) { return a.Value == b.Value && a.Tol == b.Tol; }

}  // namespace

BoardValues::BoardValues(std::vector<BoardPart> parts) : parts_(std::move(parts))
{
    std::sort(parts_.begin(), parts_.end(), [](const BoardPart& a, const BoardPart& b) { return a.Ohms < b.Ohms; });
}

bool BoardValues::Holds(const TResistor& part) const
{
    // Starts the search just below the part's value, so that a board value smaller by a rounding
    // error is not passed over.
    const double lowest = part.Value - SameValueShare * std::abs(part.Value);
    auto at = std::lower_bound(parts_.begin(), parts_.end(), lowest,
                               [](const BoardPart& board, double ohms) { return board.Ohms < ohms; });
    // The board may hold one resistance at several tolerances, so the whole run of equal values is
    // looked through.
    for (; at != parts_.end() && SameValue(at->Ohms, part.Value); ++at)
        if (AtMostTolerance(*at, part.Tol))
            return true;
    return false;
}

int BoardValues::NewValuesOf(const ResultRecord& record) const
{
    int count = 0;
    for (int slot = 0; slot < record.PartCount; ++slot) {
        const auto begin = record.Parts.begin();
        const TResistor& part = record.Parts[static_cast<std::size_t>(slot)];
        // A part used twice counts once: 10k, 10k and 4k7 at one tolerance add 2 values to an
        // empty board.
        const bool seenBefore =
            std::any_of(begin, begin + slot, [&](const TResistor& earlier) { return SamePart(earlier, part); });
        if (!seenBefore && !Holds(part))
            ++count;
    }
    return count;
}

std::optional<ResultRecord> BoardValues::Counted(const ResultRecord& record, std::optional<int> maxNew) const
{
    ResultRecord counted = record;
    counted.NewValues = NewValuesOf(record);
    if (maxNew && counted.NewValues > *maxNew)
        return std::nullopt;
    return counted;
}

}  // namespace zarvell

/*
 * Turns limits on an arm value into the run of sorted entries that meets them, with one search for
 * the first position inside and one for the first position beyond. PositionsInWindow compares arm
 * values with the window's edges and starts each search near a guess, while PositionsPassing asks
 * the relaxed tests and bisects without one. Both rely on the arm value never falling as the
 * position grows; otherwise a search could settle on a wrong edge.
 */
#include "engine/candidate_range.h"

#include <algorithm>
#include <cmath>

namespace zarvell {
namespace {

// The first position from low to high - 1 at which isPast holds, or high; isPast must
// hold from some position on.
template <class Pred>
std::size_t Bisect(std::size_t low, std::size_t high, const Pred& isPast)
{
    while (low < high) {
        const std::size_t middle = low + (high - low) / 2;
        if (isPast(middle))
            high = middle;
        else
            low = middle + 1;
    }
    return low;
}

// The same over all n positions, looking first at hint and then at doubling distances
// from it.
template <class Pred>
std::size_t GallopFrom(std::size_t hint, std::size_t n, const Pred& isPast)
{
    if (n == 0)
        return 0;
    hint = std::min(hint, n - 1);
    std::size_t low = 0, high = n;
    if (isPast(hint)) {
        high = hint;
        // With hint 40 and the answer at 30, the probes 39, 37 and 33 hold and 25 does not, so
        // Bisect gets 26 to 33. If even position 0 holds, high reaches 0 and the result is 0.
        for (std::size_t step = 1; high > 0; step *= 2) {
            const std::size_t probe = high > step ? high - step : 0;
            if (!isPast(probe)) {
                low = probe + 1;
                break;
            }
            high = probe;
        }
    } else {
        low = hint + 1;
        for (std::size_t step = 1; low < high; step *= 2) {
            const std::size_t probe = std::min(low + step - 1, high - 1);
            if (isPast(probe)) {
                high = probe;
                break;
            }
            low = probe + 1;
        }
    }
    return Bisect(low, high, isPast);
}

}  // namespace

TPositions PositionsInWindow(const TSortedEntries& sorted, const TArmShape& shape, TArmWindow window)
{
    const std::size_t n = sorted.Values.size();
    TPositions positions{0, n};
    if (std::isfinite(window.Low))
        positions.Begin = GallopFrom(shape.PositionNear(sorted, window.Low), n,
                                     [&](std::size_t p) { return shape.ValueAt(sorted, p) >= window.Low; });
    if (std::isfinite(window.High))
        positions.End = GallopFrom(shape.PositionNear(sorted, window.High), n,
                                   [&](std::size_t p) { return shape.ValueAt(sorted, p) > window.High; });
    // A window with Low above High can put End before Begin; raising End makes the range empty
    // instead of letting End - Begin wrap around.
    positions.End = std::max(positions.Begin, positions.End);
    return positions;
}

TPositions PositionsPassing(const TSortedEntries& sorted, const TArmShape& shape, const TRelaxedTests& tests)
{
    if (tests.Impossible())
        return {};
    const std::size_t n = sorted.Values.size();
    const auto failedAt = [&](std::size_t position) { return tests.At(shape.ValueAt(sorted, position)); };
    const std::size_t begin = Bisect(0, n, [&](std::size_t p) { return (failedAt(p) & tests.Rising()) == 0; });
    const std::size_t end = Bisect(begin, n, [&](std::size_t p) { return (failedAt(p) & tests.Falling()) != 0; });
    return {begin, end};
}

}  // namespace zarvell

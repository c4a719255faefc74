/*
 * Widens resistor tolerances by temperature drift before a search and translates them back
 * afterwards. The constructor of DriftedParts widens the entries and fixed rows, notes pairs of
 * widened and listed tolerance, then sorts them. Later lookups search that sorted list by exact
 * value; a tolerance with no match, as when there is no drift, passes through unchanged.
 */
#include "calc/temperature_drift.h"

#include <algorithm>
#include <cmath>

namespace zarvell {
namespace {

double LargestDistanceFromReference(const TemperatureDrift& drift)
{
    return std::max(std::abs(drift.TempMin - ReferenceTemperature), std::abs(drift.TempMax - ReferenceTemperature));
}

}  // namespace

bool Drifts(const TemperatureDrift& drift)
{
    return drift.TcrPpm != 0.0 && LargestDistanceFromReference(drift) != 0.0;
}

bool IsSet(const TemperatureDrift& drift)
{
    // A range of -40 to 85 °C without a TCR counts as set here, although Drifts is false for it.
    return drift.TcrPpm != 0.0 || drift.TempMin != ReferenceTemperature || drift.TempMax != ReferenceTemperature;
}

// At 100 ppm/K over -40 to 125 °C the larger distance is 100 K, so a fraction of 0.01 becomes
// 0.02, and 1 % becomes 2 % with unitsPerFraction 100.
double WidenedTolerance(double tol, const TemperatureDrift& drift, double unitsPerFraction)
{
    return tol + drift.TcrPpm * 1e-6 * unitsPerFraction * LargestDistanceFromReference(drift);
}

DriftedParts::DriftedParts(std::span<const TResistor> entries, const FixedValues& fixed,
                           const TemperatureDrift& drift)
    : entries_(entries), fixed_(fixed)
{
    if (!Drifts(drift))
        return;
    widened_.reserve(entries.size());
    for (const TResistor& entry : entries) {
        TResistor& widened = widened_.emplace_back(entry);
        widened.Tol = WidenedTolerance(entry.Tol, drift, 1.0);
        Remember(widened.Tol, entry.Tol);
    }
    entries_ = widened_;
    for (std::size_t n = 0; n < fixed_.size(); ++n) {
        fixed_[n].TolPercent = WidenedTolerance(fixed[n].TolPercent, drift, 100.0);
        Remember(fixed_[n].TolPercent / 100.0, fixed[n].TolPercent / 100.0);
    }
    // Stable, so that equal pairs (0 and -0) keep their order on every C++ library.
    std::stable_sort(listedTol_.begin(), listedTol_.end());
    const auto sameSearched = [](const auto& a, const auto& b) { return a.first == b.first; };
    // Where several listed tolerances share a searched one, the sort put the smallest first and
    // that one is kept.
    listedTol_.erase(std::unique(listedTol_.begin(), listedTol_.end(), sameSearched), listedTol_.end());
}

// Lists hold a few tolerances; only those not seen yet are kept.
void DriftedParts::Remember(double searchedTol, double listedTol)
{
    // A NaN would break the ordering that the sort and the binary search rely on.
    if (!std::isfinite(searchedTol))
        return;
    if (listedTol_.empty() || listedTol_.back().first != searchedTol)
        listedTol_.emplace_back(searchedTol, listedTol);
}

double DriftedParts::ListedTol(double searchedTol) const
{
    if (listedTol_.empty())
        return searchedTol;
    const auto found = std::lower_bound(listedTol_.begin(), listedTol_.end(), searchedTol,
                                        [](const auto& pair, double tol) { return pair.first < tol; });
    return found != listedTol_.end() && found->first == searchedTol ? found->second : searchedTol;
}

void DriftedParts::ShowListedTolerances(ResultRecord& record) const
{
    if (listedTol_.empty())
        return;
    for (TResistor& part : record.Parts)
        part.Tol = ListedTol(part.Tol);
}

}  // namespace zarvell

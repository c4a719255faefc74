#pragma once

#include <span>
#include <utility>
#include <vector>

#include "engine/result_record.h"
#include "engine/search_slots.h"

namespace zarvell {

// The resistors' temperature coefficient and the operating range. Every resistor is taken
// to drift on its own, each as far as TCR times the larger distance of the range's ends
// from 25 °C allows, so the drift widens every tolerance (a conservative bound: parts of
// one batch drift together and would partly cancel in a ratio).
struct TemperatureDrift {
    double TcrPpm = 0.0;  // ppm/K, one figure for every resistor
    double TempMin = 25.0;  // °C
    double TempMax = 25.0;
};

inline constexpr double ReferenceTemperature = 25.0;

// True unless the inputs widen nothing: no TCR, or a range at 25 °C.
[[nodiscard]] bool Drifts(const TemperatureDrift& drift);

// Whether any figure differs from the one that means "no drift".
[[nodiscard]] bool IsSet(const TemperatureDrift& drift);

// The tolerance tol widened by the drift, in tol's own unit: unitsPerFraction is 1 for a
// fraction (0.01 for 1 %) and 100 for per cent. The one place the widening is computed.
[[nodiscard]] double WidenedTolerance(double tol, const TemperatureDrift& drift, double unitsPerFraction);

// The list entries and the fixed resistors as a search under drift sees them, worked out
// once per search, and the way back from a widened tolerance to the one the list holds,
// which the result lines and the records show. Without drift, the entries and rows as given.
class DriftedParts {
public:
    DriftedParts(std::span<const TResistor> entries, const FixedValues& fixed, const TemperatureDrift& drift);

    [[nodiscard]] std::span<const TResistor> Entries() const { return entries_; }
    [[nodiscard]] const FixedValues& Fixed() const { return fixed_; }

    // The list's (or the fixed row's) tolerance of a part searched at tolerance searchedTol.
    [[nodiscard]] double ListedTol(double searchedTol) const;
    [[nodiscard]] TResistor Listed(const TResistor& searched) const
    {
        return {searched.Value, ListedTol(searched.Tol), searched.Valid};
    }
    // The record's parts with the tolerances the list holds.
    void ShowListedTolerances(ResultRecord& record) const;

private:
    void Remember(double searchedTol, double listedTol);

    std::vector<TResistor> widened_;
    std::span<const TResistor> entries_;
    FixedValues fixed_;
    // Searched tolerance and listed tolerance, sorted by the searched one; empty without drift.
    std::vector<std::pair<double, double>> listedTol_;
};

}  // namespace zarvell

#pragma once

#include <cstdint>
#include <optional>
#include <cmath>
#include <random>
#include <string>

#include "calc/divider.h"
#include "calc/psu_divider.h"
#include "calc/resistor_value.h"
#include "calculators/gain/gain_inputs.h"
#include "library/resistor_table.h"

namespace zarvell::testing {

// Random lists and inputs that stress the fast search: stock values with repeats and
// several tolerances, values over many decades, edges set exactly at a combination's
// worst case, fixed resistors, and entries outside the pruning range: 0 ohm jumpers at
// random places, negative (a value and its negative), tiny and huge values, tolerances
// from 99 % up, in a few lists each and in many lists many of them.
class RandomSearchCase {
public:
    explicit RandomSearchCase(std::uint64_t seed) : rng_(seed) {}

    // From none to maxEntries entries, and up to three 0 ohm jumpers.
    [[nodiscard]] CandidateTable Table(int maxEntries);
    [[nodiscard]] FixedValues Fixed(const CandidateTable& table);
    [[nodiscard]] DivInputs Divider(ArrangementKind arrangement, const CandidateTable& table);
    [[nodiscard]] RVInputs Value(ArrangementKind arrangement, const CandidateTable& table);
    [[nodiscard]] PsuInputs Psu(ArrangementKind arrangement, const CandidateTable& table);
    [[nodiscard]] GainInputs Gain(ArrangementKind arrangement, const CandidateTable& table);
    [[nodiscard]] unsigned Threads() { return static_cast<unsigned>(Int(1, 3)); }
    // Draws a temperature drift (none in about a third of the cases) before the inputs, so
    // that the combinations their windows are set from drift too and still pass.
    void DrawDrift() { drift_ = Drift(); }
    // The design checks after the inputs: the drift drawn, a voltage, a power limit that
    // bites now and then, every corner judged in a quarter of the cases and, for the feedback
    // divider, a minimum current within the maximum.
    void AddDesignChecks(DivInputs& inputs);
    void AddDesignChecks(RVInputs& inputs);
    void AddDesignChecks(PsuInputs& inputs);
    void AddDesignChecks(GainInputs& inputs);
    // The yield asked for: none in half the cases; otherwise either distribution, a minimum
    // yield now and then (from a few per cent to every build) and the loosest tolerances.
    [[nodiscard]] YieldSettings Yield();

private:
    double Uniform(double low, double high) { return std::uniform_real_distribution<double>(low, high)(rng_); }
    int Int(int low, int high) { return std::uniform_int_distribution<int>(low, high)(rng_); }
    bool Chance(double p) { return Uniform(0, 1) < p; }
    template <class T, std::size_t N>
    const T& Pick(const T (&items)[N])
    {
        return items[static_cast<std::size_t>(Int(0, static_cast<int>(N) - 1))];
    }

    double ResistorValue(double oddChance);
    double TolPercent(double oddChance);
    // The candidate slots of a random combination of entries and the fixed resistors.
    SearchSlots AnchorSlots(const CandidateTable& table, const FixedValues& fixed);
    std::optional<ArrangementKind> MaybeNoArrangement(ArrangementKind arrangement);
    TemperatureDrift Drift();
    double Voltage() { return Chance(0.1) ? 0.0 : std::pow(10.0, Uniform(-1, 3)); }
    double MaxPower() { return Chance(0.4) ? 0.0 : std::pow(10.0, Uniform(-6, 2)); }

    std::mt19937_64 rng_;
    TemperatureDrift drift_;
};

// A readable account of a table, for failure messages.
[[nodiscard]] std::string Describe(const CandidateTable& table, const FixedValues& fixed);

}  // namespace zarvell::testing

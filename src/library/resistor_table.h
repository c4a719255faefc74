#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <unordered_set>
#include <vector>

#include "library/resistor.h"

namespace zarvell {

inline constexpr int MaxResistors = 100001;

// The candidate table: the distinct resistors of the list, in order of first appearance.
// Two entries never have both the same Value and the same Tol. Each entry remembers the
// range of the list it first came from, as an index into the names of the ranges.
class CandidateTable {
public:
    void ClearResistorTable();

    // Appends the resistor, from the given range, unless an entry with the same Value and
    // Tol is already there (which keeps its own range). Throws when the table already
    // holds MaxResistors entries.
    void AddResistor(const TResistor& resistor, std::int32_t range = NoRange);

    // Adds the name of the next range of the list; returns its index.
    std::int32_t AddRange(std::string name);

    [[nodiscard]] int ResistorCount() const { return static_cast<int>(entries_.size()); }
    [[nodiscard]] const TResistor& operator[](int index) const { return entries_[static_cast<std::size_t>(index)]; }
    [[nodiscard]] std::span<const TResistor> Entries() const { return entries_; }
    [[nodiscard]] std::span<const std::string> RangeNames() const { return rangeNames_; }

private:
    struct ResistorKey {
        std::uint64_t Value;
        std::uint64_t Tol;
        bool operator==(const ResistorKey&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const ResistorKey& key) const;
    };

    static ResistorKey KeyOf(const TResistor& resistor);

    std::vector<TResistor> entries_;
    std::vector<std::string> rangeNames_;
    // The Value and Tol of every entry.
    std::unordered_set<ResistorKey, KeyHash> seen_;
};

}  // namespace zarvell

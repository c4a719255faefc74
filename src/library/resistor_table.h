#pragma once

#include <cstdint>
#include <span>
#include <unordered_set>
#include <vector>

#include "library/resistor.h"

namespace zarvell {

inline constexpr int MaxResistors = 100001;

// The candidate table: the distinct resistors of the list, in order of first appearance.
// Two entries never have both the same Value and the same Tol.
class CandidateTable {
public:
    void ClearResistorTable();

    // Appends the resistor unless an entry with the same Value and Tol is already there.
    // Throws when the table already holds MaxResistors entries.
    void AddResistor(const TResistor& resistor);

    [[nodiscard]] int ResistorCount() const { return static_cast<int>(entries_.size()); }
    [[nodiscard]] const TResistor& operator[](int index) const { return entries_[static_cast<std::size_t>(index)]; }
    [[nodiscard]] std::span<const TResistor> Entries() const { return entries_; }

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
    std::unordered_set<ResistorKey, KeyHash> seen_;
};

}  // namespace zarvell

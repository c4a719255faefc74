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

    // Appends R unless an entry with the same Value and Tol is already there.
    // Throws when the table already holds MaxResistors entries.
    void AddResistor(const TResistor& R);

    [[nodiscard]] int ResistorCount() const { return static_cast<int>(ResistorTable.size()); }
    [[nodiscard]] const TResistor& operator[](int index) const { return ResistorTable[static_cast<std::size_t>(index)]; }
    [[nodiscard]] std::span<const TResistor> Entries() const { return ResistorTable; }

private:
    struct ResistorKey {
        std::uint64_t value;
        std::uint64_t tol;
        bool operator==(const ResistorKey&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const ResistorKey& key) const;
    };

    static ResistorKey KeyOf(const TResistor& R);

    std::vector<TResistor> ResistorTable;
    std::unordered_set<ResistorKey, KeyHash> seen_;
};

}  // namespace zarvell

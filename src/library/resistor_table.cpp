/*
 * Keeps the distinct resistors in order, with a set of keys beside them to find duplicates without
 * a scan. AddRange returns the index that callers pass to AddResistor for the entries of that
 * range.
 */
#include "library/resistor_table.h"

#include <string>

#include "library/bit_cast.h"
#include "library/zarvell_error.h"

namespace zarvell {

void CandidateTable::ClearResistorTable()
{
    entries_.clear();
    rangeNames_.clear();
    // The keys must go with the entries, or values added again would be dropped as duplicates.
    seen_.clear();
}

void CandidateTable::AddResistor(const TResistor& resistor, std::int32_t range)
{
    const ResistorKey key = KeyOf(resistor);
    // Tested before the limit, so a duplicate is still accepted quietly when the table is full.
    if (seen_.contains(key))
        return;
    if (ResistorCount() >= MaxResistors)
        throw ZarvellError("The resistor list holds more than " + std::to_string(MaxResistors) +
                           " different values");
    seen_.insert(key);
    TResistor entry = resistor;
    // The argument replaces any range the resistor already carried.
    entry.Range = range;
    entries_.push_back(entry);
}

std::int32_t CandidateTable::AddRange(std::string name)
{
    rangeNames_.push_back(std::move(name));
    return static_cast<std::int32_t>(rangeNames_.size() - 1);
}

// Equality of the doubles, not of their bits: 0 and -0 are the same value.
CandidateTable::ResistorKey CandidateTable::KeyOf(const TResistor& resistor)
{
    // 0 and -0 differ in their sign bit, so both are mapped to 0 before the bits are taken.
    const double value = resistor.Value == 0.0 ? 0.0 : resistor.Value;
    const double tol = resistor.Tol == 0.0 ? 0.0 : resistor.Tol;
    return {BitCast<std::uint64_t>(value), BitCast<std::uint64_t>(tol)};
}

std::size_t CandidateTable::KeyHash::operator()(const ResistorKey& key) const
{
    return std::hash<std::uint64_t>{}(key.Value * 0x9E3779B97F4A7C15ull ^ key.Tol);
}

}  // namespace zarvell

/*
 * Moves result records across a byte boundary without a separate format: the bytes are the
 * records' own memory. RecordBytes only reinterprets, while RecordsFromBytes copies and checks
 * each record, so one bad record rejects the whole batch. Both sides must therefore share the same
 * ResultRecord layout.
 */
#include "web/record_wire.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <type_traits>

#include "calculators/calculator_registry.h"
#include "library/zarvell_error.h"

namespace zarvell {
namespace {

// The memcpy below needs the first property and offsetof the second; a member such as a
// std::string would stop the build here.
static_assert(std::is_trivially_copyable_v<ResultRecord> && std::is_standard_layout_v<ResultRecord>,
              "records travel as their bytes");

// Holds only while R3P is the last enumerator and the values run from 0 without gaps.
constexpr int ArrangementCount = static_cast<int>(ArrangementKind::R3P) + 1;

// The byte of a part's Valid flag, read before the bytes become a record: a bool must hold 0 or 1.
bool FlagsAreTruthValues(const std::uint8_t* bytes)
{
    for (std::size_t part = 0; part < 3; ++part) {
        const std::uint8_t flag =
            bytes[offsetof(ResultRecord, Parts) + part * sizeof(TResistor) + offsetof(TResistor, Valid)];
        if (flag > 1)
            return false;
    }
    return true;
}

// Whether a calculator of the registry makes records of this kind.
bool IsRegisteredKind(RecordKind kind)
{
    const auto calculators = Calculators();
    return std::any_of(calculators.begin(), calculators.end(),
                       [kind](const CalculatorDescription* calculator) { return calculator->Kind == kind; });
}

bool IsWellFormed(const ResultRecord& record)
{
    const int arrangement = static_cast<int>(record.Arrangement);
    // The order matters: the range is tested first, so FactsOf is asked only about an arrangement
    // that exists.
    return arrangement >= 0 && arrangement < ArrangementCount && IsRegisteredKind(record.Kind) &&
           record.PartCount == FactsOf(record.Arrangement).ResistorCount;
}

}  // namespace

std::span<const std::uint8_t> RecordBytes(std::span<const ResultRecord> records)
{
    // The result is a view, valid only as long as the records it was made from.
    return {reinterpret_cast<const std::uint8_t*>(records.data()), records.size_bytes()};
}

std::vector<ResultRecord> RecordsFromBytes(std::span<const std::uint8_t> bytes)
{
    // No bytes at all pass this test and give an empty vector.
    if (bytes.size() % sizeof(ResultRecord) != 0)
        throw ZarvellError("the records' bytes are no whole number of records");
    std::vector<ResultRecord> records(bytes.size() / sizeof(ResultRecord));
    for (std::size_t i = 0; i < records.size(); ++i) {
        const std::uint8_t* recordBytes = bytes.data() + i * sizeof(ResultRecord);
        // Tested on the raw bytes, before the copy, because reading a bool that holds another
        // value is undefined. Messages count records from 1.
        if (!FlagsAreTruthValues(recordBytes))
            throw ZarvellError("record " + std::to_string(i + 1) + " is not one a search makes");
        std::memcpy(&records[i], recordBytes, sizeof(ResultRecord));
        if (!IsWellFormed(records[i]))
            throw ZarvellError("record " + std::to_string(i + 1) + " is not one a search makes");
    }
    return records;
}

}  // namespace zarvell

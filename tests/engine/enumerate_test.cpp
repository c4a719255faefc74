/*
 * Checks the order in which the enumerators fill candidate slots, and how fixed rows are read into
 * slots. Helpers run an enumerator with a callback that records the candidates as text, and the
 * tests compare the resulting sequence. Table entries are 1 and 2 while fixed resistors are 10, 20
 * and 30, so the text also shows where each value came from.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "support/row_names.h"
#include "engine/enumerate.h"

namespace zarvell {
namespace {

using testing::PrintTo;

const std::vector<TResistor> AB = {{1, 0, true}, {2, 0, true}};
constexpr TResistor Fixed1{10, 0, true}, Fixed2{20, 0, true}, Fixed3{30, 0, true};

// All three fixed resistors are set whatever the flags, so an enumerator that used one without
// checking its flag would show up as 10, 20 or 30 in the sequence.
SearchSlots SlotsFixing(bool r1, bool r2, bool r3)
{
    SearchSlots slots;
    slots[0].FixedResistor = Fixed1;
    slots[1].FixedResistor = Fixed2;
    slots[2].FixedResistor = Fixed3;
    slots[0].IsFixed = r1;
    slots[1].IsFixed = r2;
    slots[2].IsFixed = r3;
    return slots;
}

// Truncating to int loses nothing because the values used are whole numbers.
std::string Presented(const TResistor& r) { return std::to_string(static_cast<int>(r.Value)); }

std::vector<std::string> PairsPresented(SearchSlots slots, const std::vector<TResistor>& entries)
{
    std::vector<std::string> seen;
    // The callback reads the same slots object that EnumPairs fills; a separate copy would never
    // show the candidates. The two numbers are joined without a separator, so "120" is 1 followed
    // by 20.
    EnumPairs(slots, entries, [&] { seen.push_back(Presented(slots[0].Candidate) + Presented(slots[1].Candidate)); });
    return seen;
}

std::vector<std::string> TriplesPresented(SearchSlots slots, const std::vector<TResistor>& entries)
{
    std::vector<std::string> seen;
    EnumTriples(slots, entries, [&] {
        seen.push_back(Presented(slots[0].Candidate) + "," + Presented(slots[1].Candidate) + "," + Presented(slots[2].Candidate));
    });
    return seen;
}

using Seen = std::vector<std::string>;

TEST(EnumPairs, PresentsEveryOrderedPairR1Outermost)
{
    EXPECT_EQ(PairsPresented(SlotsFixing(false, false, false), AB), (Seen{"11", "12", "21", "22"}));
    EXPECT_EQ(PairsPresented(SlotsFixing(true, false, false), AB), (Seen{"101", "102"}));
    EXPECT_EQ(PairsPresented(SlotsFixing(false, true, false), AB), (Seen{"120", "220"}));
    // With both slots fixed the table is not needed, and the single pair is still presented.
    EXPECT_EQ(PairsPresented(SlotsFixing(true, true, false), {}), (Seen{"1020"}));
}

TEST(EnumPairs, IgnoresTheThirdFixedSlot)
{
    // Pairs use only the first two slots, so fixing the third leaves the sequence unchanged.
    EXPECT_EQ(PairsPresented(SlotsFixing(false, false, true), AB), (Seen{"11", "12", "21", "22"}));
}

TEST(EnumPairs, EmptyTableWithFreeSlotPresentsNothing)
{
    EXPECT_TRUE(PairsPresented(SlotsFixing(false, false, false), {}).empty());
    // One free slot is enough: without entries it has no candidate, and the callback never runs.
    EXPECT_TRUE(PairsPresented(SlotsFixing(true, false, false), {}).empty());
}

struct TripleCase {
    const char* Name;
    bool R1, R2, R3;
    Seen Expected;
};

class EnumTriplesOrder : public ::testing::TestWithParam<TripleCase> {};

TEST_P(EnumTriplesOrder, NestsFreeSlotsR1OutermostR3Innermost)
{
    const TripleCase& c = GetParam();
    EXPECT_EQ(TriplesPresented(SlotsFixing(c.R1, c.R2, c.R3), AB), c.Expected);
}

// With two entries, each free slot doubles the count: eight triples with nothing fixed, four with
// one slot fixed, two with two, one with all.
const TripleCase TripleCases[] = {
    {"NothingFixed", false, false, false, {"1,1,1", "1,1,2", "1,2,1", "1,2,2", "2,1,1", "2,1,2", "2,2,1", "2,2,2"}},
    {"R1Fixed", true, false, false, {"10,1,1", "10,1,2", "10,2,1", "10,2,2"}},
    {"R2Fixed", false, true, false, {"1,20,1", "1,20,2", "2,20,1", "2,20,2"}},
    {"R3Fixed", false, false, true, {"1,1,30", "1,2,30", "2,1,30", "2,2,30"}},
    {"R1R2Fixed", true, true, false, {"10,20,1", "10,20,2"}},
    {"R1R3Fixed", true, false, true, {"10,1,30", "10,2,30"}},
    {"R2R3Fixed", false, true, true, {"1,20,30", "2,20,30"}},
    {"AllFixed", true, true, true, {"10,20,30"}},
};

INSTANTIATE_TEST_SUITE_P(Flags, EnumTriplesOrder, ::testing::ValuesIn(TripleCases), testing::ByRowName());

TEST(EnumTriples, AllFixedRunsOnceEvenWithEmptyTable)
{
    // No slot draws from the table, so its being empty must not suppress the one triple.
    EXPECT_EQ(TriplesPresented(SlotsFixing(true, true, true), {}), (Seen{"10,20,30"}));
}

TEST(ReadFixedValues, CopiesRowsAndMarksNonFiniteRowsInvalid)
{
    SearchSlots slots;
    // The last number of a row is a percentage: 1 becomes a tolerance of 0.01 and 5 becomes 0.05.
    ReadFixedValues({{{true, 2700, 1}, {false, 0, 5}, {true, std::numeric_limits<double>::infinity(), 1}}}, slots);
    EXPECT_TRUE(slots[0].IsFixed);
    EXPECT_EQ(slots[0].FixedResistor.Value, 2700);
    EXPECT_EQ(slots[0].FixedResistor.Tol, 0.01);
    EXPECT_TRUE(slots[0].FixedResistor.Valid);
    EXPECT_FALSE(slots[1].IsFixed);
    // A row that is not fixed still has its value and tolerance copied.
    EXPECT_EQ(slots[1].FixedResistor.Value, 0);
    EXPECT_EQ(slots[1].FixedResistor.Tol, 0.05);
    EXPECT_TRUE(slots[1].FixedResistor.Valid);
    // The infinite row keeps its fixed flag but is marked invalid, and its value is replaced by 0
    // so that infinity does not reach the arithmetic.
    EXPECT_TRUE(slots[2].IsFixed);
    EXPECT_FALSE(slots[2].FixedResistor.Valid);
    EXPECT_EQ(slots[2].FixedResistor.Value, 0);
}

}  // namespace
}  // namespace zarvell

/*
 * Checks IsPrunable on single resistors and CanPrune on a whole search, which combines the entry
 * list, the arrangement and the fixed slots. One unusable entry, or one unusable fixed resistor in
 * a slot the arrangement uses, is enough to rule pruning out.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/prunable.h"
#include "support/row_names.h"

namespace zarvell {
namespace {

using testing::PrintTo;

struct TPrunableCase {
    const char* Name;
    TResistor Resistor;
    bool Prunable;
};

class PrunableResistor : public ::testing::TestWithParam<TPrunableCase> {};

TEST_P(PrunableResistor, HasAValueAndToleranceThePruningCanHandle)
{
    EXPECT_EQ(IsPrunable(GetParam().Resistor), GetParam().Prunable);
}

// The rows sit on or just beyond each limit: 1e-6 is accepted and 0.9e-6 refused, 1e15 accepted
// and 1.1e15 refused, tolerance 0.99 accepted and 1.0 refused.
const TPrunableCase PrunableCases[] = {
    {"StockResistor", {4700, 0.01, true}, true},
    {"SmallestValue", {1e-6, 0.01, true}, true},
    {"LargestValue", {1e15, 0.01, true}, true},
    {"HighestTolerance", {1000, 0.99, true}, true},
    {"NoTolerance", {1000, 0, true}, true},
    {"Zero", {0, 0.01, true}, false},
    {"Negative", {-1000, 0.01, true}, false},
    {"BelowSmallest", {0.9e-6, 0.01, true}, false},
    {"AboveLargest", {1.1e15, 0.01, true}, false},
    {"FullTolerance", {1000, 1.0, true}, false},
    {"NegativeTolerance", {1000, -0.01, true}, false},
    {"NotANumber", {std::numeric_limits<double>::quiet_NaN(), 0.01, true}, false},
    {"NotValid", {1000, 0.01, false}, false},
};

INSTANTIATE_TEST_SUITE_P(Resistors, PrunableResistor, ::testing::ValuesIn(PrunableCases), testing::ByRowName());

TEST(CanPrune, LooksAtTheFixedResistorsTheArrangementUses)
{
    const std::vector<TResistor> entries = {{1000, 0.01, true}, {2200, 0.05, true}};
    TSearchSlots slots;
    slots.R3Fixed = true;
    slots.FixedR3 = {0, 0, true};
    EXPECT_TRUE(CanPrune(TArrangement::R2, entries, slots));
    EXPECT_FALSE(CanPrune(TArrangement::R3SP, entries, slots));
    // FixedR3 still holds zero ohms, but with the flag cleared it must be ignored.
    slots.R3Fixed = false;
    EXPECT_TRUE(CanPrune(TArrangement::R3SP, entries, slots));
}

TEST(CanPrune, NeedsEveryEntryPrunable)
{
    // The first entry is usable, so the negative value alone causes the refusal.
    const std::vector<TResistor> entries = {{1000, 0.01, true}, {-2200, 0.05, true}};
    EXPECT_FALSE(CanPrune(TArrangement::R2P, entries, {}));
}

}  // namespace
}  // namespace zarvell

/*
 * Checks BestSelection, which takes items one at a time and keeps the best few under a given
 * order. Random records are offered to it and the outcome is compared with a full sort cut to the
 * same length. Other tests watch its size after each offer and what Offer returns.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "records/best_selection.h"
#include "records/ranking.h"

namespace zarvell {
namespace {

// Records whose figures come from a few values each, so that many tie on everything but
// their search order, and some have no figure at all.
std::vector<ResultRecord> RandomRecords(std::mt19937_64& rng, std::size_t count)
{
    std::uniform_int_distribution<int> pick(0, 3);
    // 1.0 stands twice to make ties more likely. NaN is the missing figure, which the order has to
    // place consistently for the sort to be valid.
    const double deviations[] = {0.5, 1.0, 1.0, std::numeric_limits<double>::quiet_NaN()};
    std::vector<ResultRecord> records(count);
    for (std::size_t n = 0; n < count; ++n) {
        records[n].LowDeviation = -deviations[pick(rng)];
        records[n].HighDeviation = deviations[pick(rng)];
        records[n].NominalDeviation = deviations[pick(rng)] / 4;
        records[n].DistinctValues = 1 + pick(rng) % 3;
        // A number of its own for each record settles ties, so the expected result has just one
        // possible order.
        records[n].SearchOrder = n;
    }
    // Without the shuffle records would arrive in search order, and a selection that kept the
    // first of tied records would pass by luck.
    std::ranges::shuffle(records, rng);
    return records;
}

std::vector<std::uint64_t> Orders(const std::vector<ResultRecord>& records)
{
    std::vector<std::uint64_t> orders;
    for (const ResultRecord& record : records)
        orders.push_back(record.SearchOrder);
    return orders;
}

TEST(BestSelection, KeepsWhatSortingEverythingAndTakingTheFirstKKeeps)
{
    // The seed is fixed, so a failure can be repeated.
    std::mt19937_64 rng(12);
    for (const std::size_t count : {0u, 1u, 5u, 200u, 3000u}) {
        // Includes keeping nothing and keeping more than is offered.
        for (const std::size_t capacity : {0u, 1u, 2u, 7u, 150u, 5000u}) {
            const std::vector<ResultRecord> records = RandomRecords(rng, count);
            BestSelection<ResultRecord, RankOrder> selection(capacity, {});
            for (const ResultRecord& record : records)
                selection.Offer(record);
            std::vector<ResultRecord> sorted = records;
            std::ranges::sort(sorted, RankOrder{});
            sorted.resize(std::min(capacity, count));
            // Offered counts refused records too.
            EXPECT_EQ(selection.Offered(), count);
            EXPECT_EQ(Orders(selection.TakeBestFirst()), Orders(sorted)) << count << " records, keeping " << capacity;
        }
    }
}

TEST(BestSelection, NeverHoldsMoreThanItsCapacity)
{
    std::mt19937_64 rng(5);
    BestSelection<ResultRecord, RankOrder> selection(10, {});
    for (const ResultRecord& record : RandomRecords(rng, 1000)) {
        selection.Offer(record);
        ASSERT_LE(selection.Size(), 10u);
    }
}

TEST(BestSelection, OfferSaysWhetherTheItemWasKept)
{
    // 5 and 7 fill both places. 9 is worse than both and is refused; 1 pushes out 7. Taking the
    // result leaves the selection empty.
    BestSelection<int, std::less<int>> selection(2, {});
    EXPECT_TRUE(selection.Offer(5));
    EXPECT_TRUE(selection.Offer(7));
    EXPECT_FALSE(selection.Offer(9));
    EXPECT_TRUE(selection.Offer(1));
    EXPECT_EQ(selection.TakeBestFirst(), (std::vector<int>{1, 5}));
    EXPECT_EQ(selection.Size(), 0u);
}

}  // namespace
}  // namespace zarvell

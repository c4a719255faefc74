/*
 * Checks how many boards the stock allows for a record's parts, and which records remain when a
 * number of boards is asked for. The tests share one Stock read from a short parts list and ask it
 * about records built from values and tolerances. A missing count and a count of 0 are kept apart:
 * the first sets no limit, the second allows no board.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "records/stock_builds.h"
#include "support/row_names.h"

namespace zarvell {
namespace {

// Takes the tolerance in percent, as the parts list writes it, and stores the fraction: 1 becomes
// 0.01. Value and tolerance together decide which line of the list a part matches.
TResistor Part(double value, double tolPercent)
{
    return {value, tolPercent / 100.0, true};
}

ResultRecord RecordOf(std::vector<TResistor> parts)
{
    ResultRecord record;
    record.PartCount = static_cast<int>(parts.size());
    // There is no bounds check, so a record must be given no more parts than it has slots; the
    // cases use at most three.
    for (std::size_t slot = 0; slot < parts.size(); ++slot)
        record.Parts[slot] = parts[slot];
    return record;
}

// 1000 ohm: 10 in stock; 2200 ohm: 7; 4700 ohm: none left; 3300 ohm: not counted.
const StockBuilds Stock(StockCounts::FromList("begin\n1000,1,qty=10\n2200,1,qty=7\n4700,1,qty=0\n3300,1\nend\n", "."));

struct BuildsCase {
    std::string Name;
    std::vector<TResistor> Parts;
    // No value means that nothing limits the boards, which differs from 0.
    std::optional<std::uint64_t> Builds;
};

class StockBuildsOfARecord : public ::testing::TestWithParam<BuildsCase> {};

TEST_P(StockBuildsOfARecord, AreTheFewestAnyOfItsPartsAllows)
{
    const BuildsCase& c = GetParam();
    EXPECT_EQ(Stock.BuildsOf(RecordOf(c.Parts)), c.Builds);
}

// A count is divided by the uses on one board and rounded down: 10 pieces used twice allow 5
// boards, 7 used three times allow 2. The smallest result decides.
INSTANTIATE_TEST_SUITE_P(Records, StockBuildsOfARecord,
                         ::testing::ValuesIn(std::vector<BuildsCase>{
                             {"each part once", {Part(1000, 1), Part(2200, 1)}, 7},
                             {"a value used twice needs two a board", {Part(1000, 1), Part(1000, 1), Part(2200, 1)}, 5},
                             {"a value used three times", {Part(2200, 1), Part(2200, 1), Part(2200, 1)}, 2},
                             {"a part without a count sets no limit", {Part(3300, 1), Part(1000, 1)}, 10},
                             {"no part counted", {Part(3300, 1), Part(3300, 1)}, std::nullopt},
                             {"a part the list does not hold", {Part(3300, 5)}, std::nullopt},
                             {"another tolerance is another part", {Part(1000, 5), Part(2200, 1)}, 7},
                             {"none left of one part", {Part(4700, 1), Part(1000, 1)}, 0},
                         }),
                         testing::ByRowName{});

TEST(StockBuilds, KeepTheRecordsBuiltAtLeastTheBoardsAsked)
{
    const ResultRecord twice = RecordOf({Part(1000, 1), Part(1000, 1)});
    // Ten pieces at two a board make exactly 5, so asking for 5 keeps the record and asking for 6
    // drops it.
    const auto counted = Stock.Counted(twice, 5);
    ASSERT_TRUE(counted.has_value());
    EXPECT_EQ(counted->BuildsPossible, 5.0);
    EXPECT_FALSE(Stock.Counted(twice, 6).has_value());
    EXPECT_EQ(Stock.Counted(twice, std::nullopt)->BuildsPossible, 5.0);
}

TEST(StockBuilds, LeaveUnlimitedRecordsWithoutAFigure)
{
    const auto counted = Stock.Counted(RecordOf({Part(3300, 1)}), 1000000);
    ASSERT_TRUE(counted.has_value());
    // NaN stands for no figure, and needs isnan because it compares unequal even to itself.
    EXPECT_TRUE(std::isnan(counted->BuildsPossible));
}

TEST(StockBuilds, AreEmptyForAListWithoutCounts)
{
    EXPECT_TRUE(StockBuilds(StockCounts::FromList("begin\n1000,1\nend\n", ".")).Empty());
    EXPECT_FALSE(Stock.Empty());
}

}  // namespace
}  // namespace zarvell

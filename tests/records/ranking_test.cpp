#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "records/ranking.h"
#include "support/row_names.h"

namespace zarvell {
namespace {

using testing::PrintTo;

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

struct Figures {
    double Low;
    double High;
    double Nominal;
    int Distinct;
    std::uint64_t Order;
};

ResultRecord RecordOf(const Figures& f)
{
    ResultRecord record;
    record.LowDeviation = f.Low;
    record.HighDeviation = f.High;
    record.NominalDeviation = f.Nominal;
    record.DistinctValues = f.Distinct;
    record.SearchOrder = f.Order;
    return record;
}

struct RankRow {
    const char* Name;
    Figures Better;
    Figures Worse;
};

class Ranking : public ::testing::TestWithParam<RankRow> {};

TEST_P(Ranking, BetterRanksBeforeWorseAndNeverTheOtherWay)
{
    const ResultRecord better = RecordOf(GetParam().Better), worse = RecordOf(GetParam().Worse);
    EXPECT_TRUE(RanksBefore(better, worse));
    EXPECT_FALSE(RanksBefore(worse, better));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Ranking,
    ::testing::Values(
        RankRow{"SmallerGuaranteedErrorFirst", {-0.5, 0.4, 0.3, 3, 9}, {-0.6, 0.1, 0.0, 1, 0}},
        RankRow{"GuaranteedErrorIsTheLargerSide", {-0.9, 0.2, 0.0, 1, 5}, {-0.1, 0.95, 0.0, 1, 0}},
        RankRow{"NegativeSideCountsByItsSize", {-0.2, 0.3, 0.0, 1, 5}, {-0.4, 0.1, 0.0, 1, 0}},
        RankRow{"TieGoesToTheSmallerNominalError", {-1.0, 1.0, -0.1, 3, 9}, {-1.0, 1.0, 0.2, 1, 0}},
        RankRow{"ThenToFewerDistinctValues", {-1.0, 1.0, 0.1, 1, 9}, {-1.0, 1.0, -0.1, 2, 0}},
        RankRow{"ThenToTheEarlierFound", {-1.0, 1.0, 0.1, 2, 3}, {-1.0, 1.0, 0.1, 2, 4}},
        RankRow{"NoFigureRanksAfterAnyFigure", {-50.0, 99.0, 0.0, 3, 9}, {NaN, NaN, NaN, 1, 0}},
        RankRow{"InfiniteErrorRanksAfterAnyFiniteOne", {-1e300, 1e300, 0.0, 3, 9}, {-1.0, Inf, 0.0, 1, 0}},
        RankRow{"RecordsWithoutFiguresKeepSearchOrder", {NaN, NaN, NaN, 2, 1}, {NaN, NaN, NaN, 2, 2}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(Ranking, WorstErrorOfATargetOfZeroIsInfinite)
{
    EXPECT_EQ(WorstErrorPercent(RecordOf({NaN, 0.0, 0.0, 1, 0})), Inf);
    EXPECT_EQ(WorstErrorPercent(RecordOf({-2.5, 1.5, 0.0, 1, 0})), 2.5);
}

TEST(Ranking, EqualRecordsRankNeitherWay)
{
    const ResultRecord record = RecordOf({NaN, 1.0, NaN, 2, 7});
    EXPECT_FALSE(RanksBefore(record, record));
}

}  // namespace
}  // namespace zarvell

/*
 * These tests pin down the order in which results are ranked. RanksBefore compares the guaranteed
 * error, which is the larger of the two deviations by size, then the number of distinct values,
 * the nominal error and finally the search order. Errors are compared as the table shows them, to
 * three decimals, so that rows that look alike are separated by the next criterion. Missing and
 * infinite figures must still give a consistent order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <limits>

#include "library/number_format.h"
#include "records/ranking.h"
#include "support/row_names.h"

namespace zarvell {
namespace {

using testing::PrintTo;

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

// The rows below fill these by position: low deviation, high deviation, nominal deviation,
// distinct values, search order.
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

// Rows such as SmallerGuaranteedErrorFirst give the better record the worse figures in the later
// criteria, so it can win only by the criterion under test.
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

// Two errors tie when they show the same three decimals: 1.40002 and 1.4 both show 1.400, while
// 1.4004 and 1.4006 show 1.400 and 1.401. The double 0.0625 is an exact half and rounds up to
// 0.063, so it loses to 0.062 despite its fewer distinct values.
INSTANTIATE_TEST_SUITE_P(
    Cases, Ranking,
    ::testing::Values(
        RankRow{"SmallerGuaranteedErrorFirst", {-0.5, 0.4, 0.3, 3, 9}, {-0.6, 0.1, 0.0, 1, 0}},
        RankRow{"GuaranteedErrorIsTheLargerSide", {-0.9, 0.2, 0.0, 1, 5}, {-0.1, 0.95, 0.0, 1, 0}},
        RankRow{"NegativeSideCountsByItsSize", {-0.2, 0.3, 0.0, 1, 5}, {-0.4, 0.1, 0.0, 1, 0}},
        RankRow{"ErrorsApartByAShownThousandthDoNotTie", {-1.4004, 0.1, 0.3, 3, 9}, {-1.4006, 0.1, 0.0, 1, 0}},
        RankRow{"ErrorsApartOnlyBelowTheShownThousandthTieAndFewerValuesWin", {-1.40002, 0.1, 0.3, 2, 9},
                {-1.4, 0.1, 0.0, 3, 0}},
        RankRow{"AnErrorShownAsTheSameThousandthTiesThoughItsScaledProductRoundsUp", {-1.3995, 0.1, 0.3, 2, 9},
                {-1.399, 0.1, 0.0, 3, 0}},
        RankRow{"AnExactHalfThousandthRoundsUpAsTheTableShowsIt", {-0.062, 0.0, 0.3, 3, 9},
                {-0.0625, 0.0, 0.0, 1, 0}},
        RankRow{"FewerDistinctValuesWinOverASmallerNominalError", {-1.0, 1.0, 0.3, 1, 9}, {-1.0, 1.0, 0.0, 2, 0}},
        RankRow{"ThenToTheSmallerNominalError", {-1.0, 1.0, -0.1, 2, 9}, {-1.0, 1.0, 0.2, 2, 0}},
        RankRow{"NominalErrorsApartOnlyBelowTheShownThousandthTie", {-1.0, 1.0, 0.10004, 2, 3},
                {-1.0, 1.0, -0.1, 2, 4}},
        RankRow{"ThenToTheEarlierFound", {-1.0, 1.0, 0.1, 2, 3}, {-1.0, 1.0, 0.1, 2, 4}},
        RankRow{"AFiniteNominalErrorBeforeNone", {-1.0, 1.0, 0.1, 2, 9}, {-1.0, 1.0, NaN, 2, 0}},
        RankRow{"NoFigureRanksAfterAnyFigure", {-50.0, 99.0, 0.0, 3, 9}, {NaN, NaN, NaN, 1, 0}},
        RankRow{"InfiniteErrorRanksAfterAnyFiniteOne", {-1e300, 1e300, 0.0, 3, 9}, {-1.0, Inf, 0.0, 1, 0}},
        RankRow{"TheLargestFiniteErrorRanksBeforeNone", {-1.7e308, 0.0, 0.0, 3, 9}, {NaN, 0.0, 0.0, 1, 0}},
        RankRow{"ErrorsTooLargeForWholeThousandthsStillOrder", {-9.3e15, 0.0, 0.0, 3, 9}, {-9.4e15, 0.0, 0.0, 1, 0}},
        RankRow{"HugeErrorsOrderAcrossTheRoundedRange", {-4e12, 0.0, 0.0, 3, 9}, {-5e12, 0.0, 0.0, 1, 0}},
        RankRow{"RecordsWithoutFiguresKeepSearchOrder", {NaN, NaN, NaN, 2, 1}, {NaN, NaN, NaN, 2, 2}}),
    [](const auto& info) { return std::string(info.param.Name); });

// Whether two guaranteed errors tie in the ranking: if they do, fewer distinct values
// decide, so the larger error with fewer values goes first.
bool RankAsEqualErrors(double smaller, double larger)
{
    // Each error goes in as a negative low deviation beside a high one of 0, so it is itself the
    // guaranteed error. Without a tie the smaller error would go first and this would be false.
    return RanksBefore(RecordOf({-larger, 0.0, 0.0, 1, 1}), RecordOf({-smaller, 0.0, 0.0, 2, 0}));
}

// Just below, on and just above the half thousandths between shown values, where a
// rounding of the scaled product rather than of the error itself would part from the table.
TEST(Ranking, ErrorsTieExactlyWhenTheTableShowsThemAlike)
{
    // Near the last value doubles lie about 0.0005 apart, so single steps there are as large as
    // the half thousandth itself.
    for (const double thousandths : {0.0, 1.0, 62.0, 1400.0, 2675.0, 123456.0, 98765432.0, 4398046511102999.0}) {
        const double shown = thousandths / 1000.0;
        const double half = (thousandths + 0.5) / 1000.0;
        double near = half;
        // Four steps down and then eight values going up cover four doubles below the half, the
        // half itself and three above it. For 62 thousandths that is the neighbourhood of 0.0625.
        for (int step = 0; step < 4; ++step)
            near = std::nextafter(near, 0.0);
        for (int step = 0; step < 8; ++step, near = std::nextafter(near, Inf)) {
            for (const double other : {shown, (thousandths + 1.0) / 1000.0}) {
                // The helper needs the smaller error first, and the stepped value may fall on
                // either side of the shown one.
                const double smaller = std::min(near, other), larger = std::max(near, other);
                EXPECT_EQ(RankAsEqualErrors(smaller, larger), FixedDigits(smaller, 3) == FixedDigits(larger, 3))
                    << std::setprecision(17) << smaller << " and " << larger;
            }
        }
    }
}

TEST(Ranking, WorstErrorOfATargetOfZeroIsInfinite)
{
    // A missing deviation makes the whole error infinite even though the other side is 0, so such
    // a record goes behind those with finite errors.
    EXPECT_EQ(WorstErrorPercent(RecordOf({NaN, 0.0, 0.0, 1, 0})), Inf);
    EXPECT_EQ(WorstErrorPercent(RecordOf({-2.5, 1.5, 0.0, 1, 0})), 2.5);
}

TEST(Ranking, EqualRecordsRankNeitherWay)
{
    // Sorting needs a strict order, in which a record never goes before itself; the NaN figures
    // are there because comparisons with them could break this.
    const ResultRecord record = RecordOf({NaN, 1.0, NaN, 2, 7});
    EXPECT_FALSE(RanksBefore(record, record));
}

}  // namespace
}  // namespace zarvell

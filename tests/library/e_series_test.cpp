/*
 * Checks the tables of preferred resistor values against the formula they come from, against each
 * other and by name. The parameterised tests take a series, its expected size and its exceptions
 * from SeriesCases. The plain tests then compare whole series and try names that must be refused.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "library/e_series.h"
#include "support/row_names.h"

namespace zarvell {
namespace {

using testing::PrintTo;

struct SeriesCase {
    std::string Name;
    ESeries Series;
    // Also the divisor of the formula's exponent, so the size check comes before the values are
    // compared.
    std::size_t Count;
    // The positions whose value is not the geometric one rounded, and what they hold.
    std::vector<std::pair<std::size_t, int>> Irregular;
};

const SeriesCase SeriesCases[] = {
    {"E3", ESeries::E3, 3, {{1, 22}, {2, 47}}},
    {"E6", ESeries::E6, 6, {{3, 33}, {4, 47}}},
    {"E12", ESeries::E12, 12, {{5, 27}, {6, 33}, {7, 39}, {8, 47}, {11, 82}}},
    {"E24", ESeries::E24, 24, {{10, 27}, {11, 30}, {12, 33}, {13, 36}, {14, 39}, {15, 43}, {16, 47}, {22, 82}}},
    {"E48", ESeries::E48, 48, {}},
    {"E96", ESeries::E96, 96, {}},
    {"E192", ESeries::E192, 192, {{185, 920}}},
};

// The leading :: matters: inside zarvell, plain testing means zarvell::testing, where ByRowName
// lives, and not GoogleTest.
class ESeriesTable : public ::testing::TestWithParam<SeriesCase> {};

TEST_P(ESeriesTable, HoldsTheRoundedGeometricValuesButTheStandardsOwn)
{
    const SeriesCase& c = GetParam();
    const auto mantissas = ESeriesMantissas(c.Series);
    ASSERT_EQ(mantissas.size(), c.Count);
    // Mantissas are whole numbers, so the formula is scaled to their digits: 10 for two digits,
    // 100 for three.
    const double scale = std::pow(10.0, ESeriesDigits(c.Series) - 1);
    for (std::size_t n = 0; n < mantissas.size(); ++n) {
        const auto irregular = std::ranges::find(c.Irregular, n, &std::pair<std::size_t, int>::first);
        // For E6 at position 3 this is 10 * 10^(3/6) = 31.6, rounded to 32, while the row lists 33
        // there and that is what the table must hold.
        const int geometric = static_cast<int>(std::lround(scale * std::pow(10.0, double(n) / double(c.Count))));
        if (irregular == c.Irregular.end())
            EXPECT_EQ(mantissas[n], geometric) << n;
        else
            EXPECT_EQ(mantissas[n], irregular->second) << n << ", not the geometric " << geometric;
    }
}

TEST_P(ESeriesTable, IsFoundByItsNameInAnyCase)
{
    const SeriesCase& c = GetParam();
    EXPECT_EQ(ESeriesName(c.Series), c.Name);
    EXPECT_EQ(ESeriesNamed(c.Name), c.Series);
    std::string lower = c.Name;
    lower[0] = 'e';
    EXPECT_EQ(ESeriesNamed(lower), c.Series);
}

INSTANTIATE_TEST_SUITE_P(Series, ESeriesTable, ::testing::ValuesIn(SeriesCases), testing::ByRowName());

// Each coarser series is a pick from a finer one: E3 to E12 from E24, E48 every second of
// E96, E96 every second of E192.
TEST(ESeries, CoarserSeriesArePicksFromFinerOnes)
{
    const auto e24 = ESeriesMantissas(ESeries::E24);
    const std::set<int> inE24(e24.begin(), e24.end());
    for (const ESeries series : {ESeries::E3, ESeries::E6, ESeries::E12})
        for (const int mantissa : ESeriesMantissas(series))
            EXPECT_TRUE(inE24.contains(mantissa)) << ESeriesName(series) << " " << mantissa;
    const auto everySecond = [](ESeries coarse, ESeries fine) {
        // The size check keeps f[2 * n] in range. A failed ASSERT leaves just this lambda, so the
        // next pair of series is still compared.
        const auto c = ESeriesMantissas(coarse), f = ESeriesMantissas(fine);
        ASSERT_EQ(f.size(), 2 * c.size());
        for (std::size_t n = 0; n < c.size(); ++n)
            EXPECT_EQ(c[n], f[2 * n]) << ESeriesName(coarse) << " " << n;
    };
    everySecond(ESeries::E48, ESeries::E96);
    everySecond(ESeries::E96, ESeries::E192);
}

TEST(ESeries, OtherNamesAreNoSeries)
{
    // E1920 begins with a valid name and "E24 " ends with a blank, so matching a prefix or
    // trimming the text would wrongly accept them.
    for (const char* name : {"E5", "E", "E 24", "24", "E24 ", "", "E1920"})
        EXPECT_FALSE(ESeriesNamed(name)) << name;
}

}  // namespace
}  // namespace zarvell

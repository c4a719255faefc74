/*
 * Checks the rules for joining two resistors in series or in parallel: value, tolerance, validity
 * and the arithmetic faults thrown. Tables of rows drive the result and failure cases, single
 * tests pin down the equal-tolerance shortcut, and a random comparison ties the value-only
 * functions to the full ones.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <random>
#include <string>

#include "support/row_names.h"
#include "engine/combine.h"
#include "library/zarvell_error.h"

namespace zarvell {
namespace {

using testing::PrintTo;

// An invalid result is compared in full, so its value of 1 and tolerance of 0.5 are part of the
// expected outcome.
constexpr TResistor Invalid{1.0, 0.5, false};

struct CombineCase {
    const char* Name;
    bool Series;
    TResistor A;
    TResistor B;
    TResistor Expected;
};

// Instantiated tests run as Rules/Combine, which is why plain tests can also use the suite name
// Combine without this fixture.
class Combine : public ::testing::TestWithParam<CombineCase> {};

TEST_P(Combine, GivesValueToleranceAndValidity)
{
    const CombineCase& c = GetParam();
    // Both orders are tried, since swapping the resistors must not change the result.
    for (const auto& [first, second] : {std::pair{c.A, c.B}, std::pair{c.B, c.A}}) {
        const TResistor r = c.Series ? CombineSeries(first, second) : CombineParallel(first, second);
        EXPECT_DOUBLE_EQ(r.Value, c.Expected.Value);
        EXPECT_DOUBLE_EQ(r.Tol, c.Expected.Tol);
        EXPECT_EQ(r.Valid, c.Expected.Valid);
    }
}

// Series tolerances add as absolute amounts: 100 at 0.01 and 300 at 0.05 give 1 + 15 = 16, which
// is 0.04 of 400. Equal parallel values weigh equally, so 0.01 and 0.05 average to 0.03. A value
// below 1e-10 shorts a parallel pair to exactly zero, while 1e-10 itself does not. Invalidity
// takes precedence over a short.
const CombineCase CombineCases[] = {
    {"SeriesEqualTolerances", true, {100, 0.01, true}, {100, 0.01, true}, {200, 0.01, true}},
    {"SeriesAbsoluteTolerancesAdd", true, {100, 0.01, true}, {300, 0.05, true}, {400, 0.04, true}},
    {"SeriesOfZerosAtOneTolerance", true, {0, 0.02, true}, {0, 0.02, true}, {0, 0.02, true}},
    {"SeriesWithInvalid", true, {100, 0.01, true}, {5, 0.01, false}, Invalid},
    {"ParallelWeightedByConductance", false, {100, 0.01, true}, {100, 0.05, true}, {50, 0.03, true}},
    {"ParallelWithZeroShorts", false, {100, 0.01, true}, {0, 0.05, true}, {0, 0, true}},
    {"ParallelNearZeroShorts", false, {100, 0.01, true}, {5e-11, 0.05, true}, {0, 0, true}},
    {"ParallelAtBandEdgeIsNoShort", false, {1e-10, 0.01, true}, {1e-10, 0.01, true}, {5e-11, 0.01, true}},
    {"ParallelWithInvalid", false, {5, 0.01, false}, {0, 0.05, true}, Invalid},
};

INSTANTIATE_TEST_SUITE_P(Rules, Combine, ::testing::ValuesIn(CombineCases), testing::ByRowName());

TEST(Combine, EqualTolerancesAreCopiedExactly)
{
    const TResistor r = CombineSeries({0.1, 0.007, true}, {0.2, 0.007, true});
    // Exact equality shows the shared tolerance is passed on; recomputing it as a weighted mean
    // could change the last bit.
    EXPECT_EQ(r.Tol, 0.007);
    EXPECT_EQ(CombineParallel({33, 0.003, true}, {47, 0.003, true}).Tol, 0.003);
}

struct FailureCase {
    const char* Name;
    bool Series;
    TResistor A;
    TResistor B;
    FloatFault Fault;
};

class CombineFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(CombineFailure, ThrowsTheArithmeticFault)
{
    const FailureCase& c = GetParam();
    try {
        (void)(c.Series ? CombineSeries(c.A, c.B) : CombineParallel(c.A, c.B));
        // Reached only when nothing was thrown; a combination that returns normally is a failure
        // here.
        FAIL() << "no error";
    } catch (const FloatError& error) {
        EXPECT_EQ(error.Fault(), c.Fault);
    }
}

// With unequal tolerances the series rule divides by the summed value: a nonzero amount over zero
// is DivideByZero, zero over zero is InvalidOperation. Two times 1.5e308 exceeds the largest
// double, about 1.8e308.
const FailureCase FailureCases[] = {
    {"SeriesSumZeroDifferentTolerances", true, {100, 0.01, true}, {-100, 0.05, true}, FloatFault::DivideByZero},
    {"SeriesTwoZerosDifferentTolerances", true, {0, 0.01, true}, {0, 0.05, true}, FloatFault::InvalidOperation},
    {"SeriesOverflow", true, {1.5e308, 0.01, true}, {1.5e308, 0.01, true}, FloatFault::Overflow},
    {"ParallelValueAndItsNegative", false, {100, 0.01, true}, {-100, 0.01, true}, FloatFault::DivideByZero},
};

INSTANTIATE_TEST_SUITE_P(Rules, CombineFailure, ::testing::ValuesIn(FailureCases), testing::ByRowName());

TEST(Combine, SeriesValueAndItsNegativeAtOneToleranceIsZero)
{
    // Equal tolerances need no division by the sum, so the zero total that throws in the failure
    // table is a valid result here.
    const TResistor r = CombineSeries({100, 0.01, true}, {-100, 0.01, true});
    EXPECT_EQ(r.Value, 0);
    EXPECT_TRUE(r.Valid);
}

TEST(CombinationValues, AreTheRulesValuesToTheLastBitInEitherOrder)
{
    std::mt19937_64 rng(2024);
    std::uniform_real_distribution<double> exponent(-6, 15), tolerance(0, 0.3);
    for (int i = 0; i < 20000; ++i) {
        const TResistor a{std::pow(10.0, exponent(rng)), tolerance(rng), true};
        const TResistor b{std::pow(10.0, exponent(rng)), tolerance(rng), true};
        // The arguments are swapped between the two calls, so one comparison covers both the value
        // and its independence of order.
        ASSERT_EQ(std::bit_cast<std::uint64_t>(SeriesValue(a.Value, b.Value)),
                  std::bit_cast<std::uint64_t>(CombineSeries(b, a).Value));
        ASSERT_EQ(std::bit_cast<std::uint64_t>(ParallelValue(a.Value, b.Value)),
                  std::bit_cast<std::uint64_t>(CombineParallel(b, a).Value));
    }
}

TEST(FloatErrorText, NamesTheFault)
{
    EXPECT_STREQ(FloatError(FloatFault::DivideByZero).what(), "Floating point division by zero");
    EXPECT_STREQ(FloatError(FloatFault::InvalidOperation).what(), "Invalid floating point operation");
    EXPECT_STREQ(FloatError(FloatFault::Overflow).what(), "Floating point overflow");
}

}  // namespace
}  // namespace zarvell

/*
 * Runs ReadFieldText over a table of texts as they may stand in an input field, half-typed ones
 * included. A text that is no number reads as zero, while a number is rounded to the decimals of
 * its TFieldSpec and held within its range.
 */
#include <gtest/gtest.h>

#include "library/numeric_field.h"
#include "support/row_names.h"

namespace zarvell::testing {

// The spec and the decimal separator belong to the row because the same text can read differently
// under another pair.
struct TFieldTextCase {
    const char* Name;
    const char* Text;
    TFieldSpec Spec;
    const char* DecimalSeparator;
    double Value;
};

class FieldTextReading : public ::testing::TestWithParam<TFieldTextCase> {};

TEST_P(FieldTextReading, GivesTheNumberTheFieldHolds)
{
    const TFieldTextCase& row = GetParam();
    // An exact comparison: the rounded 2.345 must be the same double as the literal 2.35, not
    // merely close to it.
    EXPECT_EQ(ReadFieldText(row.Text, row.Spec, row.DecimalSeparator), row.Value);
}

// Numbers outside the range move to its nearer end: in FixedTolField 150 reads as 100 and -5 as 0.
// The text has to be a number as a whole, so \"1,5\" with a point as separator gives 0 and not 1.
INSTANTIATE_TEST_SUITE_P(
    Table, FieldTextReading,
    ::testing::Values(TFieldTextCase{"EmptyReadsZero", "", PlainField, ".", 0.0},
                      TFieldTextCase{"LoneMinusReadsZero", "-", PlainField, ".", 0.0},
                      TFieldTextCase{"LonePointReadsZero", ".", PlainField, ".", 0.0},
                      TFieldTextCase{"LettersReadZero", "abc", PlainField, ".", 0.0},
                      TFieldTextCase{"TrailingPointIsTheWholeNumber", "12.", PlainField, ".", 12.0},
                      TFieldTextCase{"LeadingPointIsAFraction", ".5", PlainField, ".", 0.5},
                      TFieldTextCase{"NegativeInAPlainField", "-2.5", PlainField, ".", -2.5},
                      TFieldTextCase{"RoundedToTwoDecimalsHalfAwayFromZero", "2.345", PlainField, ".", 2.35},
                      TFieldTextCase{"SixDecimalsKeptInARatioField", "0.123456", RatioField, ".", 0.123456},
                      TFieldTextCase{"AboveTheRangeReadsItsTop", "150", FixedTolField, ".", 100.0},
                      TFieldTextCase{"BelowTheRangeReadsItsBottom", "-5", FixedTolField, ".", 0.0},
                      TFieldTextCase{"CommaWhereItIsTheDecimalSeparator", "1,5", PlainField, ",", 1.5},
                      TFieldTextCase{"CommaWhereItIsNotReadsZero", "1,5", PlainField, ".", 0.0},
                      TFieldTextCase{"GroupedTextIsNoNumber", "1,000", PlainField, ".", 0.0}), testing::ByRowName());

}  // namespace zarvell::testing

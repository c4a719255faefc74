/*
 * Checks how the text typed into a number field becomes the number the field holds. Both tables
 * use FieldTextCase rows: one goes through ReadFieldText, the other through
 * ReadResistanceFieldText, which also takes shorthand such as 4k7. The rows show text that is no
 * number giving zero, and a number being rounded and held within its field's range as the
 * FieldSpec says.
 */
#include <gtest/gtest.h>

#include "library/field_spec.h"
#include "support/row_names.h"

namespace zarvell::testing {

struct FieldTextCase {
    const char* Name;
    const char* Text;
    // Decides the decimals, the range and whether digits beyond the decimals are kept.
    FieldSpec Spec;
    // The one character taken as the decimal mark: 1,5 is 1.5 with a comma here and no number at
    // all with a point.
    const char* DecimalSeparator;
    double Value;
};

class FieldTextReading : public ::testing::TestWithParam<FieldTextCase> {};

TEST_P(FieldTextReading, GivesTheNumberTheFieldHolds)
{
    const FieldTextCase& row = GetParam();
    // Doubles are compared with ==, without a tolerance, so a full-precision field must give back
    // the very double the text stands for.
    EXPECT_EQ(ReadFieldText(row.Text, row.Spec, row.DecimalSeparator), row.Value);
}

// Text is accepted or refused as a whole: 1,000 with a point as separator gives 0, neither 1 nor
// 1000. Out-of-range numbers move to the nearest bound, so 150 in a field ending at 100 reads 100,
// and -300 degrees reads -273.15. Full precision switches off the rounding but not the range:
// 0.00004 survives, while -0.001 still becomes 0.
INSTANTIATE_TEST_SUITE_P(
    Table, FieldTextReading,
    ::testing::Values(FieldTextCase{"EmptyReadsZero", "", PlainField, ".", 0.0},
                      FieldTextCase{"LoneMinusReadsZero", "-", PlainField, ".", 0.0},
                      FieldTextCase{"LonePointReadsZero", ".", PlainField, ".", 0.0},
                      FieldTextCase{"LettersReadZero", "abc", PlainField, ".", 0.0},
                      FieldTextCase{"TrailingPointIsTheWholeNumber", "12.", PlainField, ".", 12.0},
                      FieldTextCase{"LeadingPointIsAFraction", ".5", PlainField, ".", 0.5},
                      FieldTextCase{"NegativeInAPlainField", "-2.5", PlainField, ".", -2.5},
                      FieldTextCase{"RoundedToTwoDecimalsHalfAwayFromZero", "2.345", PlainField, ".", 2.35},
                      FieldTextCase{"SixDecimalsKeptInARatioField", "0.123456", RatioField, ".", 0.123456},
                      FieldTextCase{"AboveTheRangeReadsItsTop", "150", FixedTolField, ".", 100.0},
                      FieldTextCase{"BelowTheRangeReadsItsBottom", "-5", FixedTolField, ".", 0.0},
                      FieldTextCase{"CommaWhereItIsTheDecimalSeparator", "1,5", PlainField, ",", 1.5},
                      FieldTextCase{"CommaWhereItIsNotReadsZero", "1,5", PlainField, ".", 0.0},
                      FieldTextCase{"GroupedTextIsNoNumber", "1,000", PlainField, ".", 0.0},
                      FieldTextCase{"FullPrecisionKeepsWhatIsBeyondTheDecimals", "0.00004", NonNegativeFineField, ".",
                                    0.00004},
                      FieldTextCase{"FullPrecisionKeepsEveryDigit", "0.025509242898235973", NonNegativeFineField, ".",
                                    0.025509242898235973},
                      FieldTextCase{"FullPrecisionStillKeepsTheRange", "-0.001", NonNegativeField, ".", 0.0},
                      FieldTextCase{"TemperatureBelowAbsoluteZero", "-300", TemperatureField, ".", -273.15},
                      FieldTextCase{"TemperatureAboveAThousand", "1000.5", TemperatureField, ".", 1000.0},
                      FieldTextCase{"TemperatureWithinTheRange", "-40,125", TemperatureField, ",", -40.125}),
    testing::ByRowName());

class ResistanceFieldTextReading : public ::testing::TestWithParam<FieldTextCase> {};

TEST_P(ResistanceFieldTextReading, ReadsShorthandIntoTheNumberTheFieldHolds)
{
    const FieldTextCase& row = GetParam();
    EXPECT_EQ(ReadResistanceFieldText(row.Text, row.Spec, row.DecimalSeparator), row.Value);
}

// The shorthand is expanded before the field's rounding: 0R123 is 0.123 and then 0.12 with two
// decimals, while RatioField keeps six. Case matters, since 1M is a million but 4m7 could be meant
// as milli or mega and reads 0. Plain numbers, negative ones included, go through as in the table
// above.
INSTANTIATE_TEST_SUITE_P(
    Table, ResistanceFieldTextReading,
    ::testing::Values(FieldTextCase{"KiloAsTheDecimalMark", "4k7", PlainField, ".", 4700.0},
                      FieldTextCase{"MegaEndingTheNumber", "1M", PlainField, ".", 1000000.0},
                      FieldTextCase{"OhmsAsTheDecimalMarkRoundedToTheFieldsDecimals", "0R123", PlainField, ".", 0.12},
                      FieldTextCase{"SixDecimalsKeptInARatioField", "0R123456", RatioField, ".", 0.123456},
                      FieldTextCase{"CommaDecimalsBeforeTheLetter", "4,7k", PlainField, ",", 4700.0},
                      FieldTextCase{"APlainNumberReadsAsBefore", "-2.345", PlainField, ".", -2.35},
                      FieldTextCase{"MilliOrMegaIsNoNumber", "4m7", PlainField, ".", 0.0},
                      FieldTextCase{"AnUnfinishedNumberReadsZero", "k", PlainField, ".", 0.0}),
    testing::ByRowName());

}  // namespace zarvell::testing

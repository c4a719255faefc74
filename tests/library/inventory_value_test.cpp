/*
 * Checks the reading of resistances and tolerances from inventory lists, first from cells that
 * hold just the value and then from free descriptions. Rows give the expected value as plain
 * decimal text, which ParseNumber turns into the double to compare with, so a prefix or a per cent
 * conversion must not add a rounding error. A row without that text expects a refusal. The two
 * description tests share DescriptionCase and also expect nothing when different values are named.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "library/inventory_value.h"
#include "library/number_text.h"
#include "support/row_names.h"

namespace zarvell {
namespace {

// Each spelling is read as the double the plain decimal number reads as, compared with ==.
struct ResistanceCase {
    std::string Name;
    std::string Text;
    std::optional<std::string> Plain;  // the same resistance as a plain decimal number; none: refused
};

// A comma is a decimal mark unless it could be a thousands separator: 1,000 and 10,000k are
// refused, while 0,100k is 100 because a grouped number does not start with 0, and 1,0005 has four
// digits after it. A small m is refused as milli, but M and Meg are mega. Blanks may surround the
// value or precede the unit, not split the digits.
std::vector<ResistanceCase> ResistanceCases()
{
    return {
        {"PointAndKilo", "4.7k", "4700"},
        {"CapitalKiloAsMark", "4K7", "4700"},
        {"KiloAsMarkWithOhmSign", "4k7\xCE\xA9", "4700"},
        {"KiloAsMarkWithTheOhmCharacter", "4k7\xE2\x84\xA6", "4700"},
        {"BlankBeforeKiloOhmWord", "10 kOhm", "10000"},
        {"KiloOhmWordWithBlank", "10k ohm", "10000"},
        {"OhmsInCapitals", "10KOHMS", "10000"},
        {"Mega", "1M", "1000000"},
        {"MegaWithBlankAndOhmSign", "2.2 M\xCE\xA9", "2200000"},
        {"MegAsSpiceWritesIt", "1Meg", "1000000"},
        {"FractionOfAnOhm", "0R1", "0.1"},
        {"OhmsLetterEndingTheNumber", "100R", "100"},
        {"PlainOhmsWithBlankAndSign", "470 \xCE\xA9", "470"},
        {"NoBreakSpaceBeforeTheUnit",
         "470\xC2\xA0"
         "ohm",
         "470"},
        {"SurroundingBlanks", "  3k3  ", "3300"},
        {"PlainNumber", "4700", "4700"},
        {"CommaDecimalWithKilo", "4,7k", "4700"},
        {"CommaDecimalWithUnit", "2,2 M\xCE\xA9", "2200000"},
        {"CommaDecimalPlain", "0,1", "0.1"},
        {"ManyDigitsAfterTheMark", "12k345", "12345"},
        {"ZeroOhmJumper", "0R", "0"},
        {"KiloOhmWordJoinedAfterAPoint", "3.3Kohm", "3300"},
        {"KiloOhmsWordAfterABlank", "3.3 kOhms", "3300"},
        {"KiloOhmsJoinedInCapitals", "10Kohms", "10000"},
        {"OhmsLetterAfterFourDigits", "3300R", "3300"},
        {"KiloOhmSignAfterAPoint", "3.3k\xCE\xA9", "3300"},
        {"CommaBeforeThreeDigitsIsRefused", "1,000", std::nullopt},
        {"CommaBeforeThreeDigitsAndKiloIsRefused", "10,000k", std::nullopt},
        {"CommaAfterZeroIsADecimalMark", "0,100k", "100"},
        {"CommaBeforeFourDigitsIsADecimalMark", "1,0005", "1.0005"},
        {"MilliIsRefused", "10m", std::nullopt},
        {"MilliOhmIsRefused", "10 m\xCE\xA9", std::nullopt},
        {"NegativeIsRefused", "-10", std::nullopt},
        {"UnitAloneIsRefused", "\xCE\xA9", std::nullopt},
        {"WordIsRefused", "Resistor", std::nullopt},
        {"ValueWithToleranceIsRefused", "10k 1%", std::nullopt},
        {"CapacitanceIsRefused", "100nF", std::nullopt},
        {"BlankInsideTheDigitsIsRefused", "4 7k", std::nullopt},
        {"EmptyIsRefused", "", std::nullopt},
    };
}

class InventoryResistance : public ::testing::TestWithParam<ResistanceCase> {};

TEST_P(InventoryResistance, ReadsTheSameDoubleAsThePlainNumber)
{
    const ResistanceCase& c = GetParam();
    const std::optional<double> value = ReadInventoryResistance(c.Text);
    // Stops the test when one side has a value and the other has not, so that *value below is not
    // read from an empty optional.
    ASSERT_EQ(value.has_value(), c.Plain.has_value()) << c.Text;
    if (c.Plain) {
        EXPECT_EQ(*value, ParseNumber(*c.Plain, ".").value()) << c.Text;
    }
}

INSTANTIATE_TEST_SUITE_P(Spellings, InventoryResistance, ::testing::ValuesIn(ResistanceCases()), testing::ByRowName{});

// List entries are matched by value, so spellings of one resistance must give the same bits and
// not merely close numbers.
TEST(InventoryResistanceSpellings, OfOneValueAreEqualDoubles)
{
    // The first spelling of a group is the reference. The groups mix prefixes as well as marks,
    // 2M2 with 2200k for instance, so different scale factors have to end in the same double.
    const std::vector<std::vector<std::string>> groups{
        {"4k7", "4.7k", "4K7", "4700", "4,7k", "4.7 kOhm", "4700R"},
        {"0R29", "0.29", "0,29 \xCE\xA9", "0.29 ohm"},
        {"2M2", "2.2M", "2200k", "2200000", "2,2 M\xCE\xA9"},
        {"8k2", "8.2k", "8200", "8.2e3"},
        {"3k3", "3.3K", "3.3Kohm", "3.3 kOhms", "3.3k\xCE\xA9", "3300R", "3,3 k\xCE\xA9"},
    };
    for (const auto& group : groups)
        for (const std::string& spelling : group)
            EXPECT_EQ(ReadInventoryResistance(spelling), ReadInventoryResistance(group.front()))
                << spelling << " against " << group.front();
}

struct ToleranceCase {
    std::string Name;
    std::string Text;
    // True for a column that holds fractions of one, where 0.01 means 1 per cent. A per cent sign
    // in the text overrides it.
    bool Fraction;
    std::optional<std::string> Percent;  // the tolerance in per cent as a plain number; none: refused
};

class InventoryTolerance : public ::testing::TestWithParam<ToleranceCase> {};

TEST_P(InventoryTolerance, ReadsPerCent)
{
    const ToleranceCase& c = GetParam();
    const std::optional<double> value = ReadInventoryTolerance(c.Text, c.Fraction);
    ASSERT_EQ(value.has_value(), c.Percent.has_value()) << c.Text;
    if (c.Percent) {
        EXPECT_EQ(*value, ParseNumber(*c.Percent, ".").value()) << c.Text;
    }
}

// FractionMovedExactly is there because 0.07 * 100 in doubles is 7.000000000000001; the result has
// to equal 7. A leading plus-minus is dropped, but a lone minus is refused. The literals with \xB1
// are split before the digit because a hex escape takes in all hex digits that follow it.
INSTANTIATE_TEST_SUITE_P(Spellings, InventoryTolerance,
                         ::testing::ValuesIn(std::vector<ToleranceCase>{
                             {"PerCentSign", "1%", false, "1"},
                             {"PlusMinusAndBlank",
                              "\xC2\xB1"
                              "1 %",
                              false, "1"},
                             {"PlusSlashMinus", "+/-5%", false, "5"},
                             {"BareNumberIsPerCent", "1", false, "1"},
                             {"FractionOfAPerCent", "0.1%", false, "0.1"},
                             {"CommaDecimal", "0,5 %", false, "0.5"},
                             {"FractionColumn", "0.01", true, "1"},
                             {"FractionMovedExactly", "0.07", true, "7"},
                             {"FractionWithCommaDecimal", "0,005", true, "0.5"},
                             {"PerCentSignInAFractionColumn", "1%", true, "1"},
                             {"NegativeIsRefused", "-1%", false, std::nullopt},
                             {"WordIsRefused", "tight", false, std::nullopt},
                             {"SignAloneIsRefused", "%", false, std::nullopt},
                             {"EmptyIsRefused", "", false, std::nullopt},
                         }),
                         testing::ByRowName{});

// Serves both description tests, so Plain is in ohms for one and in per cent for the other.
struct DescriptionCase {
    std::string Name;
    std::string Text;
    std::optional<std::string> Plain;
};

class DescriptionResistance : public ::testing::TestWithParam<DescriptionCase> {};

TEST_P(DescriptionResistance, FindsTheOneResistanceNamed)
{
    const DescriptionCase& c = GetParam();
    const std::optional<double> value = FindResistanceInDescription(c.Text);
    // Finding nothing and finding two different values look the same to the caller: both give an
    // empty result.
    ASSERT_EQ(value.has_value(), c.Plain.has_value()) << c.Text;
    if (c.Plain) {
        EXPECT_EQ(*value, ParseNumber(*c.Plain, ".").value()) << c.Text;
    }
}

// A number counts as a resistance when a prefix or an ohm unit goes with it, even as the next
// word, as in 470 OHM. Bare numbers such as 470 or the package size 0603 do not, nor does the 10K
// inside a part number. Ratings such as 100mW, 75V and 100ppm are passed over. Naming 10K twice in
// different spellings is still one value, while 10K and 4K7 together are ambiguous.
INSTANTIATE_TEST_SUITE_P(Descriptions, DescriptionResistance,
                         ::testing::ValuesIn(std::vector<DescriptionCase>{
                             {"DistributorStyle", "RES SMD 4.7K OHM 1% 1/10W 0603", "4700"},
                             {"NumberThenOhmWord", "RES 470 OHM 5% 1/4W AXIAL", "470"},
                             {"NumberThenKiloOhmWord", "Resistor 10 kOhm 0805", "10000"},
                             {"AssemblerStyle",
                              "100mW Thick Film Resistors 75V \xC2\xB1"
                              "1% \xC2\xB1"
                              "100ppm 10k\xCE\xA9 0603",
                              "10000"},
                             {"ShorthandAmongWords", "Chip resistor 4K7 0402", "4700"},
                             {"TrailingComma", "Resistor, 2.2M\xCE\xA9, 1%", "2200000"},
                             {"SameValueTwice", "10K 10k\xCE\xA9 resistor", "10000"},
                             {"TwoDifferentValuesAreAmbiguous", "Divider kit 10K and 4K7", std::nullopt},
                             {"PackageAndPartNumbersOnly", "RC0603FR-0710KL 0603 1206", std::nullopt},
                             {"Capacitor", "CAP CER 100NF 50V X7R 0603", std::nullopt},
                             {"NumberWithoutAUnit", "Resistor 470 0603", std::nullopt},
                             {"PackageBeforeAValueWithItsUnit", "Thick Film Resistors - SMD 0603 1Kohms +/-1%", "1000"},
                             {"DistributorCart", "Thick Film Resistors - SMD 1/10watt 3.3Kohm 1% 100ppm", "3300"},
                             {"Empty", "", std::nullopt},
                         }),
                         testing::ByRowName{});

class DescriptionTolerance : public ::testing::TestWithParam<DescriptionCase> {};

TEST_P(DescriptionTolerance, FindsTheOneToleranceNamed)
{
    const DescriptionCase& c = GetParam();
    const std::optional<double> value = FindToleranceInDescription(c.Text);
    ASSERT_EQ(value.has_value(), c.Plain.has_value()) << c.Text;
    if (c.Plain) {
        EXPECT_EQ(*value, ParseNumber(*c.Plain, ".").value()) << c.Text;
    }
}

// Here a per cent sign is needed, with or without a blank before it, whereas
// ReadInventoryTolerance also takes a bare number. 25ppm is not a tolerance. 1% and 1 % in one
// text agree and give 1; 1% and 5% give nothing.
INSTANTIATE_TEST_SUITE_P(Descriptions, DescriptionTolerance,
                         ::testing::ValuesIn(std::vector<DescriptionCase>{
                             {"PlusMinusSign",
                              "4.7k\xCE\xA9 \xC2\xB1"
                              "1%",
                              "1"},
                             {"BlankBeforeThePerCentSign", "RES 10K 1 % 0603", "1"},
                             {"PlusSlashMinus", "SMD 0603 1Kohms +/-1% AEC-Q200", "1"},
                             {"AFraction", "Metal film 0.1% 25ppm", "0.1"},
                             {"SameToleranceTwice", "1% RES 10K 1 %", "1"},
                             {"TwoDifferentTolerancesAreAmbiguous", "RES 10K 1% or 5%", std::nullopt},
                             {"NoneNamed", "RES 10K 0603", std::nullopt},
                         }),
                         testing::ByRowName{});

}  // namespace
}  // namespace zarvell

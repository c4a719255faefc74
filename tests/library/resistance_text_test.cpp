/*
 * Checks reading and writing of shorthand resistances such as 4k7, where a letter can stand in the
 * place of the decimal mark. One table feeds texts to ParseResistance and expects a value or a
 * refusal. The other feeds values to ResistanceShorthandText, compares the text, then sends that
 * text back through ParseResistance, so writer and reader are held to the same notation.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "library/resistance_text.h"
#include "support/row_names.h"

namespace zarvell {
namespace {

struct ShorthandCase {
    std::string Name;
    std::string Text;
    std::string DecimalSeparator;
    std::optional<double> Value;  // no value: refused
};

// Each value is the double nearest the written number, as a plain number would read.
std::vector<ShorthandCase> ShorthandCases()
{
    return {
        {"KiloAsDecimalMark", "4k7", ".", 4700.0},
        {"CapitalKilo", "4K7", ".", 4700.0},
        {"KiloAfterAFraction", "4.7k", ".", 4700.0},
        {"KiloAfterALocaleFraction", "4,7k", ",", 4700.0},
        {"MegaAsDecimalMark", "2M2", ".", 2200000.0},
        {"MegaEndingTheNumber", "1M", ".", 1e6},
        {"OhmsAsDecimalMark", "4R7", ".", 4.7},
        {"LowerCaseOhms", "4r7", ".", 4.7},
        {"OhmsEndingTheNumber", "470R", ".", 470.0},
        {"FractionOfAnOhm", "0R1", ".", 0.1},
        {"NearestDoubleNotAProduct", "0k29", ".", 290.0},
        {"ManyDigits", "12k345", ".", 12345.0},
        {"PlainNumberAsBefore", "4700", ".", 4700.0},
        {"PlainNumberWithExponent", "4.7e3", ".", 4700.0},
        {"NegativePlainNumber", "-10", ".", -10.0},
        {"MilliIsRefused", "4m7", ".", std::nullopt},
        {"MilliEndingIsRefused", "470m", ".", std::nullopt},
        {"OtherLetter", "4x7", ".", std::nullopt},
        {"TwoMultipliers", "4k7k", ".", std::nullopt},
        {"FractionOnBothSides", "4.7k1", ".", std::nullopt},
        {"NoDigitBeforeTheLetter", "k7", ".", std::nullopt},
        {"LetterAlone", "R", ".", std::nullopt},
        {"SignWithALetter", "-4k7", ".", std::nullopt},
        {"ExponentWithALetter", "1e3k", ".", std::nullopt},
        {"PointWhereTheLocaleUsesAComma", "4.7k", ",", std::nullopt},
        {"BlankInside", "4k 7", ".", std::nullopt},
        {"Empty", "", ".", std::nullopt},
    };
}

class ResistanceShorthand : public ::testing::TestWithParam<ShorthandCase> {};

// The comparison is exact, with no margin: a reader that lands on a neighbouring double fails even
// though the printed values would look alike.
TEST_P(ResistanceShorthand, ReadsTheWrittenResistanceOrRefusesIt)
{
    const ShorthandCase& c = GetParam();
    const std::optional<double> value = ParseResistance(c.Text, c.DecimalSeparator);
    // This has to be an ASSERT. Past it both sides have a value or neither has, so the
    // dereferences below cannot meet an empty optional.
    ASSERT_EQ(value.has_value(), c.Value.has_value()) << c.Text;
    if (value) {
        EXPECT_EQ(*value, *c.Value) << c.Text;
    }
}

// GoogleTest needs a distinct name for each row of a suite, so a new row must not repeat the Name
// of another.
INSTANTIATE_TEST_SUITE_P(Texts, ResistanceShorthand, ::testing::ValuesIn(ShorthandCases()), testing::ByRowName());

struct WrittenCase {
    std::string Name;
    double Ohms;
    std::string Text;
};

// The letter takes the place of the decimal mark, and the digits after it are the fraction of that
// unit: 12345.6 is 12.3456 kilohms, hence 12k3456. Mega is the largest unit, so 1.5e9 becomes
// 1500M. Zero and negative values get no letter.
const WrittenCase WrittenCases[] = {
    {"Whole ohms", 10, "10R"},
    {"Ohms with a fraction", 4.7, "4R7"},
    {"Below one ohm", 0.47, "0R47"},
    {"Far below one ohm", 0.001, "0R001"},
    {"Kilohms as the decimal mark", 4700, "4k7"},
    {"Whole kilohms", 470000, "470k"},
    {"Megohms", 1e6, "1M"},
    {"Megohms as the decimal mark", 2.2e6, "2M2"},
    {"Beyond megohms stays in megohms", 1.5e9, "1500M"},
    {"Many digits", 12345.6, "12k3456"},
    {"Zero is plain", 0, "0"},
    {"Negative is plain", -10, "-10"},
};

class ResistanceShorthandWritten : public ::testing::TestWithParam<WrittenCase> {};

TEST_P(ResistanceShorthandWritten, ReadsBackToTheSameResistance)
{
    const WrittenCase& c = GetParam();
    EXPECT_EQ(ResistanceShorthandText(c.Ohms), c.Text);
    // Compares with the original double, so the text must have kept enough digits to restore it
    // exactly.
    EXPECT_EQ(ParseResistance(c.Text, "."), c.Ohms);
}

INSTANTIATE_TEST_SUITE_P(Resistances, ResistanceShorthandWritten, ::testing::ValuesIn(WrittenCases),
                         testing::ByRowName());

}  // namespace
}  // namespace zarvell

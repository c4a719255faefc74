/*
 * Pins down the text rules of the numeric fields with three tables: the display and editing forms
 * of a value, the plain numbers that may stand in a field in mid-typing, and the wider set that a
 * resistance field lets through. The last two tables share one row type and differ in the function
 * they call, so the same text can be held against both rules. Nothing here needs a widget; the
 * functions take text, a spec and separators and are called directly.
 */
#include <string>

#include <gtest/gtest.h>

#include "app/fields/field_text.h"
#include "support/row_names.h"

namespace zarvell::testing {
namespace {

const NumberSeparators Point{".", ","};
const NumberSeparators Comma{",", "."};

// One value with both of its expected texts. Edit has no group separators: 1234567.5 is
// "1,234,567.5" for display and "1234567.5" for editing.
struct ShownCase {
    const char* Name;
    double Value;
    int Decimals;
    NumberSeparators Separators;
    const char* Display;
    const char* Edit;
};

class FieldText : public ::testing::TestWithParam<ShownCase> {};

// Both texts are checked with EXPECT, so a row that fails on its display text still reports on its
// editing text.
TEST_P(FieldText, ShowsTheValueForDisplayAndForEditing)
{
    const ShownCase& row = GetParam();
    EXPECT_EQ(DisplayText(row.Value, row.Decimals, row.Separators).toStdString(), row.Display);
    EXPECT_EQ(EditText(row.Value, row.Decimals, row.Separators).toStdString(), row.Edit);
}

// Decimals is an upper bound, not a fixed width: 2.5 at four decimals stays "2.5" and 10000 at two
// has no point. The empty text stands for exact zero; 0.001 is not zero, so it rounds to "0" and
// stays visible.
INSTANTIATE_TEST_SUITE_P(
    Table, FieldText,
    ::testing::Values(
        ShownCase{"zero shows empty", 0.0, 2, Point, "", ""},
        ShownCase{"thousands are grouped for display only", 1234567.5, 2, Point, "1,234,567.5", "1234567.5"},
        ShownCase{"trailing zeros are dropped", 2.5, 4, Point, "2.5", "2.5"},
        ShownCase{"whole numbers have no point", 10000, 2, Point, "10,000", "10000"},
        ShownCase{"display rounds to its decimals", 1.125, 2, Point, "1.13", "1.13"},
        ShownCase{"a negative number keeps its sign before the groups", -1234.5, 2, Point, "-1,234.5", "-1234.5"},
        ShownCase{"three digits take no separator", 999, 2, Point, "999", "999"},
        ShownCase{"a comma locale swaps the separators", 1234567.89, 2, Comma, "1.234.567,89", "1234567,89"},
        ShownCase{"six decimals for a ratio", 0.123456, 6, Point, "0.123456", "0.123456"},
        ShownCase{"a value below the last decimal shows zero", 0.001, 2, Point, "0", "0"}),
    ByRowName());

// Used by both typing tables below. DecimalSeparator is the one mark accepted as such in the row's
// text; "1,5" passes with "," and fails with ".".
struct TypableCase {
    const char* Name;
    const char* Text;
    FieldSpec Spec;
    const char* DecimalSeparator;
    bool Typable;
};

class Typable : public ::testing::TestWithParam<TypableCase> {};

TEST_P(Typable, AcceptsOnlyNumbersInTheMaking)
{
    const TypableCase& row = GetParam();
    EXPECT_EQ(IsTypableText(QString::fromUtf8(row.Text), row.Spec, QString::fromUtf8(row.DecimalSeparator)),
              row.Typable);
}

// These functions judge the text as it stands and do not swap separators, so "1,5" fails where the
// point is the decimal separator. A lone minus passes in PlainField, but "-5" fails in
// FixedTolField, whose range starts at 0. Digits have to be ASCII: U+0663 fails even though
// Unicode counts it as a digit.
INSTANTIATE_TEST_SUITE_P(
    Table, Typable,
    ::testing::Values(TypableCase{"empty text", "", PlainField, ".", true},
                      TypableCase{"a lone minus", "-", PlainField, ".", true},
                      TypableCase{"a lone point", ".", PlainField, ".", true},
                      TypableCase{"a number ending in its point", "12.", PlainField, ".", true},
                      TypableCase{"two decimals", "12.34", PlainField, ".", true},
                      TypableCase{"three decimals in a two-decimal field", "12.345", PlainField, ".", false},
                      TypableCase{"six decimals in a ratio field", "0.123456", RatioField, ".", true},
                      TypableCase{"seven decimals in a ratio field", "0.1234567", RatioField, ".", false},
                      TypableCase{"two points", "1.2.", PlainField, ".", false},
                      TypableCase{"the other separator", "1,5", PlainField, ".", false},
                      TypableCase{"a comma where it is the decimal separator", "1,5", PlainField, ",", true},
                      TypableCase{"a minus in a 0 to 100 field", "-5", FixedTolField, ".", false},
                      TypableCase{"a minus after digits", "5-", PlainField, ".", false},
                      TypableCase{"an exponent", "1e3", PlainField, ".", false},
                      TypableCase{"a blank", "1 000", PlainField, ".", false},
                      TypableCase{"a non-ASCII digit", "\u0663", PlainField, ".", false},
                      TypableCase{"a several-character decimal separator", "1\u066b5", PlainField, "\u066b",
                                   true}),
    ByRowName());

class TypableResistance : public ::testing::TestWithParam<TypableCase> {};

// Same row type as above, but held against the resistance rule, which takes plain numbers as
// before and one multiplier letter besides.
TEST_P(TypableResistance, AcceptsNumbersAndShorthandInTheMaking)
{
    const TypableCase& row = GetParam();
    EXPECT_EQ(IsTypableResistanceText(QString::fromUtf8(row.Text), row.Spec, QString::fromUtf8(row.DecimalSeparator)),
              row.Typable);
}

// The letter either ends the number ("4.7k") or stands as its decimal mark ("4k7"), not both, so
// "4.7k1" fails. The field's decimals bind the digits before the letter: "4.753k" has three and
// fails in a two-decimal field. Digits after the letter are not bound by them, so "0R1234" passes.
// A sign rules the letter out, and at least one digit has to precede it, which is why ".k" and
// "k7" fail.
INSTANTIATE_TEST_SUITE_P(
    Table, TypableResistance,
    ::testing::Values(TypableCase{"a plain number", "-12.34", PlainField, ".", true},
                      TypableCase{"three decimals of a plain number", "12.345", PlainField, ".", false},
                      TypableCase{"a number ending in k", "4k", PlainField, ".", true},
                      TypableCase{"k as the decimal mark", "4k7", PlainField, ".", true},
                      TypableCase{"K as the decimal mark", "4K7", PlainField, ".", true},
                      TypableCase{"a decimal number ending in k", "4.7k", PlainField, ".", true},
                      TypableCase{"a comma-decimal number ending in k", "4,7k", PlainField, ",", true},
                      TypableCase{"M as the decimal mark", "2M2", PlainField, ".", true},
                      TypableCase{"R ending the number", "470R", PlainField, ".", true},
                      TypableCase{"r as the decimal mark", "0r1", PlainField, ".", true},
                      TypableCase{"digits after R beyond the field's decimals", "0R1234", PlainField, ".", true},
                      TypableCase{"a letter first", "k7", PlainField, ".", false},
                      TypableCase{"m, milli or mega", "4m7", PlainField, ".", false},
                      TypableCase{"another letter", "4x7", PlainField, ".", false},
                      TypableCase{"two letters", "4k7k", PlainField, ".", false},
                      TypableCase{"a fraction and digits after the letter", "4.7k1", PlainField, ".", false},
                      TypableCase{"a sign with a letter", "-4k7", PlainField, ".", false},
                      TypableCase{"three decimals before the letter", "4.753k", PlainField, ".", false},
                      TypableCase{"a lone point before the letter", ".k", PlainField, ".", false}),
    ByRowName());

}  // namespace
}  // namespace zarvell::testing

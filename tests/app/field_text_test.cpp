/*
 * Checks two functions of the numeric fields against tables of named rows: how a value is written
 * for display and for editing, and which text may stand in a field while it is being typed. Each
 * row brings its own separators, so point and comma conventions are tested in one run. Rows are
 * plain literals that the test bodies turn into QString or std::string before comparing.
 */
#include <string>

#include <gtest/gtest.h>

#include "app/field_text.h"
#include "support/row_names.h"

namespace zarvell::testing {
namespace {

const TSeparators Point{".", ","};
const TSeparators Comma{",", "."};

// Display and Edit are expected from the same Value, Decimals and Separators; they differ where
// thousands are grouped.
struct TShownCase {
    const char* Name;
    double Value;
    int Decimals;
    TSeparators Separators;
    const char* Display;
    const char* Edit;
};

class FieldText : public ::testing::TestWithParam<TShownCase> {};

TEST_P(FieldText, ShowsTheValueForDisplayAndForEditing)
{
    const TShownCase& row = GetParam();
    // toStdString() gives UTF-8, and comparing a std::string with the row's literal compares
    // contents, not pointers.
    EXPECT_EQ(DisplayText(row.Value, row.Decimals, row.Separators).toStdString(), row.Display);
    EXPECT_EQ(EditText(row.Value, row.Decimals, row.Separators).toStdString(), row.Edit);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FieldText,
    ::testing::Values(
        TShownCase{"zero shows empty", 0.0, 2, Point, "", ""},
        TShownCase{"thousands are grouped for display only", 1234567.5, 2, Point, "1,234,567.5", "1234567.5"},
        TShownCase{"trailing zeros are dropped", 2.5, 4, Point, "2.5", "2.5"},
        TShownCase{"whole numbers have no point", 10000, 2, Point, "10,000", "10000"},
        TShownCase{"display rounds to its decimals", 1.125, 2, Point, "1.13", "1.13"},
        TShownCase{"a negative number keeps its sign before the groups", -1234.5, 2, Point, "-1,234.5", "-1234.5"},
        TShownCase{"three digits take no separator", 999, 2, Point, "999", "999"},
        TShownCase{"a comma locale swaps the separators", 1234567.89, 2, Comma, "1.234.567,89", "1234567,89"},
        TShownCase{"six decimals for a ratio", 0.123456, 6, Point, "0.123456", "0.123456"},
        TShownCase{"a value below the last decimal shows zero", 0.001, 2, Point, "0", "0"}),
    ByRowName());

// Typable is the answer for text in mid-typing, which need not be a finished number.
struct TTypableCase {
    const char* Name;
    const char* Text;
    TFieldSpec Spec;
    const char* DecimalSeparator;
    bool Typable;
};

class Typable : public ::testing::TestWithParam<TTypableCase> {};

TEST_P(Typable, AcceptsOnlyNumbersInTheMaking)
{
    const TTypableCase& row = GetParam();
    // fromUtf8() makes one character of the two bytes that U+0663 or U+066B takes in UTF-8.
    EXPECT_EQ(IsTypableText(QString::fromUtf8(row.Text), row.Spec, QString::fromUtf8(row.DecimalSeparator)),
              row.Typable);
}

// Text that can still grow into a number passes, so "-" and "." do. The Spec sets the bounds:
// "12.345" has one decimal too many for PlainField, while RatioField takes the six of "0.123456"
// and refuses a seventh.
INSTANTIATE_TEST_SUITE_P(
    Table, Typable,
    ::testing::Values(TTypableCase{"empty text", "", PlainField, ".", true},
                      TTypableCase{"a lone minus", "-", PlainField, ".", true},
                      TTypableCase{"a lone point", ".", PlainField, ".", true},
                      TTypableCase{"a number ending in its point", "12.", PlainField, ".", true},
                      TTypableCase{"two decimals", "12.34", PlainField, ".", true},
                      TTypableCase{"three decimals in a two-decimal field", "12.345", PlainField, ".", false},
                      TTypableCase{"six decimals in a ratio field", "0.123456", RatioField, ".", true},
                      TTypableCase{"seven decimals in a ratio field", "0.1234567", RatioField, ".", false},
                      TTypableCase{"two points", "1.2.", PlainField, ".", false},
                      TTypableCase{"the other separator", "1,5", PlainField, ".", false},
                      TTypableCase{"a comma where it is the decimal separator", "1,5", PlainField, ",", true},
                      TTypableCase{"a minus in a 0 to 100 field", "-5", FixedTolField, ".", false},
                      TTypableCase{"a minus after digits", "5-", PlainField, ".", false},
                      TTypableCase{"an exponent", "1e3", PlainField, ".", false},
                      TTypableCase{"a blank", "1 000", PlainField, ".", false},
                      TTypableCase{"a non-ASCII digit", "\u0663", PlainField, ".", false},
                      TTypableCase{"a several-character decimal separator", "1\u066b5", PlainField, "\u066b",
                                   true}),
    ByRowName());

}  // namespace
}  // namespace zarvell::testing

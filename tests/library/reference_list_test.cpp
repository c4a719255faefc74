/*
 * Checks CountReferences, which reads a cell of part references such as \"R1-R3,R7\" and counts
 * the parts named and how many of them are resistors. A cell that is no such list gives no value
 * rather than a count of zero.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "library/reference_list.h"
#include "support/row_names.h"

namespace zarvell {
namespace {

// In Count the first number is the parts and the second the resistors among them.
struct ReferenceCase {
    std::string Name;
    std::string Cell;
    // Parts and resistors named; none where the cell is no list of references.
    std::optional<std::pair<std::size_t, std::size_t>> Count;
};

class References : public ::testing::TestWithParam<ReferenceCase> {};

TEST_P(References, CountThePartsAndTheResistorsNamed)
{
    const ReferenceCase& c = GetParam();
    const auto count = CountReferences(c.Cell);
    // Compares presence first and stops on a mismatch, so that below a count also means an
    // expected pair to dereference.
    ASSERT_EQ(count.has_value(), c.Count.has_value()) << c.Cell;
    if (count) {
        EXPECT_EQ(count->Parts, c.Count->first);
        EXPECT_EQ(count->Resistors, c.Count->second);
    }
}

// A range includes both ends: R1-R3 is 3 parts, and R7 beside it makes 4. Only the letter R by
// itself, in either case, marks a resistor, so RN1 counts as a part but not as a resistor. A range
// that runs down or joins two kinds of part makes the cell no list.
INSTANTIATE_TEST_SUITE_P(Cells, References,
                         ::testing::ValuesIn(std::vector<ReferenceCase>{
                             {"one resistor", "R12", std::pair{1, 1}},
                             {"grouped by commas", "R1,R2,R5", std::pair{3, 3}},
                             {"grouped by blanks", "R1 R2", std::pair{2, 2}},
                             {"grouped by commas and blanks", " R1, R4 ;R9 ", std::pair{3, 3}},
                             {"a range", "R1-R4", std::pair{4, 4}},
                             {"a range beside single ones", "R1-R3,R7", std::pair{4, 4}},
                             {"lower case", "r3", std::pair{1, 1}},
                             {"capacitors", "C1 C2", std::pair{2, 0}},
                             {"a resistor network is no resistor", "RN1", std::pair{1, 0}},
                             {"a resistor among other parts", "C1,R1", std::pair{2, 1}},
                             {"a range running down", "R4-R1", std::nullopt},
                             {"a range between two kinds", "R1-C4", std::nullopt},
                             {"a value", "10k", std::nullopt},
                             {"a word", "DNP", std::nullopt},
                             {"letters without a number", "R", std::nullopt},
                             {"blank", " ", std::nullopt},
                         }),
                         testing::ByRowName{});

}  // namespace
}  // namespace zarvell

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/row_names.h"
#include "support/collecting_sink.h"

namespace zarvell::testing {
namespace {

struct BlockCase {
    const char* Name;
    std::string Block;
    std::vector<std::string> Lines;
};

class DefaultResultBlock : public ::testing::TestWithParam<BlockCase> {};

// A sink that takes lines one by one gets a block as the lines it holds, in order.
TEST_P(DefaultResultBlock, ArrivesAsOneResultPerLine)
{
    CollectingSink sink({"before"});
    static_cast<ResultSink&>(sink).AddResults(GetParam().Block);
    std::vector<std::string> expected{"before"};
    expected.insert(expected.end(), GetParam().Lines.begin(), GetParam().Lines.end());
    EXPECT_EQ(sink.Lines, expected);
}

// A sink that asks for no records is never meant to get one; if it does, the line goes on
// as a result rather than being lost.
TEST(DefaultResultSink, AsksForNoRecordsAndKeepsARecordsLine)
{
    CollectingSink sink({"before"});
    ResultSink& plain = sink;
    EXPECT_FALSE(plain.WantsRecords());
    plain.AddRecord(ResultRecord{}, "R1 = 1k");
    EXPECT_EQ(sink.Lines, (std::vector<std::string>{"before", "R1 = 1k"}));
}

INSTANTIATE_TEST_SUITE_P(
    Blocks, DefaultResultBlock,
    ::testing::Values(BlockCase{"Empty", "", {}}, BlockCase{"OneLine", "R1 = 1k\n", {"R1 = 1k"}},
                      BlockCase{"SeveralLines", "a\nbb\nccc\n", {"a", "bb", "ccc"}},
                      BlockCase{"EmptyLinesKept", "\na\n\n", {"", "a", ""}},
                      BlockCase{"BlanksAndSeparatorsKept", " 1,5 ; x \n\t2\n", {" 1,5 ; x ", "\t2"}}), testing::ByRowName());

}  // namespace
}  // namespace zarvell::testing

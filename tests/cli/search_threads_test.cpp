/*
 * Checks how SearchThreadsFrom turns a text into a thread count, no value or a UsageError.
 */
#include <gtest/gtest.h>

#include "cli/cli_options.h"
#include "cli/search_threads.h"

namespace zarvell {
namespace {

TEST(SearchThreads, AWholeNumberFromOneUpSetsThem)
{
    EXPECT_EQ(SearchThreadsFrom("1"), 1u);
    EXPECT_EQ(SearchThreadsFrom("12"), 12u);
}

TEST(SearchThreads, UnsetOrEmptyLeavesThemToTheSearch)
{
    EXPECT_EQ(SearchThreadsFrom(nullptr), std::nullopt);
    EXPECT_EQ(SearchThreadsFrom(""), std::nullopt);
}

TEST(SearchThreads, OtherTextIsAUsageError)
{
    // Spaces and fractions are refused, not trimmed or cut, and 99999999999 does not fit 32 bits.
    for (const char* text : {"0", "-1", "two", "2 ", " 2", "1.5", "99999999999"})
        EXPECT_THROW((void)SearchThreadsFrom(text), UsageError) << text;
}

}  // namespace
}  // namespace zarvell

/*
 * Checks the rule by which, among records of the same arrangement and values, tighter parts give
 * way to looser ones. The first test applies it to records made by hand. The second runs the
 * divider search with and without Yield.Loosest and expects the second listing to be the first one
 * filtered by that rule.
 */
#include <gtest/gtest.h>

#include <vector>

#include "calc/divider.h"
#include "calc/loosest_tolerances.h"
#include "support/record_collecting_sink.h"

namespace zarvell {
namespace {

ResultRecord Record(ArrangementKind arrangement, std::vector<std::pair<double, double>> parts)
{
    ResultRecord record;
    record.Arrangement = arrangement;
    record.PartCount = static_cast<int>(parts.size());
    // parts must not be longer than record.Parts. Tolerances are fractions, so 0.05 is 5 %.
    for (std::size_t n = 0; n < parts.size(); ++n)
        record.Parts[n] = {parts[n].first, parts[n].second, true};
    return record;
}

TEST(LoosestTolerances, KeepsTheRecordsOfEachSetOfValuesThatNoLooserRecordBeats)
{
    using enum ArrangementKind;
    // A record beats another when none of its parts is tighter and at least one is looser. Equal
    // records do not beat each other, so both copies of 4700 at 0.05 over 2200 at 0.01 stay.
    const std::vector<ResultRecord> records{
        Record(R2, {{4700, 0.01}, {2200, 0.01}}),  // beaten by both below
        Record(R2, {{4700, 0.05}, {2200, 0.01}}),  // looser R1
        Record(R2, {{4700, 0.01}, {2200, 0.05}}),  // looser R2: neither beats the other
        Record(R2, {{1000, 0.01}, {2200, 0.01}}),  // other values: alone
        Record(R3SP, {{4700, 0.01}, {2200, 0.01}, {1000, 0.01}}),  // other arrangement
        Record(R3SP, {{4700, 0.01}, {2200, 0.01}, {1000, 0.05}}),  // beats the one above
        Record(R3SP, {{4700, 0.05}, {2200, 0.05}, {1000, 0.05}}),  // beats both
        Record(R2, {{4700, 0.05}, {2200, 0.01}}),  // the same parts again: neither looser
    };
    EXPECT_EQ(LoosestTolerances(records), (std::vector<bool>{false, true, true, true, false, false, true, true}));
}

TEST(LoosestTolerances, ASearchListsTheLoosestPartsThatStillPassInSearchOrder)
{
    CandidateTable table;
    for (const double tol : {0.01, 0.05})
        for (const double value : {2200.0, 4700.0, 10000.0})
            table.AddResistor({value, tol, true});
    DivInputs inputs;
    inputs.Arrangement = ArrangementKind::R2;
    // The window is 0.304 to 0.336. With 10000 over 4700, 5 % on both parts reaches 4935 / 14435 =
    // 0.342 and is out, while 5 % on just one of them stays inside.
    inputs.Ratio = 4700.0 / 14700.0;
    inputs.TolPercent = 5.0;
    const NumberSeparators separators{".", ","};
    testing::RecordCollectingSink all, loosest;
    CalculateDivider(inputs, table, separators, all);
    inputs.Yield.Loosest = true;
    CalculateDivider(inputs, table, separators, loosest);
    const std::vector<bool> kept = LoosestTolerances(all.Records);
    std::vector<std::string> expected{all.Lines.begin(), all.Lines.begin() + 2};  // the heading
    // Record n stands on line n + 2, which holds only while the search writes two heading lines
    // and then one line per record.
    for (std::size_t n = 0; n < all.Records.size(); ++n)
        if (kept[n])
            expected.push_back(all.Lines[n + 2]);
    ASSERT_LT(expected.size(), all.Lines.size()) << "some 1 % part can be a 5 % one";
    EXPECT_EQ(loosest.Lines, expected);
}

}  // namespace
}  // namespace zarvell

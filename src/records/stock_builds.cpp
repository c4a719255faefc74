/*
 * Works out how many boards a stock allows for a record, and drops records that fall short of a
 * wanted number. BuildsOf finds the tightest part; Counted writes its figure into a copy.
 */
#include "records/stock_builds.h"

#include <algorithm>

namespace zarvell {
namespace {

bool SamePart(const TResistor& a, const TResistor& b)
{
    return a.Value == b.Value && a.Tol == b.Tol;
}

}  // namespace

std::optional<std::uint64_t> StockBuilds::BuildsOf(const ResultRecord& record) const
{
    std::optional<std::uint64_t> builds;
    const auto begin = record.Parts.begin();
    const auto end = begin + record.PartCount;
    for (auto part = begin; part != end; ++part) {
        const auto count = counts_.CountOf(*part);
        // Each different part is handled at its first place, so counting from there finds all its
        // uses, at least one, and the division never meets zero.
        const bool seenBefore =
            std::any_of(begin, part, [&](const TResistor& earlier) { return SamePart(earlier, *part); });
        if (!count || seenBefore)
            continue;
        const auto uses = static_cast<std::uint64_t>(
            std::count_if(part, end, [&](const TResistor& other) { return SamePart(other, *part); }));
        // Ten in stock used twice and seven used once give min(5, 7) = 5.
        builds = std::min(builds.value_or(*count / uses), *count / uses);
    }
    return builds;
}

std::optional<ResultRecord> StockBuilds::Counted(const ResultRecord& record, std::optional<std::uint64_t> boards) const
{
    const auto builds = BuildsOf(record);
    // No counted part means no limit, so such a record passes whatever boards asks.
    if (boards && builds && *builds < *boards)
        return std::nullopt;
    ResultRecord counted = record;
    counted.BuildsPossible = builds ? static_cast<double>(*builds) : NoFigure;
    return counted;
}

}  // namespace zarvell

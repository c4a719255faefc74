#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "library/e_series.h"

namespace zarvell {

// A stock of resistors as a range block of the list: every value of a series between two
// ends, each with the same tolerance.
struct SeriesBlockRequest {
    ESeries Series = ESeries::E24;
    // The ends, in ohm; both are part of the range.
    double Low = 0.0;
    double High = 0.0;
    double TolPercent = 0.0;
};

// The widest range a block may span, in decades: more is a typing slip, not a stock.
inline constexpr int MaxSeriesDecades = 12;

// The series of a name such as "E96", in any case; throws ZarvellError naming the series
// there are for any other name.
[[nodiscard]] ESeries ReadESeries(std::string_view name);

// Throws ZarvellError with the first problem of the request: an end that is not above
// 0 ohm, a low end above the high one, more than MaxSeriesDecades between them, a
// negative tolerance.
void CheckSeriesBlock(const SeriesBlockRequest& request);

// The values of the series from low to high inclusive, ascending, as exact plain decimals
// ("0.47", "4.7", "1000000"): worked out from the table's digits, never from a double.
[[nodiscard]] std::vector<std::string> SeriesValueTexts(ESeries series, double low, double high);

// The block as the list holds it, each line ended by "\n": a begin line naming the range
// (begin "E96 1% 10R-1M"), a "value,tol" line per value, and end. Checks the request first.
// The numbers are written for a list read with decimalSeparator: with "." as above; with
// another mark in its place, except that where the mark would split the words of a value
// line (a comma or a blank), a number with a fraction is written as digits and an exponent
// ("47e-2" for 0.47), which the list reads whatever its decimal separator.
[[nodiscard]] std::string SeriesBlock(const SeriesBlockRequest& request, std::string_view decimalSeparator = ".");

}  // namespace zarvell

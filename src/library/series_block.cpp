/*
 * Builds the text of a range block from a series, two ends and a tolerance. SeriesBlock checks the
 * request, writes the begin line, then adds a line for each value from SeriesValueTexts. Values
 * are made as decimal text and parsed just for comparison with the ends, so the written digits
 * don't pass through a double.
 */
#include "library/series_block.h"

#include <algorithm>
#include <cmath>

#include "library/list_number.h"
#include "library/number_text.h"
#include "library/plain_number.h"
#include "library/resistance_text.h"
#include "library/zarvell_error.h"

namespace zarvell {
namespace {

// mantissa × 10^power in plain decimals, by moving the decimal point in the digits.
std::string DecimalText(int mantissa, int power)
{
    // Trailing zeros move into the power first: 470 with power -2 becomes 47 with power -1,
    // written "4.7" and not "4.70".
    std::string digits = std::to_string(mantissa);
    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
        ++power;
    }
    if (power >= 0)
        return digits + std::string(static_cast<std::size_t>(power), '0');
    const auto fractionDigits = static_cast<std::size_t>(-power);
    // The point falls inside the digits when there are more digits than decimals.
    if (fractionDigits < digits.size())
        return digits.substr(0, digits.size() - fractionDigits) + "." + digits.substr(digits.size() - fractionDigits);
    // 47 with power -3 needs three decimals, so one zero goes before the digits: "0.047".
    return "0." + std::string(fractionDigits - digits.size(), '0') + digits;
}

std::string SeriesNames()
{
    std::string names;
    for (std::size_t n = 0; n < AllESeries.size(); ++n) {
        // The last name is joined with " or ", the others with commas.
        names += n == 0 ? "" : n + 1 == AllESeries.size() ? " or " : ", ";
        names += ESeriesName(AllESeries[n]);
    }
    return names;
}

void CheckEnd(double ohms, std::string_view which)
{
    // Written as a negation so that NaN, for which each comparison is false, is refused too.
    if (!(ohms > 0.0) || !std::isfinite(ohms))
        throw ZarvellError("the range must " + std::string(which) + " above 0 ohm, not at " + PlainNumberText(ohms));
}

// The first line of a block: the range's name, quoted as the list writes names.
std::string BeginLine(const SeriesBlockRequest& request, std::string_view decimalSeparator)
{
    std::string tol = PlainNumberText(request.TolPercent);
    // The tolerance stands inside a quoted name here, so a comma as the decimal mark does not
    // split it.
    if (const std::size_t point = tol.find('.'); point != std::string::npos)
        tol.replace(point, 1, decimalSeparator);
    return "begin \"" + std::string(ESeriesName(request.Series)) + " " + tol + "% " +
           ResistanceShorthandText(request.Low) + "-" + ResistanceShorthandText(request.High) + "\"\n";
}

}  // namespace

ESeries ReadESeries(std::string_view name)
{
    if (const auto series = ESeriesNamed(name))
        return *series;
    throw ZarvellError("unknown series '" + std::string(name) + "'; the series are " + SeriesNames());
}

void CheckSeriesBlock(const SeriesBlockRequest& request)
{
    CheckEnd(request.Low, "start");
    CheckEnd(request.High, "end");
    if (request.Low > request.High)
        throw ZarvellError("the range starts above its end: " + ResistanceShorthandText(request.Low) + " is above " +
                           ResistanceShorthandText(request.High));
    // Low is known to be above 0 by now, so the division is sound. A span of exactly the limit is
    // allowed.
    if (request.High / request.Low > std::pow(10.0, MaxSeriesDecades))
        throw ZarvellError("the range from " + ResistanceShorthandText(request.Low) + " to " +
                           ResistanceShorthandText(request.High) + " spans more than " +
                           std::to_string(MaxSeriesDecades) + " decades");
    if (!(request.TolPercent >= 0.0) || !std::isfinite(request.TolPercent))
        throw ZarvellError("the tolerance must be 0 or more, not " + PlainNumberText(request.TolPercent));
}

std::vector<std::string> SeriesValueTexts(ESeries series, double low, double high)
{
    std::vector<std::string> texts;
    const int digits = ESeriesDigits(series);
    // A decade either side of the ends' own, so that rounding in log10 never loses a value.
    const int firstDecade = static_cast<int>(std::floor(std::log10(low))) - 1;
    // The outer decades cost little, since values outside the ends are filtered out below.
    const int lastDecade = static_cast<int>(std::floor(std::log10(high))) + 1;
    for (int decade = firstDecade; decade <= lastDecade; ++decade) {
        for (const int mantissa : ESeriesMantissas(series)) {
            // A mantissa holds all its digits as an integer, so the power drops by digits - 1:
            // with two digits, 47 in decade 3 is 47 × 10^2, or 4700.
            std::string text = DecimalText(mantissa, decade - (digits - 1));
            const auto value = ParseNumber(text, ".");
            if (value && *value >= low && *value <= high)
                texts.push_back(std::move(text));
        }
    }
    return texts;
}

std::string SeriesBlock(const SeriesBlockRequest& request, std::string_view decimalSeparator)
{
    // Must come first: the logarithms that set the decades need positive, finite ends.
    CheckSeriesBlock(request);
    std::string block = BeginLine(request, decimalSeparator);
    const std::string tol = "," + ListNumber(PlainNumberText(request.TolPercent), decimalSeparator) + "\n";
    // If no value of the series lies between the ends, the block is just its begin and end lines.
    for (const std::string& value : SeriesValueTexts(request.Series, request.Low, request.High))
        block += ListNumber(value, decimalSeparator) + tol;
    return block + "end\n";
}

}  // namespace zarvell

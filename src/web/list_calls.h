#pragma once

#include <string>
#include <string_view>

// The resistor list's calls: the built-in list, the values-considered report and the
// range blocks of a standard series, as zarvell-cli gives them.
namespace zarvell {

[[nodiscard]] std::string BuiltinList();

// {"lines": "report text", "error": null or "message", "line": null or the list's line
// that stopped the parse, from 1, "rangeNames": [the names of the list's ranges, which
// ResultTable takes]}: the lines are those read before an error.
[[nodiscard]] std::string ValuesConsidered(std::string_view listText);

// {"text": "block"}: the words read as `zarvell-cli series SERIES --from LO --to HI
// [--tol PCT]` reads them (tol "" for the series' usual tolerance).
[[nodiscard]] std::string SeriesBlockText(std::string_view series, std::string_view from, std::string_view to,
                                          std::string_view tol);

}  // namespace zarvell

#pragma once

#include <string>

namespace zarvell {

// Every calculator's description as JSON, for front ends in other languages to build
// their forms from: names, fields (caption, unit, kind, decimals and range, default,
// settings key, CLI option, design check or not, group), arrangements, record columns
// (name, heading, unit, decimals), the plot's axis; the known devices and every settings
// key in the file's order. Ends with a line break.
[[nodiscard]] std::string DescriptionJson();

}  // namespace zarvell

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zarvell {

// Reads a resistance as engineers write it. A plain number reads exactly as ParseNumber
// reads it. Otherwise one multiplier letter stands for the decimal mark, or ends the number:
// "R" or "r" for ohms, "k" or "K" for kilohms, "M" for megohms ("4k7" 4700, "0R1" 0.1,
// "2M2" 2200000, "470R" 470, "4.7k" 4700). "m" is no multiplier here: read as milli or
// mega it would be a thousand-million-fold guess. No sign and no exponent go with a letter.
[[nodiscard]] std::optional<double> ParseResistance(std::string_view text, std::string_view decimalSeparator);

// A positive resistance in the same shorthand, as engineers label parts and ranges: the
// letter for the largest multiplier that leaves a whole number before it ("10R", "4k7",
// "1M", "0R47", "1500M"), with the shortest digits that read back to the same double.
// Anything but a positive finite number is written as PlainNumberText writes it.
[[nodiscard]] std::string ResistanceShorthandText(double ohms);

// Whether c is one of the letters ParseResistance takes as a multiplier.
[[nodiscard]] bool IsResistanceMultiplier(char c);

}  // namespace zarvell

#pragma once

#include <optional>
#include <string_view>

namespace zarvell {

// A resistance as inventories and part lists write it: engineering shorthand ("4.7k", "4K7",
// "0R1", "100R", "1M"), optionally followed by a unit ("Ω", "ohm", "ohms" in any letter case,
// "kOhm", "MΩ", "Meg"), with blanks allowed between the number, the multiplier and the unit
// ("10 kOhm", "470 Ω", "2.2 MΩ"). A comma may stand for the decimal point ("4,7k"), except
// before exactly three digits ("1,000"), where it could be a thousands separator. Nothing
// when the text is not one non-negative resistance.
[[nodiscard]] std::optional<double> ReadInventoryResistance(std::string_view text);

// A tolerance in per cent: "1%", "±1 %", "+/-1%", "0.1" or "0,1". With fraction set, a number
// without "%" is a fraction of one ("0.01" is 1 %), as in a column headed as a fraction.
// Nothing when the text is not one non-negative tolerance.
[[nodiscard]] std::optional<double> ReadInventoryTolerance(std::string_view text, bool fraction);

// The resistance written inside a part description such as "RES SMD 4.7K OHM 1% 1/10W 0603":
// a word with a multiplier or a unit, or a number followed by a unit word. Plain numbers
// (package sizes, part numbers) are not resistances. Nothing when the description names no
// resistance, or names two different ones.
[[nodiscard]] std::optional<double> FindResistanceInDescription(std::string_view text);

// The tolerance written inside a part description, as a word ending in "%" ("±1%", "5 %");
// nothing when the description names none, or names two different ones.
[[nodiscard]] std::optional<double> FindToleranceInDescription(std::string_view text);

}  // namespace zarvell

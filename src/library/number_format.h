#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace zarvell {

// The decimal and thousands separators printed lines use (UTF-8, possibly several bytes).
struct NumberSeparators {
    std::string Decimal = ".";
    std::string Thousands = ",";
};

// x rounded to the given number of decimals, as plain text with "." for the point and
// no grouping. An exact tie rounds away from zero; a result of zero carries no minus sign.
[[nodiscard]] std::string FixedDigits(double x, int decimals);

// The same rounding applied to the shortest text that reads back as x: how a number
// written as text ("2.345") is held by a field with fewer decimals ("2.35").
[[nodiscard]] std::string TypedDigits(double x, int decimals);

// The digits of a directive's width or decimals, read from pos on; pos ends past them.
// No digits read as 0.
[[nodiscard]] int ReadCount(std::string_view format, std::size_t& pos);

// The printf-like directives of result lines: "%W.Df" is fixed-point with D decimals,
// right-aligned in at least W characters; "%W.Dn" is the same with thousands separators;
// "%%" is a per-cent sign. Each directive takes the next argument. A value that is not a
// finite number is printed as "n/a", so no line ever shows "inf" or "nan".
[[nodiscard]] std::string FormatLine(std::string_view format, std::initializer_list<double> args,
                                     const NumberSeparators& separators);

}  // namespace zarvell

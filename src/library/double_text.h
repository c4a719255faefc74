#pragma once

#include <charconv>
#include <string>

// Doubles as decimal text and back, the same bytes in every build of the core: each
// function writes or reads what std::to_chars and std::from_chars do for the same
// arguments, which the WebAssembly build's C++ library lacks for floating point. The
// shortest digits come from fmt (Dragonbox), reading from fast_float; both are exact.
namespace zarvell {

// The shortest digits that read back as x, in fixed notation ("1500", "0.00025"), as
// std::to_chars(x, std::chars_format::fixed) writes them.
[[nodiscard]] std::string ShortestFixedText(double x);

// The same in scientific notation ("1.5e+03", "2.5e-04"), as
// std::to_chars(x, std::chars_format::scientific) writes them.
[[nodiscard]] std::string ShortestScientificText(double x);

// x rounded to `precision` digits after the point, exactly, as
// std::to_chars(x, std::chars_format::fixed, precision) writes it.
[[nodiscard]] std::string FixedText(double x, int precision);

// Reads a double from [first, last) as std::from_chars(first, last, value) reads it:
// the same words, the same result, and result_out_of_range where the number is too
// large for a double or too small to be told from zero (value then unchanged).
[[nodiscard]] std::from_chars_result ReadDouble(const char* first, const char* last, double& value);

}  // namespace zarvell

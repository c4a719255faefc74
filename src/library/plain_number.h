#pragma once

#include <string>

namespace zarvell {

// A number as a person reads it in a file: the shortest digits that read back to the same
// double, written out in plain decimals ("300000", "0.001", "-0"). Only where plain text
// would run long, below 1e-6 or from 1e15 on in size, an exponent takes over ("1e-07",
// "1e+15"). "." is the decimal point whatever the locale. For finite numbers.
[[nodiscard]] std::string PlainNumberText(double number);

}  // namespace zarvell

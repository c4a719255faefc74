#pragma once

#include <ostream>

namespace zarvell::testing {

// Names a table row in test output by its Name field.
template <class TCase>
    requires requires(const TCase& c) { c.Name; }
void PrintTo(const TCase& row, std::ostream* out)
{
    *out << row.Name;
}

}  // namespace zarvell::testing

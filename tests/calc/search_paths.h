#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/search_options.h"

namespace zarvell {

inline void PrintTo(TSearchPath path, std::ostream* out) { *out << (path == TSearchPath::Literal ? "literal" : "fast"); }

}  // namespace zarvell

// The calculators' tests form one contract that both searches must keep.
namespace zarvell::testing {

inline auto BothSearchPaths() { return ::testing::Values(TSearchPath::Literal, TSearchPath::Fast); }

inline std::string SearchPathName(TSearchPath path) { return path == TSearchPath::Literal ? "Literal" : "Fast"; }

inline TSearchOptions OptionsFor(TSearchPath path)
{
    TSearchOptions options;
    options.Path = path;
    return options;
}

}  // namespace zarvell::testing

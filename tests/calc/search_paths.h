#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/search_options.h"

namespace zarvell {

inline void PrintTo(SearchPath path, std::ostream* out) { *out << (path == SearchPath::Literal ? "literal" : "fast"); }

}  // namespace zarvell

// The calculators' tests form one contract that both searches must keep.
namespace zarvell::testing {

inline auto BothSearchPaths() { return ::testing::Values(SearchPath::Literal, SearchPath::Fast); }

inline std::string SearchPathName(SearchPath path) { return path == SearchPath::Literal ? "Literal" : "Fast"; }

inline SearchOptions OptionsFor(SearchPath path)
{
    SearchOptions options;
    options.Path = path;
    return options;
}

}  // namespace zarvell::testing

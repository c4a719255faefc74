#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "library/list_parser.h"
#include "library/resistor_table.h"
#include "engine/result_sink.h"
#include "library/zarvell_error.h"

namespace zarvell::testing {

// Keeps the results text as the window's results area would: cleared, then appended to.
class CollectingSink : public ResultSink {
public:
    explicit CollectingSink(std::vector<std::string> initial = {}) : Lines(std::move(initial)) {}
    void ClearResults() override
    {
        Lines.clear();
        ++Clears;
    }
    void AddResult(std::string line) override { Lines.push_back(std::move(line)); }

    std::vector<std::string> Lines;
    int Clears = 0;
};

// A table parsed from the value lines given, wrapped in one open range.
inline CandidateTable TableOf(std::string_view valueLines)
{
    CandidateTable table;
    LoadResistorList("begin\n" + std::string(valueLines) + "\nend\n", table, ".");
    return table;
}

}  // namespace zarvell::testing

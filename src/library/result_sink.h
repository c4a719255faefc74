#pragma once

#include <string>
#include <string_view>

namespace zarvell {

// Where a calculator writes its results text: the window's results area, or stdout.
class ResultSink {
public:
    virtual ~ResultSink() = default;
    virtual void ClearResults() = 0;
    virtual void AddResult(std::string line) = 0;

    // Whole result lines, each followed by '\n', in one block: the fast search hands over
    // what it found this way. By default one AddResult per line; a shell that appends text
    // in bulk (a terminal, a text view) takes the block at once and saves most of the cost
    // of searches that find many lines.
    virtual void AddResults(std::string_view lines);
};

}  // namespace zarvell

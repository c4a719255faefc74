#pragma once

#include <string>

namespace zarvell {

// Where a calculator writes its results text: the window's results area, or stdout.
class TResultSink {
public:
    virtual ~TResultSink() = default;
    virtual void ClearResults() = 0;
    virtual void AddResult(std::string line) = 0;
};

}  // namespace zarvell

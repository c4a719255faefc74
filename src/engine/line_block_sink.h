#pragma once

#include <string_view>

#include "library/result_sink.h"

namespace zarvell {

// A results sink that also takes lines in blocks. The fast search hands a sink of this
// kind the lines it found in one block per chunk instead of one call per line, which
// saves a shell that appends text in bulk (a terminal, a text view) most of its cost on
// searches that find many lines.
class TLineBlockSink : public TResultSink {
public:
    // lines: whole result lines, each followed by '\n'.
    virtual void AddResults(std::string_view lines) = 0;
};

}  // namespace zarvell

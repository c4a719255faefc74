#pragma once

#include <string>
#include <string_view>

#include "engine/result_record.h"

namespace zarvell {

// Where a search writes what it finds: the window's results area, stdout, a CSV or JSON
// writer. Headings and notices arrive as lines; each accepted combination arrives as its
// line, or, when the sink wants records, as its record with its line, in search order and
// on the calling thread.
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

    // Whether the search should judge each combination into a record too, and hand it
    // over through AddRecord instead of AddResult. Records cost time, so only sinks that
    // rank, filter or export them ask for them.
    [[nodiscard]] virtual bool WantsRecords() const { return false; }

    // One accepted combination; line is its result line, without a line break. Reached
    // only when WantsRecords(); by default the line goes on as a result.
    virtual void AddRecord(const ResultRecord& record, std::string_view line);
};

}  // namespace zarvell

#pragma once

#include <string_view>

#include "engine/result_record.h"

namespace zarvell {

// A results sink that also takes records. When the sink a search writes to is one of
// these, each accepted combination reaches it once, through AddRecord, as its record with
// its result line, in search order and on the calling thread; the other lines (headings,
// notices) still come through AddResult.
class RecordSink {
public:
    virtual ~RecordSink() = default;
    // line: the result line, without a line break.
    virtual void AddRecord(const ResultRecord& record, std::string_view line) = 0;
};

}  // namespace zarvell

/*
 * Reduces blocks and records to plain AddResult calls for sinks that do not override them.
 */
#include "engine/result_sink.h"

namespace zarvell {

void ResultSink::AddResults(std::string_view lines)
{
    // "a\n\nb\n" arrives as "a", an empty line and "b".
    for (std::size_t end = lines.find('\n'); end != std::string_view::npos; end = lines.find('\n')) {
        AddResult(std::string(lines.substr(0, end)));
        lines.remove_prefix(end + 1);
    }
}

void ResultSink::AddRecord(const ResultRecord&, std::string_view line)
{
    AddResult(std::string(line));
}

}  // namespace zarvell

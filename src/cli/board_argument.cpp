/*
 * Turns the text of --board into BoardValues. An argument that names a regular file is read and
 * parsed as a table, with the outcome written to the report stream, and other text is parsed as
 * shorthand values.
 */
#include "cli/board_argument.h"

#include <filesystem>

#include "library/list_file.h"
#include "library/zarvell_error.h"
#include "records/board_text.h"

namespace zarvell {

namespace {

void Report(const std::string& path, const BoardReading& reading, std::ostream& report)
{
    // A reading that names no columns reports nothing, not even the summary.
    if (reading.ColumnsUsed.empty())
        return;
    report << path << ": " << reading.ColumnsUsed << '\n';
    for (const SkippedStockRow& row : reading.Skipped)
        report << path << ':' << row.LineNumber << ": " << row.Reason << '\n';
    report << BoardReadingSummary(reading) << '\n';
}

}  // namespace

BoardValues ReadBoardArgument(const std::string& argument, std::ostream& report)
{
    std::error_code error;
    // With an error_code this returns false instead of throwing, so "10k,4k7", which names no
    // file, goes on to the shorthand parser.
    if (!std::filesystem::is_regular_file(argument, error))
        return BoardValues(ParseBoardValues(argument));
    ListFileRead read = ReadListFileText(argument);
    switch (read.Status) {
    case ListFileStatus::CannotOpen:
        throw ZarvellError("Cannot open file " + argument);
    case ListFileStatus::TooLarge:
        throw ZarvellError("The board file " + argument + " is larger than 64 MiB, more than any bill of materials");
    case ListFileStatus::Read:
        break;
    }
    BoardReading reading = ReadBoardTable(read.Text);
    Report(argument, reading, report);
    return BoardValues(std::move(reading.Parts));
}

}  // namespace zarvell

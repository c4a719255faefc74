/*
 * Carries out a parsed command and turns its outcome into an exit status. RunCli answers help and
 * version itself and passes the other actions to Run, which first deals with the commands that
 * need no resistor list. For the considered and search actions Run then reads the list text into a
 * candidate table. A search writes its lines straight out through StreamSink, or goes through a
 * RecordWriter when the output options or a board call for records. A ZarvellError thrown on the
 * way ends in RunCli, which flushes the results before it prints the message.
 */
#include "cli/cli_run.h"

#include <utility>

#include "cli/board_argument.h"
#include "cli/stock_command.h"
#include "describe/description_json.h"
#include "engine/result_sink.h"
#include "library/builtin_list.h"
#include "library/file_io.h"
#include "library/list_file.h"
#include "library/list_parser.h"
#include "library/series_block.h"
#include "library/stock_counts.h"
#include "library/version.h"
#include "library/values_considered.h"

namespace zarvell {
namespace {

// Passes lines on as the search finds them and holds nothing back. Clearing is therefore empty: a
// line already written cannot be taken back.
class StreamSink : public ResultSink {
public:
    explicit StreamSink(std::ostream& out) : out_(out) {}
    void ClearResults() override {}
    void AddResult(std::string line) override { out_ << line << '\n'; }
    void AddResults(std::string_view lines) override { out_ << lines; }

private:
    std::ostream& out_;
};

// The list text as File > Open would load it (any line ends, UTF-8 or Windows-1252), else
// the settings file's, else the built-in list.
std::string ReadListText(const CliCommand& command)
{
    // A settings file's list text counts as given even when it is empty; the built-in list is used
    // only when ListText holds no value.
    if (!command.ListFile)
        return command.ListText.value_or(std::string(BuiltinResistorList()));
    ListFileRead read = ReadListFileText(*command.ListFile);
    switch (read.Status) {
    case ListFileStatus::CannotOpen:
        throw ZarvellError("Cannot open file " + *command.ListFile);
    case ListFileStatus::TooLarge:
        throw ZarvellError("The list file " + *command.ListFile + " is larger than 64 MiB, more than any resistor list");
    case ListFileStatus::Read:
        break;
    }
    // Text is a member of a local, which a plain return would copy; the move avoids copying a list
    // that may be many megabytes long.
    return std::move(read.Text);
}

// Follows the Calculator pointer without a check, so the command must have one set by the time it
// gets here.
void Calculate(const CliCommand& command, const CandidateTable& table, const NumberSeparators& separators,
               ResultSink& sink)
{
    SearchOptions options;
    options.Path = command.Search;
    options.Threads = command.SearchThreads;
    command.Calculator->Search(command.Inputs, table, separators, sink, options);
}

void PrintLines(const std::vector<std::string>& lines, std::ostream& out)
{
    for (const std::string& line : lines)
        out << line << '\n';
}

// Result lines and records to out; with CSV or JSON the other lines to notes.
void Run(const CliCommand& command, const NumberSeparators& separators, std::ostream& out, std::ostream& notes)
{
    if (command.Action == CliAction::BuiltinList) {
        out << BuiltinResistorList();
        return;
    }
    if (command.Action == CliAction::Series) {
        out << SeriesBlock(command.SeriesBlock, separators.Decimal);
        return;
    }
    if (command.Action == CliAction::Describe) {
        out << DescriptionJson();
        return;
    }
    if (command.Action == CliAction::ImportStock) {
        const StockImportOptions options{.Columns = command.StockColumns,
                                         .MinQty = command.StockMinQty,
                                         .RangeName = {},
                                         .DecimalSeparator = separators.Decimal};
        out << ImportStockFile(command.StockFile, options, notes);
        return;
    }
    // Read only after the commands above have returned, so an unreadable list file cannot stop
    // them.
    const std::string listText = ReadListText(command);
    CandidateTable table;
    std::vector<std::string> report;
    try {
        ListValuesConsidered(listText, table, separators, report);
    } catch (const ZarvellError&) {
        // The lines reported before the failure are still printed for the considered command; the
        // rethrow then lets RunCli add the error message and the exit status.
        if (command.Action == CliAction::Considered)
            PrintLines(report, out);
        throw;
    }
    if (command.Action == CliAction::Considered) {
        PrintLines(report, out);
        return;
    }
    // Read before the search, so that a board that does not read stops it whatever the output.
    BoardValues board = command.Board ? ReadBoardArgument(*command.Board, notes) : BoardValues();
    // With no board and no option that works on records, the text lines need no ranking or
    // filtering and go out as they are found.
    if (!NeedsRecords(command.Output) && board.Empty()) {
        StreamSink sink(out);
        Calculate(command, table, separators, sink);
        return;
    }
    StockBuilds stock(StockCounts::FromList(listText, separators.Decimal));
    if (command.Output.Boards && stock.Empty())
        notes << "The list counts no part (no qty=N after a value and its tolerance), so --boards "
              << *command.Output.Boards << " keeps every result.\n";
    // The board is moved away here, so its Empty() test has to come before this point.
    RecordWriter writer(command.Output, command.Calculator->Kind, out, notes, table.RangeNames(), std::move(board),
                        command.Calculator->Builds(command.Inputs), std::move(stock));
    try {
        Calculate(command, table, separators, writer);
    } catch (...) {
        // The writer may have begun a JSON array or may still hold ranked results, so it is
        // finished even when the search fails; the error then carries on to RunCli.
        writer.Finish();
        throw;
    }
    writer.Finish();
}

// Whether the search stopped at an "Error - " line before it began, as its inputs say.
bool StoppedBeforeSearching(const CliCommand& command)
{
    // A calculator may have no InputFault function, in which case the search counts as having run.
    if (command.Action != CliAction::Search || command.Calculator->InputFault == nullptr)
        return false;
    // The search reports such a fault as a result line and not as an exception, so the inputs are
    // asked again for the exit status.
    return command.Calculator->InputFault(command.Inputs).has_value();
}

}  // namespace

StoredInputs ReadSettingsInputs(const std::string& path)
{
    const auto bytes = ReadWholeFile(path);
    if (!bytes)
        throw ZarvellError("Cannot open file " + path);
    const IniFile ini = IniFile::Parse(*bytes);
    StoredInputs inputs;
    // Without restorable settings the inputs keep the values StoredInputs starts with.
    if (HasRestorableSettings(ini))
        ApplyStoredValues(ReadStoredValues(ini), inputs);
    return inputs;
}

std::string UsageErrorText(std::string_view problem)
{
    std::string text = "zarvell-cli: ";
    for (const char c : problem)
        text += c == '\n' ? "\\n" : c == '\r' ? "\\r" : std::string(1, c);
    return text + "\nTry 'zarvell-cli --help'.\n";
}

int RunCli(const CliCommand& command, const NumberSeparators& separators, std::ostream& out, std::ostream& err)
{
    if (command.Action == CliAction::Help) {
        out << CliUsage();
        return ExitRan;
    }
    if (command.Action == CliAction::Version) {
        out << "zarvell-cli " << ZarvellVersion << '\n';
        return ExitRan;
    }
    try {
        Run(command, separators, out, err);
        out.flush();
        return StoppedBeforeSearching(command) ? ExitError : ExitRan;
    } catch (const ListLineError& error) {
        // Flushed before the message, so that results already found come first when both streams
        // go to the same terminal.
        out.flush();
        err << error.what() << " (line " << error.LineNumber() << " of the list).\n";
        return ExitError;
    } catch (const ZarvellError& error) {
        out.flush();
        err << WithFullStop(error.what()) << '\n';
        return ExitError;
    }
}

}  // namespace zarvell

#include "cli/cli_run.h"

#include "calc/divider.h"
#include "calc/psu_divider.h"
#include "calc/resistor_value.h"
#include "library/builtin_list.h"
#include "library/file_io.h"
#include "library/list_text.h"
#include "library/result_sink.h"
#include "library/version.h"
#include "library/values_considered.h"

namespace zarvell {
namespace {

class TStreamSink : public TResultSink {
public:
    explicit TStreamSink(std::ostream& out) : out_(out) {}
    void ClearResults() override {}
    void AddResult(std::string line) override { out_ << line << '\n'; }
    void AddResults(std::string_view lines) override { out_ << lines; }

private:
    std::ostream& out_;
};

// The list text as File > Open would load it (any line ends, UTF-8 or Windows-1252), else
// the settings file's, else the built-in list.
std::string ReadListText(const TCliCommand& command)
{
    if (!command.ListFile)
        return command.ListText.value_or(std::string(BuiltinResistorList()));
    const auto bytes = ReadWholeFile(*command.ListFile, ListFileCapacity);
    if (!bytes)
        throw ZarvellError("Cannot open file " + *command.ListFile);
    if (bytes->size() > ListFileCapacity)
        throw ZarvellError("The list file " + *command.ListFile + " is larger than 64 MiB, more than any resistor list");
    return NormalizeLineBreaks(DecodeText(*bytes));
}

void Calculate(const TCliCommand& command, const TResistorTable& table, const TSeparators& separators,
               TResultSink& sink)
{
    TSearchOptions options;
    options.Path = command.Search;
    switch (command.Action) {
    case TCliAction::Divider:
        CalculateDivider(command.Divider, table, separators, sink, options);
        break;
    case TCliAction::Value:
        CalculateResistorValue(command.Value, table, separators, sink, options);
        break;
    default:
        CalculatePsuDivider(command.Psu, table, separators, sink, options);
        break;
    }
}

void PrintLines(const std::vector<std::string>& lines, std::ostream& out)
{
    for (const std::string& line : lines)
        out << line << '\n';
}

RecordKind KindOf(TCliAction action)
{
    switch (action) {
    case TCliAction::Value:
        return RecordKind::Value;
    case TCliAction::Psu:
        return RecordKind::Psu;
    default:
        return RecordKind::Divider;
    }
}

// Result lines and records to out; with CSV or JSON the other lines to notes.
void Run(const TCliCommand& command, const TSeparators& separators, std::ostream& out, std::ostream& notes)
{
    if (command.Action == TCliAction::BuiltinList) {
        out << BuiltinResistorList();
        return;
    }
    const std::string list_text = ReadListText(command);
    TResistorTable table;
    std::vector<std::string> report;
    try {
        ListValuesConsidered(list_text, table, separators, report);
    } catch (const ZarvellError&) {
        if (command.Action == TCliAction::Considered)
            PrintLines(report, out);
        throw;
    }
    if (command.Action == TCliAction::Considered) {
        PrintLines(report, out);
        return;
    }
    if (!NeedsRecords(command.Output)) {
        TStreamSink sink(out);
        Calculate(command, table, separators, sink);
        return;
    }
    RecordWriter writer(command.Output, KindOf(command.Action), out, notes);
    try {
        Calculate(command, table, separators, writer);
    } catch (...) {
        writer.Finish();
        throw;
    }
    writer.Finish();
}

}  // namespace

TStoredInputs ReadSettingsInputs(const std::string& path)
{
    const auto bytes = ReadWholeFile(path);
    if (!bytes)
        throw ZarvellError("Cannot open file " + path);
    const TIniFile ini = TIniFile::Parse(*bytes);
    TStoredInputs inputs;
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

int RunCli(const TCliCommand& command, const TSeparators& separators, std::ostream& out, std::ostream& err)
{
    if (command.Action == TCliAction::Help) {
        out << CliUsage();
        return ExitRan;
    }
    if (command.Action == TCliAction::Version) {
        out << "zarvell-cli " << ZarvellVersion << '\n';
        return ExitRan;
    }
    try {
        Run(command, separators, out, err);
        out.flush();
        return ExitRan;
    } catch (const ZarvellError& error) {
        out.flush();
        err << WithFullStop(error.what()) << '\n';
        return ExitError;
    }
}

}  // namespace zarvell

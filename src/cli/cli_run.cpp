#include "cli/cli_run.h"

#include <fstream>
#include <sstream>

#include "calc/divider.h"
#include "calc/psu_divider.h"
#include "calc/resistor_value.h"
#include "library/builtin_list.h"
#include "library/list_text.h"
#include "library/values_considered.h"

namespace zarvell {
namespace {

class TStreamSink : public TResultSink {
public:
    explicit TStreamSink(std::ostream& out) : out_(out) {}
    void ClearResults() override {}
    void AddResult(std::string line) override { out_ << line << '\n'; }

private:
    std::ostream& out_;
};

// The list text as File > Open would load it: any line ends, UTF-8 or Windows-1252.
std::string ReadListText(const std::optional<std::string>& path)
{
    if (!path)
        return std::string(BuiltinResistorList());
    std::ifstream file(*path, std::ios::binary);
    std::ostringstream bytes;
    if (!file || !(bytes << file.rdbuf()) || file.bad())
        throw ZarvellError("Cannot open file " + *path);
    return NormalizeLineBreaks(DecodeText(bytes.str()));
}

void Calculate(const TCliCommand& command, const TResistorTable& table, const TSeparators& separators,
               TResultSink& sink)
{
    switch (command.Action) {
    case TCliAction::Divider:
        CalculateDivider(command.Divider, table, separators, sink);
        break;
    case TCliAction::Value:
        CalculateResistorValue(command.Value, table, separators, sink);
        break;
    default:
        CalculatePsuDivider(command.Psu, table, separators, sink);
        break;
    }
}

void PrintLines(const std::vector<std::string>& lines, std::ostream& out)
{
    for (const std::string& line : lines)
        out << line << '\n';
}

void Run(const TCliCommand& command, const TSeparators& separators, std::ostream& out)
{
    if (command.Action == TCliAction::BuiltinList) {
        out << BuiltinResistorList();
        return;
    }
    const std::string list_text = ReadListText(command.ListFile);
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
    TStreamSink sink(out);
    Calculate(command, table, separators, sink);
}

}  // namespace

int RunCli(const TCliCommand& command, const TSeparators& separators, std::ostream& out, std::ostream& err)
{
    if (command.Action == TCliAction::Help) {
        out << CliUsage();
        return ExitRan;
    }
    try {
        Run(command, separators, out);
        out.flush();
        return ExitRan;
    } catch (const ZarvellError& error) {
        out.flush();
        err << WithFullStop(error.what()) << '\n';
        return ExitError;
    }
}

}  // namespace zarvell

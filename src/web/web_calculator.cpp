#include "web/web_calculator.h"

#include <array>

#include "calc/reachable_target.h"
#include "settings/stored_state.h"
#include "library/zarvell_error.h"

namespace zarvell {
namespace {

std::optional<std::string> NoFault(const StoredInputs&) { return std::nullopt; }

// An input that makes the check itself fail is left for the search to report.
std::optional<std::string> PsuFault(const StoredInputs& inputs)
{
    try {
        return PsuInputFault(inputs.Psu);
    } catch (const ZarvellError&) {
        return std::nullopt;
    }
}

const std::array<WebCalculator, 3> Calculators{{
    {"divider", CliAction::Divider, RecordKind::Divider, TabPages[0],
     [](const StoredInputs& in, const CandidateTable& table, const NumberSeparators& separators, ResultSink& sink,
        const SearchOptions& options) { CalculateDivider(in.Divider, table, separators, sink, options); },
     NoFault, [](const StoredInputs& in) { return UnreachableRatio(in.Divider.Ratio); },
     [](const StoredInputs& in) { return HasDesignChecks(in.Divider); }},
    {"psu", CliAction::Psu, RecordKind::Psu, TabPages[1],
     [](const StoredInputs& in, const CandidateTable& table, const NumberSeparators& separators, ResultSink& sink,
        const SearchOptions& options) { CalculatePsuDivider(in.Psu, table, separators, sink, options); },
     PsuFault, [](const StoredInputs&) -> std::optional<std::string> { return std::nullopt; },
     [](const StoredInputs& in) { return HasDesignChecks(in.Psu); }},
    {"value", CliAction::Value, RecordKind::Value, TabPages[2],
     [](const StoredInputs& in, const CandidateTable& table, const NumberSeparators& separators, ResultSink& sink,
        const SearchOptions& options) { CalculateResistorValue(in.Value, table, separators, sink, options); },
     NoFault, [](const StoredInputs& in) { return UnreachableValue(in.Value.Value); },
     [](const StoredInputs& in) { return HasDesignChecks(in.Value); }},
}};

}  // namespace

const WebCalculator& CalculatorNamed(std::string_view name)
{
    for (const WebCalculator& calculator : Calculators)
        if (calculator.Name == name)
            return calculator;
    throw ZarvellError("unknown calculator '" + std::string(name) + "' (divider, psu or value)");
}

ColumnSet ColumnSetNamed(std::string_view name)
{
    if (name == "standard")
        return ColumnSet::Standard;
    if (name == "extended")
        return ColumnSet::Extended;
    throw ZarvellError("unknown column set '" + std::string(name) + "' (standard or extended)");
}

std::string_view ColumnSetName(ColumnSet set) { return set == ColumnSet::Extended ? "extended" : "standard"; }

}  // namespace zarvell

#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "cli/cli_options.h"
#include "engine/result_record.h"
#include "records/record_columns.h"
#include "settings/stored_inputs.h"

// The three calculators as the page names them ("divider", "psu", "value", zarvell-cli's
// commands), with what the binding needs of each: the CLI's command, the records' kind, the
// tab page the settings file names, the search, and why a search will find nothing.
namespace zarvell {

struct WebCalculator {
    std::string_view Name;
    CliAction Action;
    RecordKind Kind;
    std::string_view TabPage;
    // Runs the calculator's search over the table, writing to the sink.
    void (*Search)(const StoredInputs& inputs, const CandidateTable& table, const NumberSeparators& separators,
                   ResultSink& sink, const SearchOptions& options);
    // Why the search stops before searching (the PSU's input check), if it does.
    std::optional<std::string> (*InputFault)(const StoredInputs& inputs);
    // Why no combination can meet the target, if none can.
    std::optional<std::string> (*Unreachable)(const StoredInputs& inputs);
    // Whether a design check is set, which gives CSV and JSON the extended columns.
    bool (*HasChecks)(const StoredInputs& inputs);
};

// The calculator of that name; throws ZarvellError for another name.
[[nodiscard]] const WebCalculator& CalculatorNamed(std::string_view name);

// "standard" or "extended", as the page names a column set; throws ZarvellError for
// another name.
[[nodiscard]] ColumnSet ColumnSetNamed(std::string_view name);
[[nodiscard]] std::string_view ColumnSetName(ColumnSet set);

}  // namespace zarvell

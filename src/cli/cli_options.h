#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calculators/calculator_description.h"
#include "calculators/stored_inputs.h"
#include "cli/result_output.h"
#include "settings/apply_stored_values.h"
#include "engine/search_options.h"
#include "library/series_block.h"
#include "library/stock_columns.h"
#include "library/zarvell_error.h"

// zarvell-cli: the searches of the window, run from a shell. The options are read into
// the same input structs the window fills, with the window's initial values as defaults.
namespace zarvell {

enum class CliAction { Help, Version, Search, Considered, BuiltinList, Series, Describe, ImportStock };

struct CliCommand {
    CliAction Action = CliAction::Help;
    // The calculator a Search runs.
    const CalculatorDescription* Calculator = nullptr;
    std::optional<std::string> ListFile;
    std::optional<std::string> SettingsFile;
    // The list text a settings file holds, used when no --list is given.
    std::optional<std::string> ListText;
    // Every calculator's inputs; the search reads its calculator's.
    StoredInputs Inputs;
    SearchPath Search = SearchPath::Fast;
    // The threads the search judges combinations on; 0 for one per processor.
    unsigned SearchThreads = 0;
    ResultOutput Output;
    // The values already on the board, as --board gives them (a file or values), read
    // when the search runs.
    std::optional<std::string> Board;
    // The block the series command writes, checked while the command line is read.
    SeriesBlockRequest SeriesBlock;
    // The inventory CSV import-stock reads, and the columns and minimum quantity it is given.
    std::string StockFile;
    StockColumnNames StockColumns;
    std::optional<double> StockMinQty;
};

// A command line that cannot be understood; the message names the problem.
class UsageError : public ZarvellError {
public:
    using ZarvellError::ZarvellError;
};

// Reads the arguments after the program name, starting from the given inputs (the
// window's initial values unless a settings file gave others). Throws UsageError.
[[nodiscard]] CliCommand ParseCliOptions(std::span<const std::string_view> args, const StoredInputs& start = {});

[[nodiscard]] const std::string& CliUsage();

// The words a command line is made of, as the parser knows them, for shell completion
// and the manual to be checked against: one entry per command, with the options it
// takes (Flags: those of them that take no value), the arrangements its
// --arrangement accepts, spelled without blanks, and the words it takes without an
// option (the series names of the series command).
struct CliCommandWords {
    std::string_view Name;
    std::vector<std::string_view> Options;
    std::vector<std::string_view> Flags;
    std::vector<std::string> Arrangements;
    std::vector<std::string_view> Operands;
    // The command takes a file's name without an option (import-stock's CSV file).
    bool FileOperand = false;
};
[[nodiscard]] std::vector<CliCommandWords> CliWords();

// The options that stand for the whole command line: --help, -h and --version.
[[nodiscard]] std::vector<std::string_view> CliGeneralOptions();

}  // namespace zarvell

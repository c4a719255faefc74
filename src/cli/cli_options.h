#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "calc/divider.h"
#include "calc/psu_divider.h"
#include "calc/resistor_value.h"
#include "cli/result_output.h"
#include "cli/settings_inputs.h"
#include "engine/search_options.h"
#include "library/zarvell_error.h"

// zarvell-cli: the searches of the window, run from a shell. The options are read into
// the same input structs the window fills, with the window's initial values as defaults.
namespace zarvell {

enum class TCliAction { Help, Divider, Value, Psu, Considered, BuiltinList };

struct TCliCommand {
    TCliAction Action = TCliAction::Help;
    std::optional<std::string> ListFile;
    std::optional<std::string> SettingsFile;
    // The list text a settings file holds, used when no --list is given.
    std::optional<std::string> ListText;
    TDivInputs Divider;
    TRVInputs Value;
    TPsuInputs Psu;
    TSearchPath Search = TSearchPath::Fast;
    ResultOutput Output;
};

// A command line that cannot be understood; the message names the problem.
class TUsageError : public ZarvellError {
public:
    using ZarvellError::ZarvellError;
};

// Reads the arguments after the program name, starting from the given inputs (the
// window's initial values unless a settings file gave others). Throws TUsageError.
[[nodiscard]] TCliCommand ParseCliOptions(std::span<const std::string_view> args, const TStoredInputs& start = {});

[[nodiscard]] std::string_view CliUsage();

}  // namespace zarvell

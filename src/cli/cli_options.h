#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "calc/divider.h"
#include "calc/psu_divider.h"
#include "calc/resistor_value.h"
#include "library/zarvell_error.h"

// zarvell-cli: the searches of the window, run from a shell. The options are read into
// the same input structs the window fills, with the window's initial values as defaults.
namespace zarvell {

enum class TCliAction { Help, Divider, Value, Psu, Considered, BuiltinList };

struct TCliCommand {
    TCliAction Action = TCliAction::Help;
    std::optional<std::string> ListFile;
    TDivInputs Divider;
    TRVInputs Value;
    TPsuInputs Psu;
};

// A command line that cannot be understood; the message names the problem.
class TUsageError : public ZarvellError {
public:
    using ZarvellError::ZarvellError;
};

// Reads the arguments after the program name. Throws TUsageError.
[[nodiscard]] TCliCommand ParseCliOptions(std::span<const std::string_view> args);

[[nodiscard]] std::string_view CliUsage();

}  // namespace zarvell

#pragma once

#include <ostream>
#include <string>
#include <string_view>

#include "cli/cli_options.h"
#include "library/number_format.h"

namespace zarvell {

// Exit statuses of zarvell-cli: the command ran (a search ran, whatever it found); an
// error stopped it (an "Error - " line before the search, a list or file that cannot be
// read, an arithmetic failure); the command line cannot be understood.
inline constexpr int ExitRan = 0;
inline constexpr int ExitError = 1;
inline constexpr int ExitUsage = 2;

// The inputs a settings file leaves the window with (none from a file older than the
// first version). Throws ZarvellError("Cannot open file <path>") when it cannot be read.
[[nodiscard]] StoredInputs ReadSettingsInputs(const std::string& path);

// What a usage error prints: the problem on one line (a line break in a word quoted from
// the command line shown as \n or \r), then where to look for help.
[[nodiscard]] std::string UsageErrorText(std::string_view problem);

// Runs a parsed command: result lines to out, as they are found (an "Error - " line that
// stops a search among them); an error message to err as the error box would show it.
// Returns the exit status.
[[nodiscard]] int RunCli(const CliCommand& command, const NumberSeparators& separators, std::ostream& out,
                         std::ostream& err);

}  // namespace zarvell

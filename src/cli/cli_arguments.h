#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cli/cli_options.h"

// zarvell-cli's options written from a calculator's inputs, the way back from
// ParseCliOptions: for a command line that runs the same search, and for the browser page's
// share links, which carry the same options.
namespace zarvell {

// An option as given on the command line: its name ("--ratio") and its value, none for a flag.
struct CliOption {
    std::string Name;
    std::optional<std::string> Value;
    bool operator==(const CliOption&) const = default;
};

// The options that set the inputs of the calculator
// that differ from the defaults, the window's initial values, so that ParseCliOptions reads
// them back as they are. Numbers are written in their shortest exact form. What no option
// sets is left out: a fixed value's figures while its box is clear, an impedance window's
// while "Don't care" is ticked, the choice of a known device (its reference windows are
// written), and an arrangement column with no button selected.
[[nodiscard]] std::vector<CliOption> CliOptionsFor(const CalculatorDescription& calculator,
                                                  const StoredInputs& inputs);

}  // namespace zarvell

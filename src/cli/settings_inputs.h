#pragma once

#include <optional>
#include <string>
#include <vector>

#include "calc/divider.h"
#include "calc/psu_divider.h"
#include "calc/resistor_value.h"
#include "settings/stored_values.h"

namespace zarvell {

// Every input of the three calculator tabs and the resistor list, as a settings file
// leaves them.
struct TStoredInputs {
    TDivInputs Divider;
    TPsuInputs Psu;
    TRVInputs Value;
    std::optional<std::string> ListText;
};

// Applies restored values in order, as the window's controls would take them: numbers
// held as their fields hold them, a radio button set to True selects its arrangement and
// one set to False only clears itself. The active tab and the chosen device change no input.
void ApplyStoredValues(const std::vector<TRestoredValue>& values, TStoredInputs& inputs);

}  // namespace zarvell

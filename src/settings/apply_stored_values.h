#pragma once

#include <vector>

#include "calculators/stored_inputs.h"
#include "settings/stored_values.h"

namespace zarvell {

// Applies restored values in order, as the window's controls would take them: numbers
// held as their fields hold them, a radio button set to True selects its arrangement and
// one set to False only clears itself. The active tab and the chosen device change no input.
void ApplyStoredValues(const std::vector<RestoredValue>& values, StoredInputs& inputs);

// Holds every number of the inputs as its field holds it (rounded to the field's decimals
// unless it holds full precision, brought into its range), for inputs read in another way,
// such as from zarvell-cli's options, that are to stand in the window's fields.
void HoldAsTheFieldsDo(StoredInputs& inputs);

}  // namespace zarvell

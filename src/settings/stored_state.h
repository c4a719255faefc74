#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "calc/known_devices.h"
#include "calculators/stored_inputs.h"
#include "settings/stored_values.h"

// Every stored control's value as the window's controls hold it: the calculators' inputs
// and the list, and the two controls that fill no input, the active tab and the chosen
// known device. The browser page keeps its inputs this way, as the settings file's keys
// and texts, and restores and saves them with the window's rules.
namespace zarvell {

// The window's tab pages, in order, by the names the settings file's active page gives.
inline constexpr std::array<std::string_view, 5> TabPages{"tsDiv", "TabSheet1", "tsResValue", "tsResistors",
                                                          "tsResConsidered"};

struct StoredState {
    StoredInputs Inputs;
    std::string ActivePage{TabPages[0]};
    int KnownDevice = DefaultKnownDevice;
};

// The state of a window at its first start: the calculators' defaults, the built-in list,
// the Divider tab, the last known device.
[[nodiscard]] StoredState InitialStoredState();

// Every stored property's value in the state, in the settings file's order.
[[nodiscard]] std::vector<RestoredValue> StoredValuesOf(const StoredState& state);

// Applies values in order as the window's controls take them: the inputs as
// ApplyStoredValues applies them, a tab only by a page's name, a device only by an index
// the list holds (-1 for none chosen).
void ApplyStoredValues(const std::vector<RestoredValue>& values, StoredState& state);

}  // namespace zarvell

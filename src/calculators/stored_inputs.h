#pragma once

#include <optional>
#include <string>

#include "calc/divider.h"
#include "calc/psu_divider.h"
#include "calc/resistor_value.h"
#include "calculators/gain/gain_inputs.h"

namespace zarvell {

// Every input of the calculator tabs and the resistor list, as the stored controls
// hold them.
struct StoredInputs {
    DivInputs Divider;
    PsuInputs Psu;
    RVInputs Value;
    GainInputs Gain;
    std::optional<std::string> ListText;
};

// A column of arrangement radio buttons after one of them is restored: set to True it
// selects its arrangement; set to False it clears itself and leaves any other selection.
[[nodiscard]] std::optional<ArrangementKind> RestoredSelection(std::optional<ArrangementKind> current,
                                                            ArrangementKind button, bool checked);

}  // namespace zarvell

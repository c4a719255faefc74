#pragma once

#include <optional>

#include "calc/design_checks.h"
#include "engine/arrangement.h"
#include "engine/search_slots.h"

namespace zarvell {

// What every calculator's inputs hold beside its own requirement: the arrangement chosen
// (none when its buttons are all cleared), the "Fixed Values" rows and the design checks.
struct CalculatorInputs {
    std::optional<ArrangementKind> Arrangement;
    FixedValues Fixed;
    DesignChecks Checks;
};

}  // namespace zarvell

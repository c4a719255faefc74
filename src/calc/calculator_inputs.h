#pragma once

#include <optional>

#include "calc/design_checks.h"
#include "calc/yield_settings.h"
#include "engine/arrangement.h"
#include "engine/search_slots.h"

namespace zarvell {

// What every calculator's inputs hold beside its own requirement: the arrangement chosen
// (none when its buttons are all cleared), the "Fixed Values" rows, the design checks and
// the yield asked for.
struct CalculatorInputs {
    std::optional<ArrangementKind> Arrangement;
    FixedValues Fixed;
    DesignChecks Checks;
    YieldSettings Yield{};
};

}  // namespace zarvell

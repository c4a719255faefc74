/*
 * Declares the gain calculator's controls and description; they mirror the divider's, but without
 * an every-corner control, since the gain's search applies that rule in any case.
 */
#pragma once

#include <array>

#include "calculators/calculator_description.h"
#include "calculators/design_check_fields.h"
#include "calculators/yield_fields.h"

namespace zarvell {

// The Gain tab's stored controls, by their roles.
struct StoredGainControls {
    StoredProperty Gain, Tol, Inverting;
    std::array<StoredProperty, 5> Arrangements;
    StoredFixedRows Fixed;
    StoredProperty OutputVoltage;
    StoredDesignChecks Checks;
    StoredYieldControls Yield;
};

extern const StoredGainControls GainControls;
extern const CalculatorDescription GainDescription;

}  // namespace zarvell

/*
 * Declares the divider's controls and description, both with static lifetime because the field
 * list keeps pointers into the controls.
 */
#pragma once

#include <array>

#include "calculators/calculator_description.h"
#include "calculators/design_check_fields.h"
#include "calculators/yield_fields.h"

namespace zarvell {

// The Divider tab's stored controls, by their roles.
struct StoredDividerControls {
    StoredProperty Ratio, Tol;
    StoredProperty InputDontCare, InputMin, InputMax;
    StoredProperty OutputDontCare, OutputMin, OutputMax;
    // One radio button per arrangement, in the order R2, R3SP, R3PS, R32SS, R3S2S.
    std::array<StoredProperty, 5> Arrangements;
    StoredFixedRows Fixed;
    StoredProperty InputVoltage;
    StoredDesignChecks Checks;
    StoredYieldControls Yield;
    StoredProperty EveryCorner;
};

extern const StoredDividerControls DividerControls;
extern const CalculatorDescription DividerDescription;

}  // namespace zarvell

/*
 * Declares the resistor value calculator's stored controls and its description for the code that
 * lists, saves and restores them.
 */
#pragma once

#include <array>

#include "calculators/calculator_description.h"
#include "calculators/design_check_fields.h"
#include "calculators/yield_fields.h"

namespace zarvell {

// The Resistor Value tab's stored controls, by their roles.
struct StoredResistorValueControls {
    StoredProperty Value, Tol;
    // By position: R2P, R2S, R3P. FirstStored picks them by index, so keep this order.
    std::array<StoredProperty, 3> Arrangements;
    StoredFixedRows Fixed;
    StoredProperty Voltage;
    StoredDesignChecks Checks;
    StoredYieldControls Yield;
    StoredProperty EveryCorner;
};

extern const StoredResistorValueControls ResistorValueControls;
extern const CalculatorDescription ValueDescription;

}  // namespace zarvell

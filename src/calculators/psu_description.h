/*
 * Declares the PSU calculator's stored controls and its description, which other code reaches by
 * name and by address.
 */
#pragma once

#include <array>

#include "calculators/calculator_description.h"
#include "calculators/design_check_fields.h"
#include "calculators/yield_fields.h"

namespace zarvell {

// The PSU Divider tab's stored controls, by their roles.
struct StoredPsuControls {
    StoredProperty VoutMax, VoutMin, IdivMax;
    StoredProperty VrefMax, VrefMin, IrefMax, IrefMin;
    StoredProperty ShowPonderings, KnownDevice;
    // By position: R2, R3SP, R3PS, R32SS, R3S2S. FirstStored picks them by index.
    std::array<StoredProperty, 5> Arrangements;
    StoredFixedRows Fixed;
    StoredProperty IdivMin;
    StoredDesignChecks Checks;
    StoredYieldControls Yield;
    StoredProperty EveryCorner;
};

extern const StoredPsuControls PsuControls;
extern const CalculatorDescription PsuDescription;

}  // namespace zarvell

/*
 * Returns the first conflict found among the checks, so a power fault hides a temperature one.
 */
#include "calc/design_checks.h"

namespace zarvell {

std::optional<std::string> DesignChecksFault(const DesignChecks& checks, PartsVoltage voltage)
{
    if (checks.MaxPowerW != 0.0 && checks.Volts == 0.0 && voltage == PartsVoltage::Given)
        return "Max power needs the voltage across the resistors";
    // Equal ends pass, as 25 to 25.
    if (checks.Drift.TempMin > checks.Drift.TempMax)
        return "Min temperature is higher than max";
    return std::nullopt;
}

}  // namespace zarvell

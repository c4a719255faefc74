#pragma once

#include <vector>

#include <QGroupBox>

#include "calc/temperature_drift.h"
#include "library/number_format.h"
#include "settings/stored_properties.h"

namespace zarvell {

class NumericField;

// The "Design checks" group of a calculator tab: the voltage across the arrangement where
// the tab asks for one, the most a resistor may dissipate, the resistors' TCR and the
// operating temperatures. Empty or 0 turns a check off. A minus sign is refused in all
// but the temperatures; a lowest temperature above the highest flags both fields.
class DesignChecksGroup final : public QGroupBox {
    Q_OBJECT

public:
    // voltage is the tab's voltage field's row of the stored controls, or null for none.
    DesignChecksGroup(const StoredProperty* voltage, const StoredDesignChecks& stored,
                      const NumberSeparators& separators, QWidget* parent);

    // 0 without a voltage field.
    [[nodiscard]] double Voltage() const;
    [[nodiscard]] double MaxPower() const;
    [[nodiscard]] TemperatureDrift Drift() const;
    // Whether the lowest temperature is above the highest.
    [[nodiscard]] bool TemperaturesFlagged() const;
    [[nodiscard]] std::vector<QWidget*> TabChain() const;

private:
    void FlagTemperatures();

    NumericField* voltage_ = nullptr;
    NumericField* maxPower_;
    NumericField* tcr_;
    NumericField* tempMin_;
    NumericField* tempMax_;
};

}  // namespace zarvell

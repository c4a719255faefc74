#pragma once

#include <vector>

#include <QGroupBox>

namespace zarvell {

class CalculatorPage;
class NumericField;

// The "Design checks" group of a calculator tab: the fields its description puts in the
// group (the voltage across the arrangement where the tab asks for one, the most a
// resistor may dissipate, the resistors' TCR and the operating temperatures), each with
// its caption and tooltip. Empty or 0 turns a check off. A minus sign is refused in all
// but the temperatures; a lowest temperature above the highest flags both fields.
class DesignChecksGroup final : public QGroupBox {
    Q_OBJECT

public:
    // Makes the fields through the page, which reads them with its inputs.
    DesignChecksGroup(CalculatorPage& page, QWidget* parent);

    // Whether the lowest temperature is above the highest.
    [[nodiscard]] bool TemperaturesFlagged() const;
    [[nodiscard]] std::vector<QWidget*> TabChain() const;

private:
    void FlagTemperatures();

    std::vector<NumericField*> fields_;
    NumericField* tempMin_ = nullptr;
    NumericField* tempMax_ = nullptr;
};

}  // namespace zarvell

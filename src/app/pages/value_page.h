#pragma once

#include "app/pages/calculator_page.h"
#include "calc/resistor_value.h"

namespace zarvell {

class NumericField;

// The "Resistor Value" tab (tsResValue): a resistance and its tolerance, made of two
// resistors in parallel or in series, or three in parallel, and the design checks
// (voltage across the combination, power, drift).
class ValuePage final : public CalculatorPage {
    Q_OBJECT

public:
    explicit ValuePage(const NumberSeparators& separators, QWidget* parent = nullptr);

    [[nodiscard]] RVInputs Inputs() const;

    // Redraws the diagram and enables the fixed-value fields; the R3 row only for "3R P".
    // Until the first change of the arrangement or a "Fixed" box the tab keeps its
    // designed state, with every field enabled.
    void UpdateControls() override;

private:
    NumericField* valueField_;
    NumericField* tolField_;
};

}  // namespace zarvell

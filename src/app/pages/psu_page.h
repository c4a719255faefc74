#pragma once

#include "app/pages/calculator_page.h"
#include "calc/psu_divider.h"

class QCheckBox;
class QComboBox;
class QGroupBox;

namespace zarvell {

class NumericField;

// The "PSU Divider" tab (TabSheet1): a regulator's feedback divider from the output
// voltage window, the divider current's floor and ceiling and the reference windows, which
// a known device can fill in, and the design checks (power, drift).
class PsuPage final : public CalculatorPage {
    Q_OBJECT

public:
    explicit PsuPage(const NumberSeparators& separators, QWidget* parent = nullptr);

    [[nodiscard]] PsuInputs Inputs() const;

    // Redraws the diagram and enables the fixed-value fields the arrangement and the
    // "Fixed" boxes call for. Until the first of those changes the tab keeps its designed
    // state, with every field enabled.
    void UpdateControls() override;

private:
    [[nodiscard]] std::vector<QWidget*> MakeGroups();
    [[nodiscard]] QGroupBox* MakeStrip();
    void FillReferenceFromDevice();

    NumericField* voutMaxField_;
    NumericField* voutMinField_;
    NumericField* idivMaxField_;
    NumericField* idivMinField_;
    NumericField* vrefMaxField_;
    NumericField* vrefMinField_;
    NumericField* irefMaxField_;
    NumericField* irefMinField_;
    QCheckBox* showPonderingsBox_;
    QComboBox* knownDevices_;
};

}  // namespace zarvell

#pragma once

#include <string>
#include <vector>

#include "app/pages/calculator_page.h"
#include "calc/divider.h"


class QCheckBox;
class QGroupBox;

namespace zarvell {

class NumericField;

// The "Divider" tab (tsDiv): a potential divider's ratio and tolerance, optional windows
// on its input and output impedance, its arrangement and fixed resistors, and the design
// checks (input voltage, power, drift).
class DividerPage final : public CalculatorPage {
    Q_OBJECT

public:
    explicit DividerPage(const NumberSeparators& separators, QWidget* parent = nullptr);

    [[nodiscard]] DivInputs Inputs() const;

    // Redraws the diagram and enables the fields the boxes and the arrangement call for.
    void UpdateControls() override;

private:
    // An impedance window's controls: "Don 't care" over "Min resistance:" and "Max resistance:".
    struct ImpedanceControls {
        QCheckBox* DontCare = nullptr;
        NumericField* Min = nullptr;
        NumericField* Max = nullptr;
    };

    [[nodiscard]] std::vector<QWidget*> MakeGroups();
    [[nodiscard]] QGroupBox* MakeStrip();
    [[nodiscard]] QGroupBox* MakeImpedanceGroup(const QString& title, const std::string& side,
                                                ImpedanceControls& controls);
    static void EnableImpedanceFields(const ImpedanceControls& controls);

    ImpedanceControls inputImpedance_;
    ImpedanceControls outputImpedance_;
    NumericField* ratioField_;
    NumericField* tolField_;
};

}  // namespace zarvell

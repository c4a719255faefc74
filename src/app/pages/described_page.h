#pragma once

#include <vector>

#include "app/pages/calculator_page.h"

class QCheckBox;
class QGroupBox;

namespace zarvell {

class NumericField;

// A calculator tab made from its description alone, for a calculator with no page of its
// own: the strip's fields beside Calculate, a group per other field group (a box that
// clears an option's window disables the group's other fields while ticked), the fixed
// values, the Yield and Design checks groups, each field with the caption and unit its
// description gives.
class DescribedPage final : public CalculatorPage {
    Q_OBJECT

public:
    DescribedPage(const CalculatorDescription& description, const NumberSeparators& separators,
                  QWidget* parent = nullptr);

    // Redraws the diagram and enables the fields the boxes and the arrangement call for.
    void UpdateControls() override;

private:
    // A group's box that clears the group's other fields, and those fields.
    struct ClearingBox {
        QCheckBox* Box = nullptr;
        std::vector<QWidget*> Cleared;
    };

    [[nodiscard]] QGroupBox* MakeStrip(std::vector<QWidget*>& chain);
    [[nodiscard]] QGroupBox* MakeGroup(std::string_view title, std::vector<QWidget*>& chain);

    std::vector<ClearingBox> clearingBoxes_;
};

}  // namespace zarvell

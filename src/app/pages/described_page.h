#pragma once

#include <vector>

#include "app/pages/calculator_page.h"

class QGroupBox;

namespace zarvell {

// A calculator tab made from its description alone, for a calculator with no page of its
// own: the strip's fields beside Calculate, a group per other field group, the fixed
// values, the Yield and Design checks groups, each field with the caption and unit its
// description gives.
class DescribedPage final : public CalculatorPage {
    Q_OBJECT

public:
    DescribedPage(const CalculatorDescription& description, const NumberSeparators& separators,
                  QWidget* parent = nullptr);

    // Redraws the diagram and enables the fixed rows the arrangement calls for.
    void UpdateControls() override;

private:
    [[nodiscard]] QGroupBox* MakeStrip(std::vector<QWidget*>& chain);
    [[nodiscard]] QGroupBox* MakeGroup(std::string_view title, std::vector<QWidget*>& chain);
};

}  // namespace zarvell

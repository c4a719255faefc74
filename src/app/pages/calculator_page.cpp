#include "app/pages/calculator_page.h"

#include <QPushButton>

#include "app/pages/arrangement_buttons.h"
#include "app/pages/calculator_tab_layout.h"
#include "app/pages/diagram_view.h"
#include "app/pages/fixed_values_group.h"

namespace zarvell {

CalculatorPage::CalculatorPage(const CalculatorParts& parts, const NumberSeparators& separators, QWidget* parent)
    : QWidget(parent), diagram_(new DiagramView(parts.DiagramName, parts.FirstShown, this)),
      arrangements_(new ArrangementButtons(parts.Arrangements, this)),
      fixedValues_(new FixedValuesGroup(parts.Fixed, separators, this)),
      calculateButton_(MakeCalculateButton(parts.CalculateName, this))
{
    connect(arrangements_, &ArrangementButtons::ArrangementSelected, this, &CalculatorPage::UpdateControls);
    connect(fixedValues_, &FixedValuesGroup::FixedToggled, this, &CalculatorPage::UpdateControls);
}

void CalculatorPage::ShowArrangement(bool r3InUse)
{
    if (const auto arrangement = arrangements_->Selected())
        diagram_->ShowDiagram(*arrangement);
    fixedValues_->EnableR3(r3InUse);
    fixedValues_->EnableRowByFixedBox(0);
    fixedValues_->EnableRowByFixedBox(1);
}

}  // namespace zarvell

#include "app/pages/value_page.h"

#include <QHBoxLayout>
#include <QPushButton>

#include "app/fields/numeric_field.h"
#include "app/pages/arrangement_buttons.h"
#include "app/pages/calculate_keys.h"
#include "app/pages/calculator_tab_layout.h"
#include "app/pages/diagram_view.h"
#include "app/pages/fixed_values_group.h"
#include "app/window/stored_widgets.h"
#include "calc/reachable_target.h"

namespace zarvell {
namespace {

// The fields start with the calculator's defaults, which zarvell-cli shares.
const RVInputs Initial;

}  // namespace

ValuePage::ValuePage(const NumberSeparators& separators, QWidget* parent)
    : CalculatorPage(parent),
      diagram_(new DiagramView(QStringLiteral("RV_Image"), ArrangementKind::R2P, this)),
      arrangements_(new ArrangementButtons(ResistorValueControls.Arrangements, this)),
      fixedValues_(new FixedValuesGroup(ResistorValueControls.Fixed, separators, this)),
      calculateButton_(MakeCalculateButton(QStringLiteral("btnResValue"), this)),
      valueField_(MakeResistanceField(ResistorValueControls.Value, Initial.Value, separators, this)),
      tolField_(MakeStoredField(ResistorValueControls.Tol, Initial.TolPercent, separators, this))
{
    setObjectName(QStringLiteral("tsResValue"));
    auto* groups = new QVBoxLayout;
    groups->addWidget(fixedValues_, 0, Qt::AlignLeft);

    const CalculatorStrip strip = MakeCalculatorStrip(QStringLiteral("Resistor Value"), this);
    strip.Row->addWidget(calculateButton_);
    AddStripField(strip.Row, QStringLiteral("Value:"), valueField_);
    AddStripField(strip.Row, QStringLiteral("Tolerance %:"), tolField_);
    strip.Row->addStretch();
    LayOutCalculatorTab(this, QStringLiteral("Simple Resistor Value Specification"), diagram_, arrangements_, groups,
                        strip.Box);
    AddCalculateKeys(this, calculateButton_);
    ChainTabOrder({arrangements_->TabChain(), fixedValues_->TabChain(), {calculateButton_, valueField_, tolField_}});

    connect(arrangements_, &ArrangementButtons::ArrangementSelected, this, &ValuePage::UpdateControls);
    connect(fixedValues_, &FixedValuesGroup::FixedToggled, this, &ValuePage::UpdateControls);
}

RVInputs ValuePage::Inputs() const
{
    return {valueField_->Value(), tolField_->Value(), arrangements_->Selected(), fixedValues_->Values()};
}

PageSearch ValuePage::SearchFromInputs() const
{
    const RVInputs inputs = Inputs();
    return {SearchWith(CalculateResistorValue, inputs), std::nullopt, AsQString(UnreachableValue(inputs.Value))};
}

void ValuePage::UpdateControls()
{
    if (const auto arrangement = arrangements_->Selected())
        diagram_->ShowDiagram(*arrangement);
    fixedValues_->EnableR3(arrangements_->IsSelected(ArrangementKind::R3P));
    fixedValues_->EnableRowByFixedBox(0);
    fixedValues_->EnableRowByFixedBox(1);
}

}  // namespace zarvell

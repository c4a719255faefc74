#include "app/pages/value_page.h"

#include <QHBoxLayout>
#include <QPushButton>

#include "app/fields/numeric_field.h"
#include "app/pages/arrangement_buttons.h"
#include "app/pages/calculate_keys.h"
#include "app/pages/calculator_tab_layout.h"
#include "app/pages/design_checks_group.h"
#include "app/pages/fixed_values_group.h"
#include "app/fields/stored_widgets.h"
#include "calc/reachable_target.h"

namespace zarvell {
namespace {

// The fields start with the calculator's defaults, which zarvell-cli shares.
const RVInputs Initial;

}  // namespace

ValuePage::ValuePage(const NumberSeparators& separators, QWidget* parent)
    : CalculatorPage({QStringLiteral("RV_Image"), ArrangementKind::R2P, ResistorValueControls.Arrangements,
                      ResistorValueControls.Fixed, QStringLiteral("btnResValue")},
                     separators, parent),
      valueField_(MakeResistanceField(ResistorValueControls.Value, Initial.Value, separators, this)),
      tolField_(MakeStoredField(ResistorValueControls.Tol, Initial.TolPercent, separators, this)),
      designChecks_(
          new DesignChecksGroup(&ResistorValueControls.Voltage, ResistorValueControls.Checks, separators, this))
{
    setObjectName(QStringLiteral("tsResValue"));
    auto* groups = new QVBoxLayout;
    groups->addWidget(FixedValues(), 0, Qt::AlignLeft);

    const CalculatorStrip strip = MakeCalculatorStrip(QStringLiteral("Resistor Value"), this);
    strip.Row->addWidget(CalculateButton());
    AddStripField(strip.Row, QStringLiteral("Value:"), valueField_);
    AddStripField(strip.Row, QStringLiteral("Tolerance %:"), tolField_);
    strip.Row->addStretch();
    LayOutCalculatorTab(this, QStringLiteral("Simple Resistor Value Specification"), Diagram(), Arrangements(),
                        groups, strip.Box, designChecks_);
    AddCalculateKeys(this, CalculateButton());
    ChainTabOrder(
        {Arrangements()->TabChain(), FixedValues()->TabChain(), designChecks_->TabChain(),
         {CalculateButton(), valueField_, tolField_}});
}

RVInputs ValuePage::Inputs() const
{
    return {valueField_->Value(),      tolField_->Value(),          Arrangements()->Selected(),
            FixedValues()->Values(),   designChecks_->Voltage(),    designChecks_->MaxPower(),
            designChecks_->Drift()};
}

PageSearch ValuePage::SearchFromInputs() const
{
    const RVInputs inputs = Inputs();
    return {SearchWith(CalculateResistorValue, inputs), std::nullopt, AsQString(UnreachableValue(inputs.Value)),
            ColumnSetFor(HasDesignChecks(inputs))};
}

void ValuePage::UpdateControls()
{
    ShowArrangement(Arrangements()->IsSelected(ArrangementKind::R3P));
}

}  // namespace zarvell

/*
 * Puts together a calculator tab from the parts its CalculatorPage base provides and two fields of
 * its own, and reads its inputs back through that base.
 */
#include "app/pages/value_page.h"

#include <QHBoxLayout>
#include <QPushButton>

#include "app/fields/numeric_field.h"
#include "app/pages/arrangement_buttons.h"
#include "app/pages/calculate_keys.h"
#include "app/pages/calculator_tab_layout.h"
#include "app/pages/design_checks_group.h"
#include "app/pages/fixed_values_group.h"
#include "app/pages/yield_group.h"
#include "calculators/value_description.h"

namespace zarvell {

ValuePage::ValuePage(const NumberSeparators& separators, QWidget* parent)
    : CalculatorPage(ValueDescription, separators, parent),
      valueField_(MakeField("value")),
      tolField_(MakeField("tol"))
{
    // No length is passed to fromUtf8, so the title has to end in a null character.
    const CalculatorStrip strip = MakeCalculatorStrip(QString::fromUtf8(ValueDescription.StripTitle.data()), this);
    strip.Row->addWidget(CalculateButton());
    AddStripField(strip.Row, QStringLiteral("Value:"), valueField_);
    AddStripField(strip.Row, QStringLiteral("Tolerance %:"), tolField_);
    strip.Row->addStretch();
    LayOutCalculatorTab(this, QString::fromUtf8(ValueDescription.Title.data()), Diagram(), Arrangements(),
                        {FixedValues()}, strip.Box, Yield(), DesignChecks());
    AddCalculateKeys(this, CalculateButton());
    // The strip's own controls lead the chain, although the strip is not the first part on the
    // tab.
    ChainTabOrder({{valueField_, tolField_, CalculateButton()},
                   Arrangements()->TabChain(),
                   FixedValues()->TabChain(),
                   Yield()->TabChain(),
                   DesignChecks()->TabChain()});
}

RVInputs ValuePage::Inputs() const { return ReadInputs().Value; }

void ValuePage::UpdateControls()
{
    // R3P alone passes true, as the R3 row of fixed values is of use in that arrangement only.
    ShowArrangement(Arrangements()->IsSelected(ArrangementKind::R3P));
}

}  // namespace zarvell

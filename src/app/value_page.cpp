/*
 * Lays out the resistor value calculator's page and reads its inputs. A change of arrangement or
 * of a fixed box leads through rbRV_ResClick to UpdateRVControls, which sets the diagram and the
 * enabled fields from what the controls now hold. Inputs likewise reads the controls at each call,
 * so the page keeps no second copy of their values.
 */
#include "app/value_page.h"

#include <QHBoxLayout>
#include <QPushButton>

#include "app/arrangement_buttons.h"
#include "app/calc_edit.h"
#include "app/calculator_tab_layout.h"
#include "app/diagram_view.h"
#include "app/fixed_values_group.h"

namespace zarvell {
namespace {

// The fields start with the calculator's defaults, which zarvell-cli shares.
const TRVInputs Initial;

}  // namespace

ValuePage::ValuePage(const TSeparators& separators, QWidget* parent)
    : QWidget(parent),
      RV_Image(new DiagramView(QStringLiteral("RV_Image"), TArrangement::R2P, this)),
      RVArrangements(new ArrangementButtons({{TArrangement::R2P, "rbRV_2RP"},
                                             {TArrangement::R2S, "rbRV_2RS"},
                                             {TArrangement::R3P, "rbRV_3RP"}},
                                            this)),
      RVFixed(new FixedValuesGroup(QStringLiteral("RV"), separators, this)),
      btnResValue(MakeCalculateButton(QStringLiteral("btnResValue"), this)),
      rceResValue(new CalcEdit(QStringLiteral("rceResValue"), RatioEdit, Initial.Value, separators, this)),
      rceResValTol(new CalcEdit(QStringLiteral("rceResValTol"), PlainEdit, Initial.TolPercent, separators, this))
{
    setObjectName(QStringLiteral("tsResValue"));
    auto* groups = new QVBoxLayout;
    // Aligned left, the group keeps its own width instead of filling the column.
    groups->addWidget(RVFixed, 0, Qt::AlignLeft);

    const TCalculatorStrip strip = MakeCalculatorStrip(QStringLiteral("Resistor Value"), this);
    strip.Row->addWidget(btnResValue);
    AddStripField(strip.Row, QStringLiteral("Value:"), rceResValue);
    AddStripField(strip.Row, QStringLiteral("Tolerance %:"), rceResValTol);
    // Takes the width left over, so the button and fields stay together at the left.
    strip.Row->addStretch();
    LayOutCalculatorTab(this, QStringLiteral("Simple Resistor Value Specification"), RV_Image, RVArrangements, groups,
                        strip.Box);

    // Both signals go to one slot, since the fields to enable depend on the arrangement and the
    // fixed boxes together.
    connect(RVArrangements, &ArrangementButtons::arrangementSelected, this, &ValuePage::rbRV_ResClick);
    connect(RVFixed, &FixedValuesGroup::fixedToggled, this, &ValuePage::rbRV_ResClick);
}

TRVInputs ValuePage::Inputs() const
{
    // In the order TRVInputs takes them: value, tolerance in per cent, arrangement, fixed values.
    return {rceResValue->Value(), rceResValTol->Value(), RVArrangements->Selected(), RVFixed->Values()};
}

void ValuePage::UpdateRVControls()
{
    // With no arrangement selected, the diagram shown before stays.
    if (const auto arrangement = RVArrangements->Selected())
        RV_Image->ShowDiagram(*arrangement);
    // R3 is enabled for R3P alone; R2P, R2S or no selection disables it. Rows 0 and 1 are brought
    // up to date whatever the arrangement.
    EnableRVR3(RVArrangements->IsSelected(TArrangement::R3P));
    RVFixed->EnableRowByFixedBox(0);
    RVFixed->EnableRowByFixedBox(1);
}

void ValuePage::rbRV_ResClick()
{
    UpdateRVControls();
}

void ValuePage::EnableRVR3(bool enable)
{
    RVFixed->EnableR3(enable);
}

}  // namespace zarvell

#include "app/pages/divider_page.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>

#include "app/fields/numeric_field.h"
#include "app/pages/arrangement_buttons.h"
#include "app/pages/calculate_keys.h"
#include "app/pages/calculator_tab_layout.h"
#include "app/pages/design_checks_group.h"
#include "app/pages/fixed_values_group.h"
#include "app/pages/unit_label.h"
#include "app/fields/stored_widgets.h"
#include "calc/reachable_target.h"

namespace zarvell {
namespace {

// The fields start with the calculator's defaults, which zarvell-cli shares.
const DivInputs Initial;

}  // namespace

DividerPage::DividerPage(const NumberSeparators& separators, QWidget* parent)
    : CalculatorPage({QStringLiteral("Div_Image"), ArrangementKind::R2, DividerControls.Arrangements,
                      DividerControls.Fixed, QStringLiteral("btnDivCalc")},
                     separators, parent),
      ratioField_(MakeStoredField(DividerControls.Ratio, Initial.Ratio, separators, this)),
      tolField_(MakeStoredField(DividerControls.Tol, Initial.TolPercent, separators, this)),
      designChecks_(new DesignChecksGroup(&DividerControls.InputVoltage, DividerControls.Checks, separators, this))
{
    setObjectName(QStringLiteral("tsDiv"));
    LayOutCalculatorTab(this, QStringLiteral("Potential divider specifications"), Diagram(), Arrangements(),
                        MakeGroups(separators), MakeStrip(), designChecks_);
    AddCalculateKeys(this, CalculateButton());
    ChainTabOrder({Arrangements()->TabChain(),
                   {inputImpedance_.DontCare, inputImpedance_.Min, inputImpedance_.Max},
                   {outputImpedance_.DontCare, outputImpedance_.Min, outputImpedance_.Max},
                   FixedValues()->TabChain(),
                   designChecks_->TabChain(),
                   {CalculateButton(), ratioField_, tolField_}});

    connect(inputImpedance_.DontCare, &QCheckBox::toggled, this, &DividerPage::UpdateControls);
    connect(outputImpedance_.DontCare, &QCheckBox::toggled, this, &DividerPage::UpdateControls);
}

QLayout* DividerPage::MakeGroups(const NumberSeparators& separators)
{
    const StoredDividerControls& stored = DividerControls;
    QHBoxLayout* groups = MakeGroupRow();
    groups->addWidget(MakeImpedanceGroup(QStringLiteral("Input Impedance"), stored.InputDontCare, stored.InputMin,
                                            stored.InputMax, Initial.InputImpedance, separators, inputImpedance_));
    groups->addWidget(MakeImpedanceGroup(QStringLiteral("Output Impedance"), stored.OutputDontCare,
                                            stored.OutputMin, stored.OutputMax, Initial.OutputImpedance, separators,
                                            outputImpedance_));
    groups->addWidget(FixedValues());
    return groups;
}

QGroupBox* DividerPage::MakeStrip()
{
    const CalculatorStrip strip = MakeCalculatorStrip(QStringLiteral("Divide Ratio"), this);
    strip.Row->addWidget(CalculateButton());
    AddStripField(strip.Row, QStringLiteral("Ratio:"), ratioField_);
    AddStripField(strip.Row, QStringLiteral("Tolerance %:"), tolField_);
    strip.Row->addStretch();
    return strip.Box;
}

DivInputs DividerPage::Inputs() const
{
    return {ratioField_->Value(),
            tolField_->Value(),
            {inputImpedance_.DontCare->isChecked(), inputImpedance_.Min->Value(), inputImpedance_.Max->Value()},
            {outputImpedance_.DontCare->isChecked(), outputImpedance_.Min->Value(), outputImpedance_.Max->Value()},
            Arrangements()->Selected(),
            FixedValues()->Values(),
            designChecks_->Voltage(),
            designChecks_->MaxPower(),
            designChecks_->Drift()};
}

PageSearch DividerPage::SearchFromInputs() const
{
    const DivInputs inputs = Inputs();
    return {SearchWith(CalculateDivider, inputs), std::nullopt, AsQString(UnreachableRatio(inputs.Ratio)),
            ColumnSetFor(HasDesignChecks(inputs))};
}

void DividerPage::UpdateControls()
{
    EnableImpedanceFields(inputImpedance_);
    EnableImpedanceFields(outputImpedance_);
    ShowArrangement(!Arrangements()->IsSelected(ArrangementKind::R2));
}

void DividerPage::EnableImpedanceFields(const ImpedanceControls& controls)
{
    controls.Min->setEnabled(!controls.DontCare->isChecked());
    controls.Max->setEnabled(!controls.DontCare->isChecked());
}

QGroupBox* DividerPage::MakeImpedanceGroup(const QString& title, const StoredProperty& dontCare,
                                           const StoredProperty& min, const StoredProperty& max,
                                           const ImpedanceWindow& initial, const NumberSeparators& separators,
                                           ImpedanceControls& controls)
{
    auto* group = new QGroupBox(title, this);
    auto* grid = new QGridLayout(group);
    controls.DontCare = MakeStoredCheckBox(dontCare, QStringLiteral("Don 't care"), initial.DontCare, group);
    controls.Min = MakeResistanceField(min, initial.Min, separators, group);
    controls.Max = MakeResistanceField(max, initial.Max, separators, group);
    grid->addWidget(controls.DontCare, 0, 0, 1, 3);
    AddFieldRow(grid, 1, QStringLiteral("Min resistance:"), controls.Min, QStringLiteral("R"));
    AddFieldRow(grid, 2, QStringLiteral("Max resistance:"), controls.Max, QStringLiteral("R"));
    return group;
}

}  // namespace zarvell

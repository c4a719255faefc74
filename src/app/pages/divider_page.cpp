/*
 * Builds the tab for a potential divider and reads its inputs back. The constructor makes the
 * ratio and tolerance fields first, then the layout call has MakeGroups and MakeStrip place them
 * with the shared groups; only after that can the tab order and the signals use the impedance
 * controls. Toggling a "Don't care" box runs UpdateControls, which enables or greys that window's
 * two fields.
 */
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
#include "app/pages/yield_group.h"
#include "calculators/divider_description.h"

namespace zarvell {

DividerPage::DividerPage(const NumberSeparators& separators, QWidget* parent)
    : CalculatorPage(DividerDescription, separators, parent),
      ratioField_(MakeField("ratio")),
      tolField_(MakeField("tol"))
{
    // C++ leaves the order in which arguments are evaluated open, so MakeGroups and MakeStrip must
    // not depend on each other's widgets.
    LayOutCalculatorTab(this, QString::fromUtf8(DividerDescription.Title.data()), Diagram(), Arrangements(),
                        MakeGroups(), MakeStrip(), Yield(), DesignChecks());
    AddCalculateKeys(this, CalculateButton());
    // Must follow the layout call: the impedance pointers stay null until MakeGroups, run for one
    // of its arguments, has filled both structs.
    ChainTabOrder({{ratioField_, tolField_, CalculateButton()},
                   Arrangements()->TabChain(),
                   {inputImpedance_.DontCare, inputImpedance_.Min, inputImpedance_.Max},
                   {outputImpedance_.DontCare, outputImpedance_.Min, outputImpedance_.Max},
                   FixedValues()->TabChain(),
                   Yield()->TabChain(),
                   DesignChecks()->TabChain()});

    connect(inputImpedance_.DontCare, &QCheckBox::toggled, this, &DividerPage::UpdateControls);
    connect(outputImpedance_.DontCare, &QCheckBox::toggled, this, &DividerPage::UpdateControls);
}

std::vector<QWidget*> DividerPage::MakeGroups()
{
    return {MakeImpedanceGroup(QStringLiteral("Input Impedance"), "input", inputImpedance_),
            MakeImpedanceGroup(QStringLiteral("Output Impedance"), "output", outputImpedance_), FixedValues()};
}

QGroupBox* DividerPage::MakeStrip()
{
    const CalculatorStrip strip = MakeCalculatorStrip(QString::fromUtf8(DividerDescription.StripTitle.data()), this);
    strip.Row->addWidget(CalculateButton());
    AddStripField(strip.Row, QStringLiteral("Ratio:"), ratioField_);
    AddStripField(strip.Row, QStringLiteral("Tolerance %:"), tolField_);
    strip.Row->addStretch();
    return strip.Box;
}

DivInputs DividerPage::Inputs() const { return ReadInputs().Divider; }

void DividerPage::UpdateControls()
{
    EnableImpedanceFields(inputImpedance_);
    EnableImpedanceFields(outputImpedance_);
    // False for R2 alone, true for each other arrangement.
    ShowArrangement(!Arrangements()->IsSelected(ArrangementKind::R2));
}

void DividerPage::EnableImpedanceFields(const ImpedanceControls& controls)
{
    // A checked box greys both ends of the window but leaves what was typed in them, so the old
    // limits are there again once it is unchecked.
    controls.Min->setEnabled(!controls.DontCare->isChecked());
    controls.Max->setEnabled(!controls.DontCare->isChecked());
}

// The window's fields named <side>-dont-care, <side>-min and <side>-max.
QGroupBox* DividerPage::MakeImpedanceGroup(const QString& title, const std::string& side, ImpedanceControls& controls)
{
    // The new widgets go into the page's own struct, which the tab order, the connections and
    // EnableImpedanceFields read later.
    auto* group = new QGroupBox(title, this);
    auto* grid = new QGridLayout(group);
    grid->setAlignment(Qt::AlignTop);
    controls.DontCare = MakeCheckBox(side + "-dont-care", group);
    controls.Min = MakeField(side + "-min", group);
    controls.Max = MakeField(side + "-max", group);
    // The box takes row 0 across three columns, so the resistance rows begin at 1.
    grid->addWidget(controls.DontCare, 0, 0, 1, 3);
    AddFieldRow(grid, 1, QStringLiteral("Min resistance:"), controls.Min, QStringLiteral("R"));
    AddFieldRow(grid, 2, QStringLiteral("Max resistance:"), controls.Max, QStringLiteral("R"));
    return group;
}

}  // namespace zarvell

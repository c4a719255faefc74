/*
 * Builds the divider tab and turns its controls into a TDivInputs for the calculation. The
 * constructor makes some controls itself and leaves the impedance ones to MakeGroups, then
 * connects the boxes and arrangement buttons to one handler. That handler calls UpdateDivControls,
 * which rereads the controls and sets the diagram and the enabled states. The constructor does not
 * call UpdateDivControls, so those states follow the initial values only after a first call or a
 * toggle.
 */
#include "app/divider_page.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>

#include "app/arrangement_buttons.h"
#include "app/calc_edit.h"
#include "app/calculator_tab_layout.h"
#include "app/diagram_view.h"
#include "app/fixed_values_group.h"
#include "app/unit_label.h"

namespace zarvell {
namespace {

// The fields start with the calculator's defaults, which zarvell-cli shares.
const TDivInputs Initial;

}  // namespace

// The controls made here must exist before the body runs, since MakeGroups places DivFixed and
// MakeStrip places the button, ratio and tolerance. The impedance pointers stay null until
// MakeGroups fills them.
DividerPage::DividerPage(const TSeparators& separators, QWidget* parent)
    : QWidget(parent),
      Div_Image(new DiagramView(QStringLiteral("Div_Image"), TArrangement::R2, this)),
      DivArrangements(new ArrangementButtons({{TArrangement::R2, "rbDiv2R"},
                                              {TArrangement::R3SP, "rbDiv3RSP"},
                                              {TArrangement::R3PS, "rbDiv3RPS"},
                                              {TArrangement::R3_2SS, "rbDiv3R2SS"},
                                              {TArrangement::R3S2S, "rbDiv3RS2S"}},
                                             this)),
      DivFixed(new FixedValuesGroup(QStringLiteral("Div"), separators, this)),
      btnDivCalc(MakeCalculateButton(QStringLiteral("btnDivCalc"), this)),
      rceDiv_Ratio(new CalcEdit(QStringLiteral("rceDiv_Ratio"), RatioEdit, Initial.Ratio, separators, this)),
      rceDiv_Tol(new CalcEdit(QStringLiteral("rceDiv_Tol"), PlainEdit, Initial.TolPercent, separators, this))
{
    setObjectName(QStringLiteral("tsDiv"));
    // MakeGroups and MakeStrip are arguments of one call, so C++ does not fix which runs first;
    // neither may come to depend on the other.
    LayOutCalculatorTab(this, QStringLiteral("Potential divider specifications"), Div_Image, DivArrangements,
                        MakeGroups(separators), MakeStrip());

    // Connecting has to wait for the layout call above, because cbDiv_IR and cbDiv_OR are null
    // before it.
    connect(cbDiv_IR, &QCheckBox::toggled, this, &DividerPage::cbDiv_IRClick);
    connect(cbDiv_OR, &QCheckBox::toggled, this, &DividerPage::cbDiv_IRClick);
    connect(DivArrangements, &ArrangementButtons::arrangementSelected, this, &DividerPage::cbDiv_IRClick);
    connect(DivFixed, &FixedValuesGroup::fixedToggled, this, &DividerPage::cbDiv_IRClick);
}

QLayout* DividerPage::MakeGroups(const TSeparators& separators)
{
    // The layouts start without a parent; the caller has to install the returned one, which then
    // takes in the nested row.
    auto* impedance = new QHBoxLayout;
    impedance->addWidget(MakeImpedanceGroup(QStringLiteral("Input Impedance"), QStringLiteral("IR"),
                                            Initial.InputImpedance, separators, cbDiv_IR, rceDiv_MinIR,
                                            rceDiv_MaxIR));
    impedance->addWidget(MakeImpedanceGroup(QStringLiteral("Output Impedance"), QStringLiteral("OR"),
                                            Initial.OutputImpedance, separators, cbDiv_OR, rceDiv_MinOR,
                                            rceDiv_MaxOR));
    auto* groups = new QVBoxLayout;
    groups->addLayout(impedance);
    // Left alignment keeps the group at its preferred width instead of stretching it under both
    // impedance groups.
    groups->addWidget(DivFixed, 0, Qt::AlignLeft);
    return groups;
}

QGroupBox* DividerPage::MakeStrip()
{
    const TCalculatorStrip strip = MakeCalculatorStrip(QStringLiteral("Divide Ratio"), this);
    strip.Row->addWidget(btnDivCalc);
    AddStripField(strip.Row, QStringLiteral("Ratio:"), rceDiv_Ratio);
    AddStripField(strip.Row, QStringLiteral("Tolerance %:"), rceDiv_Tol);
    // The stretch takes up the spare width, so the button and fields stay together at the left.
    strip.Row->addStretch();
    return strip.Box;
}

TDivInputs DividerPage::Inputs() const
{
    // The values go by position, so their order must match TDivInputs. A window's limits are
    // passed along even when its box is ticked; the flag beside them says they do not count.
    return {rceDiv_Ratio->Value(),
            rceDiv_Tol->Value(),
            {cbDiv_IR->isChecked(), rceDiv_MinIR->Value(), rceDiv_MaxIR->Value()},
            {cbDiv_OR->isChecked(), rceDiv_MinOR->Value(), rceDiv_MaxOR->Value()},
            DivArrangements->Selected(),
            DivFixed->Values()};
}

void DividerPage::UpdateDivControls()
{
    // A ticked box means no limit on that impedance, so its two fields are disabled but keep their
    // numbers for when it is unticked.
    rceDiv_MinIR->setEnabled(!cbDiv_IR->isChecked());
    rceDiv_MaxIR->setEnabled(!cbDiv_IR->isChecked());
    rceDiv_MinOR->setEnabled(!cbDiv_OR->isChecked());
    rceDiv_MaxOR->setEnabled(!cbDiv_OR->isChecked());
    // With no arrangement selected there is nothing to draw, and the diagram stays as it was.
    if (const auto arrangement = DivArrangements->Selected())
        ShowDivDiagram(*arrangement);
    EnableDivR3(!DivArrangements->IsSelected(TArrangement::R2));
    // Rows 0 and 1 depend on their own fixed boxes, whatever the arrangement; R3 depends on the
    // arrangement too, hence its separate call.
    DivFixed->EnableRowByFixedBox(0);
    DivFixed->EnableRowByFixedBox(1);
}

// Serves four signals with different arguments. Qt lets a slot take fewer arguments than its
// signal, and the state is read afresh from the controls anyway.
void DividerPage::cbDiv_IRClick()
{
    UpdateDivControls();
}

void DividerPage::ShowDivDiagram(TArrangement arrangement)
{
    Div_Image->ShowDiagram(arrangement);
}

void DividerPage::EnableDivR3(bool enable)
{
    DivFixed->EnableR3(enable);
}

// The last three parameters are references to the page's own pointers, which this call fills in;
// the group owns the controls. A tag of "IR" names them cbDiv_IR, rceDiv_MinIR and rceDiv_MaxIR.
QGroupBox* DividerPage::MakeImpedanceGroup(const QString& title, const QString& tag, const TImpedanceWindow& initial,
                                           const TSeparators& separators, QCheckBox*& dontCare, CalcEdit*& min,
                                           CalcEdit*& max)
{
    auto* group = new QGroupBox(title, this);
    auto* grid = new QGridLayout(group);
    dontCare = new QCheckBox(QStringLiteral("Don 't care"), group);
    dontCare->setObjectName(QStringLiteral("cbDiv_") + tag);
    dontCare->setChecked(initial.DontCare);
    min = new CalcEdit(QStringLiteral("rceDiv_Min") + tag, PlainEdit, initial.Min, separators, group);
    max = new CalcEdit(QStringLiteral("rceDiv_Max") + tag, PlainEdit, initial.Max, separators, group);
    grid->addWidget(dontCare, 0, 0, 1, 3);
    AddFieldRow(grid, 1, QStringLiteral("Min resistance:"), min, QStringLiteral("R"));
    AddFieldRow(grid, 2, QStringLiteral("Max resistance:"), max, QStringLiteral("R"));
    return group;
}

}  // namespace zarvell

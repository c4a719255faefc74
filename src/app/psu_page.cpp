/*
 * Builds the calculator tab for a power supply's voltage feedback divider and gathers its fields
 * into one TPsuInputs. The constructor makes the controls, fills the device list, lays out the tab
 * and connects the signals last. A change of arrangement or of a fixed box goes through
 * rbPSU2RClick to UpdatePsuControls, which brings the diagram and the enabled rows into line with
 * it. A device chosen from the list goes through cobPSUChipsSelect into the reference fields. No
 * result is worked out here: Inputs only reports what the controls hold.
 */
#include "app/psu_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "app/arrangement_buttons.h"
#include "app/calc_edit.h"
#include "app/calculator_tab_layout.h"
#include "app/diagram_view.h"
#include "app/fixed_values_group.h"
#include "app/unit_label.h"
#include "calc/known_devices.h"

namespace zarvell {
namespace {

// The fields start with the calculator's defaults, which zarvell-cli shares.
const TPsuInputs Initial;

// Gives back two things: the group as the result and its grid through the reference, for the
// caller to add rows to. The grid is the group's layout, so the group owns it.
QGroupBox* MakeGroup(const QString& title, QWidget* parent, QGridLayout*& grid)
{
    auto* group = new QGroupBox(title, parent);
    grid = new QGridLayout(group);
    return group;
}

}  // namespace

// The constructor does not call UpdatePsuControls, so the fixed-value rows keep the state
// FixedValuesGroup gave them until that first runs.
PsuPage::PsuPage(const TSeparators& separators, QWidget* parent)
    : QWidget(parent),
      PSU_Image(new DiagramView(QStringLiteral("PSU_Image"), TArrangement::R2, this)),
      PsuArrangements(new ArrangementButtons({{TArrangement::R2, "rbPSU2R"},
                                              {TArrangement::R3SP, "rbPSU3RSP"},
                                              {TArrangement::R3PS, "rbPSU3RPS"},
                                              {TArrangement::R3_2SS, "rbPSU3R2SS"},
                                              {TArrangement::R3S2S, "rbPSU3RS2S"}},
                                             this)),
      rcePSU_IV_Max(new CalcEdit(QStringLiteral("rcePSU_IV_Max"), VoltageEdit, Initial.VoutMax, separators, this)),
      rcePSU_IV_Min(new CalcEdit(QStringLiteral("rcePSU_IV_Min"), VoltageEdit, Initial.VoutMin, separators, this)),
      rcePSU_I(new CalcEdit(QStringLiteral("rcePSU_I"), PlainEdit, Initial.IdivMaxUA, separators, this)),
      rcePSU_RV_Max(new CalcEdit(QStringLiteral("rcePSU_RV_Max"), VoltageEdit, Initial.VrefMax, separators, this)),
      rcePSU_RV_Min(new CalcEdit(QStringLiteral("rcePSU_RV_Min"), VoltageEdit, Initial.VrefMin, separators, this)),
      rcePSU_RI_Max(new CalcEdit(QStringLiteral("rcePSU_RI_Max"), PlainEdit, Initial.IrefMaxUA, separators, this)),
      rcePSU_RI_Min(new CalcEdit(QStringLiteral("rcePSU_RI_Min"), PlainEdit, Initial.IrefMinUA, separators, this)),
      PsuFixed(new FixedValuesGroup(QStringLiteral("PSU"), separators, this)),
      btnPSUCalc(MakeCalculateButton(QStringLiteral("btnPSUCalc"), this)),
      cbPSU_ShowPond(new QCheckBox(QStringLiteral("Show ponderings..."), this)),
      cobPSUChips(new QComboBox(this))
{
    setObjectName(QStringLiteral("TabSheet1"));
    cbPSU_ShowPond->setObjectName(QStringLiteral("cbPSU_ShowPond"));
    cobPSUChips->setObjectName(QStringLiteral("cobPSUChips"));
    // The entries follow the order of KnownDevices, because cobPSUChipsSelect uses the list
    // position as an index into that table. Sorting the list or putting an extra entry in front
    // would pair names with the wrong values.
    for (const TKnownDevice& device : KnownDevices)
        cobPSUChips->addItem(QString::fromUtf8(device.Name.data(), static_cast<qsizetype>(device.Name.size())));
    // This does not write the reference fields, which keep the values from Initial.
    // DefaultKnownDevice and Initial have to agree for the list to name the device whose values
    // are shown.
    cobPSUChips->setCurrentIndex(DefaultKnownDevice);
    LayOutCalculatorTab(this, QStringLiteral("PSU voltage feedback divider specifications"), PSU_Image,
                        PsuArrangements, MakeGroups(), MakeStrip());

    connect(PsuArrangements, &ArrangementButtons::arrangementSelected, this, &PsuPage::rbPSU2RClick);
    connect(PsuFixed, &FixedValuesGroup::fixedToggled, this, &PsuPage::rbPSU2RClick);
    connect(cobPSUChips, &QComboBox::activated, this, &PsuPage::cobPSUChipsSelect);
}

TPsuInputs PsuPage::Inputs() const
{
    // The values are matched to the members of TPsuInputs by position. The first seven all come
    // from a CalcEdit, so two of them swapped would still compile.
    return {rcePSU_IV_Max->Value(), rcePSU_IV_Min->Value(), rcePSU_I->Value(),
            rcePSU_RV_Max->Value(), rcePSU_RV_Min->Value(), rcePSU_RI_Max->Value(),
            rcePSU_RI_Min->Value(), cbPSU_ShowPond->isChecked(), PsuArrangements->Selected(),
            PsuFixed->Values()};
}

void PsuPage::UpdatePsuControls()
{
    // With no arrangement selected, the diagram stays as it was.
    if (const auto arrangement = PsuArrangements->Selected())
        ShowPsuDiagram(*arrangement);
    // Every arrangement offered here except R2 has a third resistor.
    EnablePsuR3(!PsuArrangements->IsSelected(TArrangement::R2));
    // Rows 0 and 1 are in use in every arrangement, so their own Fixed boxes alone decide their
    // state.
    PsuFixed->EnableRowByFixedBox(0);
    PsuFixed->EnableRowByFixedBox(1);
}

QLayout* PsuPage::MakeGroups()
{
    QGridLayout* voltage = nullptr;
    QGroupBox* voltageGroup = MakeGroup(QStringLiteral("Voltage spec (output voltage must be positive):"), this, voltage);
    // The edits were made as children of the page; adding them to a group's grid makes them
    // children of that group.
    AddFieldRow(voltage, 0, QStringLiteral("Output voltage (max):"), rcePSU_IV_Max, QStringLiteral("V"));
    AddFieldRow(voltage, 1, QStringLiteral("Output voltage (min):"), rcePSU_IV_Min, QStringLiteral("V"));
    AddFieldRow(voltage, 2, QStringLiteral("Divider current (max):"), rcePSU_I, QStringLiteral("uA"));
    QGridLayout* reference = nullptr;
    QGroupBox* referenceGroup = MakeGroup(QStringLiteral("Reference spec (ref voltage must be positive):"), this, reference);
    AddFieldRow(reference, 0, QStringLiteral("Ref voltage (max):"), rcePSU_RV_Max, QStringLiteral("V"));
    AddFieldRow(reference, 1, QStringLiteral("Ref voltage (min):"), rcePSU_RV_Min, QStringLiteral("V"));
    AddFieldRow(reference, 2, QStringLiteral("Ref current (max):"), rcePSU_RI_Max, QStringLiteral("uA"));
    AddFieldRow(reference, 3, QStringLiteral("Ref current (min):"), rcePSU_RI_Min, QStringLiteral("uA"));
    auto* specs = new QHBoxLayout;
    // Top alignment lets the voltage group, with three rows, keep its own height beside the
    // reference group's four.
    specs->addWidget(voltageGroup, 0, Qt::AlignTop);
    specs->addWidget(referenceGroup, 0, Qt::AlignTop);
    // The layout returned has no parent yet; it gets an owner when it is added to another layout
    // or set on a widget.
    auto* groups = new QVBoxLayout;
    groups->addLayout(specs);
    groups->addWidget(PsuFixed, 0, Qt::AlignLeft);
    return groups;
}

QGroupBox* PsuPage::MakeStrip()
{
    const TCalculatorStrip strip = MakeCalculatorStrip(QStringLiteral("PSU feedback resistor divider calculator..."), this);
    strip.Row->addWidget(btnPSUCalc);
    // A multiple of the row's own spacing, so the gap keeps in proportion to it.
    strip.Row->addSpacing(strip.Row->spacing() * 4);
    strip.Row->addWidget(cbPSU_ShowPond);
    // The stretch takes up the spare width, which puts the device list at the right end of the
    // strip.
    strip.Row->addStretch();
    auto* devicesLabel = new QLabel(QStringLiteral("Known devices:"), this);
    devicesLabel->setBuddy(cobPSUChips);
    strip.Row->addWidget(devicesLabel);
    strip.Row->addWidget(cobPSUChips);
    return strip.Box;
}

// Runs for any arrangement button and any fixed box, not just for the two-resistor button.
void PsuPage::rbPSU2RClick()
{
    UpdatePsuControls();
}

// Only the user's choice lands here (the list's activation, not a change of its current
// item from code), and it writes the four reference fields and nothing else.
void PsuPage::cobPSUChipsSelect()
{
    const int position = cobPSUChips->currentIndex();
    // currentIndex is -1 when nothing is selected, which has to be caught before the conversion to
    // an unsigned index.
    if (position < 0 || position >= static_cast<int>(KnownDevices.size()))
        return;
    const TKnownDevice& device = KnownDevices[static_cast<std::size_t>(position)];
    rcePSU_RV_Max->SetValue(device.VrefMax);
    rcePSU_RV_Min->SetValue(device.VrefMin);
    rcePSU_RI_Max->SetValue(device.IrefMaxUA);
    rcePSU_RI_Min->SetValue(device.IrefMinUA);
}

void PsuPage::ShowPsuDiagram(TArrangement arrangement)
{
    PSU_Image->ShowDiagram(arrangement);
}

void PsuPage::EnablePsuR3(bool enable)
{
    PsuFixed->EnableR3(enable);
}

}  // namespace zarvell

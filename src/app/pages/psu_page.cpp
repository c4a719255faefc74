#include "app/pages/psu_page.h"

#include <algorithm>

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "app/fields/numeric_field.h"
#include "app/pages/arrangement_buttons.h"
#include "app/pages/calculate_keys.h"
#include "app/pages/calculator_tab_layout.h"
#include "app/pages/design_checks_group.h"
#include "app/pages/fixed_values_group.h"
#include "app/pages/unit_label.h"
#include "app/fields/stored_widgets.h"
#include "calc/known_devices.h"
#include "library/zarvell_error.h"

namespace zarvell {
namespace {

// The fields start with the calculator's defaults, which zarvell-cli shares.
const PsuInputs Initial;

QGroupBox* MakeGroup(const QString& title, QWidget* parent, QGridLayout*& grid)
{
    auto* group = new QGroupBox(title, parent);
    grid = new QGridLayout(group);
    grid->setAlignment(Qt::AlignTop);
    return group;
}

// The voltage and reference groups stand side by side as one pair: the same width and
// height, their rows starting at the same height.
void MatchSizes(QGroupBox* first, QGroupBox* second)
{
    const int width = std::max(first->sizeHint().width(), second->sizeHint().width());
    first->setMinimumWidth(width);
    second->setMinimumWidth(width);
}

// Why the search will not start, if it will not; an arithmetic failure is left for the
// search itself to report.
std::optional<QString> InputFaultOf(const PsuInputs& inputs)
{
    try {
        if (const auto fault = PsuInputFault(inputs))
            return QString::fromStdString(*fault);
    } catch (const ZarvellError&) {
    }
    return std::nullopt;
}

}  // namespace

PsuPage::PsuPage(const NumberSeparators& separators, QWidget* parent)
    : CalculatorPage({QStringLiteral("PSU_Image"), ArrangementKind::R2, PsuControls.Arrangements, PsuControls.Fixed,
                      QStringLiteral("btnPSUCalc")},
                     separators, parent),
      voutMaxField_(MakeStoredField(PsuControls.VoutMax, Initial.VoutMax, separators, this)),
      voutMinField_(MakeStoredField(PsuControls.VoutMin, Initial.VoutMin, separators, this)),
      idivMaxField_(MakeStoredField(PsuControls.IdivMax, Initial.IdivMaxUA, separators, this)),
      idivMinField_(MakeStoredField(PsuControls.IdivMin, Initial.IdivMinUA, separators, this)),
      vrefMaxField_(MakeStoredField(PsuControls.VrefMax, Initial.VrefMax, separators, this)),
      vrefMinField_(MakeStoredField(PsuControls.VrefMin, Initial.VrefMin, separators, this)),
      irefMaxField_(MakeStoredField(PsuControls.IrefMax, Initial.IrefMaxUA, separators, this)),
      irefMinField_(MakeStoredField(PsuControls.IrefMin, Initial.IrefMinUA, separators, this)),
      showPonderingsBox_(MakeStoredCheckBox(PsuControls.ShowPonderings, QStringLiteral("Show ponderings..."),
                                            Initial.ShowPonderings, this)),
      knownDevices_(new QComboBox(this)),
      designChecks_(new DesignChecksGroup(nullptr, PsuControls.Checks, separators, this))
{
    setObjectName(QStringLiteral("TabSheet1"));
    knownDevices_->setObjectName(ObjectName(PsuControls.KnownDevice));
    for (const KnownDevice& device : KnownDevices)
        knownDevices_->addItem(QString::fromUtf8(device.Name.data(), static_cast<qsizetype>(device.Name.size())));
    knownDevices_->setCurrentIndex(DefaultKnownDevice);
    LayOutCalculatorTab(this, QStringLiteral("PSU voltage feedback divider specifications"), Diagram(), Arrangements(),
                        MakeGroups(), MakeStrip(), designChecks_);
    AddCalculateKeys(this, CalculateButton());
    ChainTabOrder({Arrangements()->TabChain(),
                   {voutMaxField_, voutMinField_, idivMaxField_, idivMinField_},
                   {vrefMaxField_, vrefMinField_, irefMaxField_, irefMinField_},
                   FixedValues()->TabChain(),
                   designChecks_->TabChain(),
                   {CalculateButton(), showPonderingsBox_, knownDevices_}});

    connect(knownDevices_, &QComboBox::activated, this, &PsuPage::FillReferenceFromDevice);
}

PsuInputs PsuPage::Inputs() const
{
    return {voutMaxField_->Value(),   voutMinField_->Value(),        idivMaxField_->Value(),
            vrefMaxField_->Value(),   vrefMinField_->Value(),        irefMaxField_->Value(),
            irefMinField_->Value(),   showPonderingsBox_->isChecked(), Arrangements()->Selected(),
            FixedValues()->Values(),  idivMinField_->Value(),        designChecks_->MaxPower(),
            designChecks_->Drift()};
}

PageSearch PsuPage::SearchFromInputs() const
{
    const PsuInputs inputs = Inputs();
    return {SearchWith(CalculatePsuDivider, inputs), InputFaultOf(inputs), std::nullopt,
            ColumnSetFor(HasDesignChecks(inputs))};
}

void PsuPage::UpdateControls()
{
    ShowArrangement(!Arrangements()->IsSelected(ArrangementKind::R2));
}

QLayout* PsuPage::MakeGroups()
{
    QGridLayout* voltage = nullptr;
    QGroupBox* voltageGroup = MakeGroup(QStringLiteral("Voltage spec (output voltage must be positive):"), this, voltage);
    AddFieldRow(voltage, 0, QStringLiteral("Output voltage (max):"), voutMaxField_, QStringLiteral("V"));
    AddFieldRow(voltage, 1, QStringLiteral("Output voltage (min):"), voutMinField_, QStringLiteral("V"));
    AddFieldRow(voltage, 2, QStringLiteral("Divider current (max):"), idivMaxField_, QStringLiteral("uA"));
    AddFieldRow(voltage, 3, QStringLiteral("Divider current (min):"), idivMinField_, QStringLiteral("uA"));
    QGridLayout* reference = nullptr;
    QGroupBox* referenceGroup = MakeGroup(QStringLiteral("Reference spec (ref voltage must be positive):"), this, reference);
    AddFieldRow(reference, 0, QStringLiteral("Ref voltage (max):"), vrefMaxField_, QStringLiteral("V"));
    AddFieldRow(reference, 1, QStringLiteral("Ref voltage (min):"), vrefMinField_, QStringLiteral("V"));
    AddFieldRow(reference, 2, QStringLiteral("Ref current (max):"), irefMaxField_, QStringLiteral("uA"));
    AddFieldRow(reference, 3, QStringLiteral("Ref current (min):"), irefMinField_, QStringLiteral("uA"));
    MatchSizes(voltageGroup, referenceGroup);
    QHBoxLayout* specs = MakeGroupRow();
    specs->addWidget(voltageGroup);
    specs->addWidget(referenceGroup);
    specs->addWidget(FixedValues());
    return specs;
}

QGroupBox* PsuPage::MakeStrip()
{
    const CalculatorStrip strip = MakeCalculatorStrip(QStringLiteral("PSU feedback resistor divider calculator..."), this);
    strip.Row->addWidget(CalculateButton());
    strip.Row->addSpacing(strip.Row->spacing() * 4);
    strip.Row->addWidget(showPonderingsBox_);
    strip.Row->addStretch();
    auto* devicesLabel = new QLabel(QStringLiteral("Known devices:"), this);
    devicesLabel->setBuddy(knownDevices_);
    strip.Row->addWidget(devicesLabel);
    strip.Row->addWidget(knownDevices_);
    return strip.Box;
}

// Only the user's choice lands here (the list's activation, not a change of its current
// item from code), and it writes the four reference fields and nothing else.
void PsuPage::FillReferenceFromDevice()
{
    const int position = knownDevices_->currentIndex();
    if (position < 0 || position >= static_cast<int>(KnownDevices.size()))
        return;
    const KnownDevice& device = KnownDevices[static_cast<std::size_t>(position)];
    vrefMaxField_->SetValue(device.VrefMax);
    vrefMinField_->SetValue(device.VrefMin);
    irefMaxField_->SetValue(device.IrefMaxUA);
    irefMinField_->SetValue(device.IrefMinUA);
}

}  // namespace zarvell

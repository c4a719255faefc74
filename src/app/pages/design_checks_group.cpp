#include "app/pages/design_checks_group.h"

#include <QGridLayout>

#include "app/fields/numeric_field.h"
#include "app/pages/unit_label.h"
#include "app/fields/stored_widgets.h"

namespace zarvell {
namespace {

const TemperatureDrift NoDrift;

const QString TemperatureFlag = QStringLiteral("The lowest temperature is above the highest");

}  // namespace

// One column, beside the tab's groups and its strip: as tall as they are together, and,
// with the units in the labels, narrow enough for the widest tab to fit a laptop's screen.
DesignChecksGroup::DesignChecksGroup(const StoredProperty* voltage, const StoredDesignChecks& stored,
                                     const NumberSeparators& separators, QWidget* parent)
    : QGroupBox(QStringLiteral("Design checks"), parent),
      maxPower_(MakeStoredField(stored.MaxPower, 0.0, separators, this)),
      tcr_(MakeStoredField(stored.Tcr, NoDrift.TcrPpm, separators, this)),
      tempMin_(MakeStoredField(stored.TempMin, NoDrift.TempMin, separators, this)),
      tempMax_(MakeStoredField(stored.TempMax, NoDrift.TempMax, separators, this))
{
    auto* grid = new QGridLayout(this);
    grid->setAlignment(Qt::AlignTop);
    int row = 0;
    if (voltage != nullptr) {
        voltage_ = MakeStoredField(*voltage, 0.0, separators, this);
        voltage_->setToolTip(QStringLiteral("The voltage across the resistors, for their worst-case power; "
                                            "empty or 0 for none"));
        AddFieldRow(grid, row++, QStringLiteral("Voltage (V):"), voltage_);
    }
    maxPower_->setToolTip(QStringLiteral("Drop combinations in which a resistor may dissipate more, at the worst "
                                         "corner of the tolerances; empty or 0 for no limit"));
    AddFieldRow(grid, row++, QStringLiteral("Max power (W):"), maxPower_);
    tcr_->setToolTip(QStringLiteral("Every tolerance widens by TCR × the larger distance of the temperatures "
                                    "from 25 °C, each resistor drifting on its own"));
    AddFieldRow(grid, row++, QStringLiteral("TCR (ppm/K):"), tcr_);
    AddFieldRow(grid, row++, QStringLiteral("Min temp. (°C):"), tempMin_);
    AddFieldRow(grid, row, QStringLiteral("Max temp. (°C):"), tempMax_);
    // Their numbers are short: the fields need not be as wide as a resistance's.
    for (QWidget* field : TabChain())
        field->setMaximumWidth(field->sizeHint().width() * 3 / 5);
    grid->setHorizontalSpacing(grid->horizontalSpacing() / 2);
    connect(tempMin_, &QLineEdit::textChanged, this, &DesignChecksGroup::FlagTemperatures);
    connect(tempMax_, &QLineEdit::textChanged, this, &DesignChecksGroup::FlagTemperatures);
}

double DesignChecksGroup::Voltage() const { return voltage_ != nullptr ? voltage_->Value() : 0.0; }

double DesignChecksGroup::MaxPower() const { return maxPower_->Value(); }

TemperatureDrift DesignChecksGroup::Drift() const { return {tcr_->Value(), tempMin_->Value(), tempMax_->Value()}; }

bool DesignChecksGroup::TemperaturesFlagged() const { return tempMin_->Value() > tempMax_->Value(); }

std::vector<QWidget*> DesignChecksGroup::TabChain() const
{
    std::vector<QWidget*> chain;
    if (voltage_ != nullptr)
        chain.push_back(voltage_);
    chain.insert(chain.end(), {maxPower_, tcr_, tempMin_, tempMax_});
    return chain;
}

// The search still runs, with the drift of the farther end from 25 °C; the flag asks the
// user to look again.
void DesignChecksGroup::FlagTemperatures()
{
    const bool flagged = TemperaturesFlagged();
    for (NumericField* field : {tempMin_, tempMax_}) {
        QPalette colours = palette();
        if (flagged)
            colours.setColor(QPalette::Text, Qt::red);
        field->setPalette(colours);
        field->setToolTip(flagged ? TemperatureFlag : QString());
    }
}

}  // namespace zarvell
